#pragma once

#include "online/site_client.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QVariant>

#include <array>

// Seconds a learner spent on one trainer's pages in this run.
struct TrainerTimes
{
    int game = 0;
    int about = 0;
    int settings = 0;
    int stats = 0;
};

// The anonymous usage report the program sends, with the learner's consent, when it ends.
namespace UsageReport {

// The longest the program waits for the site at its end; whatever the site does, it ends by then.
inline constexpr int WaitMs = 5000;

// The seconds of the run as the site's statistics script reads them: "(%1$s, 'CODE', 'SECONDS')"
// tuples joined by ", ", in this order: the game pages t1 ... t11, the description pages a1 ...
// a11, the settings pages se1 ... se11, the statistics pages st1 ... st11 (trainers[0] is trainer
// 1), then the usage counters f01 ... f17. A zero is left out. "%1$s" is written as it stands:
// the script puts the report's own key there.
QString DurationList(const QList<TrainerTimes> &trainers, const std::array<int, 17> &counters);

// 2 when the learner never gave a gender, 1 for female, 0 for male.
int GenderCode(const QVariant &gender);

// The report's fields in the order the script reads them: the adapter address, the program's
// version, the gender code, the start of the stay and the moment of sending ("yyyy-MM-dd
// hh:mm:ss"), the event codes and the duration list.
FormFields Fields(const QString &macAddress, const QVariant &gender, const QDateTime &signIn,
                  const QDateTime &sent, const QString &actionCodes, const QString &durations);

} // namespace UsageReport

// The donation action of the closing window, the main menu and the dictionary tab: notes the event
// for the report ("0001,", once) and opens the donations page in the learner's browser.
void RunDonationAction();
