#include "online/feedback.h"

#include "shell/program_values.h"

using namespace Qt::StringLiterals;

namespace Feedback {

FormFields Fields(const QString &macAddress, const QString &userName, const QString &subject,
                  const QString &message, const QString &email, const QDateTime &sent)
{
    return {{u"Mac"_s, macAddress},
            {u"AppVersion"_s, QString::fromLatin1(Program::Version)},
            {u"user_name"_s, userName},
            {u"subject"_s, subject},
            {u"message"_s, message},
            {u"User_email"_s, email},
            {u"subscribe"_s, QString()},
            {u"date_time_send"_s, sent.toString(u"yyyy-MM-dd hh:mm:ss"_s)},
            {u"a"_s, u"a"_s}};
}

} // namespace Feedback
