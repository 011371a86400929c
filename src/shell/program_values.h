#pragma once

#include <QDateTime>
#include <QString>

#include <array>

// Values the whole program shares while it runs.
namespace Program {

// The version the program was built as (-DSAMVIDRA_VERSION=, 1.3.8 unless told otherwise).
extern const char *const Version;
// The caption of the sign-in and main windows.
QString WindowCaption();

} // namespace Program

// The signed-in learner's name as greetings show it, and when the learner signed in.
extern QString SignedInUserName;
extern QDateTime SignInTime;
// Seconds the learner has spent signed in, over all stays; grows every second from sign-in on.
extern int TotalTimeCounter;
// The Devanagari font of the trainers and the keyboard, from the learner's settings.
extern QString TrainerFont;
// Seconds spent in each area of the program since start, f01 to f17 at indices 0 to 16.
extern std::array<int, 17> UsageCounters;
// The notable events of this run for the usage report, each a four-digit code and a comma, each at
// most once ("0001," the donation page was opened, "0002," and "0003," the eye-rest reminder was
// closed before or after its rest).
extern QString UsageActionCodes;
// Notes the event's code ("0001,") unless it is noted already.
void AddUsageActionCode(const QString &code);
