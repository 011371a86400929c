#include "online/usage_report.h"

#include "online/page_opener.h"
#include "online/site_addresses.h"
#include "shell/program_values.h"

using namespace Qt::StringLiterals;

namespace UsageReport {

namespace {

const QString momentFormat = u"yyyy-MM-dd hh:mm:ss"_s;

void addTuple(QStringList &tuples, const QString &code, int seconds)
{
    if (seconds != 0)
        tuples.append(u"(%1$s, '"_s + code + u"', '"_s + QString::number(seconds) + u"')"_s);
}

} // namespace

QString DurationList(const QList<TrainerTimes> &trainers, const std::array<int, 17> &counters)
{
    QStringList tuples;
    const std::pair<QString, int TrainerTimes::*> pages[] = {
        {u"t"_s, &TrainerTimes::game},
        {u"a"_s, &TrainerTimes::about},
        {u"se"_s, &TrainerTimes::settings},
        {u"st"_s, &TrainerTimes::stats},
    };
    for (const auto &[prefix, seconds] : pages) {
        for (qsizetype i = 0; i < trainers.size(); ++i)
            addTuple(tuples, prefix + QString::number(i + 1), trainers[i].*seconds);
    }
    for (size_t i = 0; i < counters.size(); ++i)
        addTuple(tuples, u"f%1"_s.arg(int(i + 1), 2, 10, QLatin1Char('0')), counters[i]);
    return tuples.join(u", "_s);
}

int GenderCode(const QVariant &gender)
{
    if (gender.isNull() || !gender.isValid())
        return 2;
    return gender.toInt() == 1 ? 1 : 0;
}

FormFields Fields(const QString &macAddress, const QVariant &gender, const QDateTime &signIn,
                  const QDateTime &sent, const QString &actionCodes, const QString &durations)
{
    return {{u"M"_s, macAddress},
            {u"AV"_s, QString::fromLatin1(Program::Version)},
            {u"G"_s, QString::number(GenderCode(gender))},
            {u"date_time_start"_s, signIn.toString(momentFormat)},
            {u"date_time_send"_s, sent.toString(momentFormat)},
            {u"ac"_s, actionCodes},
            {u"jD"_s, durations}};
}

} // namespace UsageReport

void RunDonationAction()
{
    AddUsageActionCode(u"0001,"_s);
    OpenSitePage(SiteAddresses::DonationsPageFromClosing());
}
