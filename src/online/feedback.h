#pragma once

#include "online/site_client.h"

#include <QDateTime>
#include <QString>

// A message to the program's authors from the feedback form.
namespace Feedback {

// The longest the form waits for the site before it says the message did not go.
inline constexpr int WaitMs = 5000;

// The fields the site's feedback script reads, in its order: the adapter address, the program's
// version, the learner's name, the subject, the message, the e-mail as typed (maybe empty), the
// subscription (always empty: subscribing is done on the site), the moment of sending ("yyyy-MM-dd
// hh:mm:ss") and the form's mark "a".
FormFields Fields(const QString &macAddress, const QString &userName, const QString &subject,
                  const QString &message, const QString &email, const QDateTime &sent);

} // namespace Feedback
