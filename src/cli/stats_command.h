#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// The exit status when the result could not be written; the others come with the outcome.
constexpr int StatsOutputNotWritten = 3;

// What one run of samvidra-stats produced.
struct StatsOutcome
{
    int status = 0; // 0 done, 1 no profile database or one that cannot be read, 2 wrong use
    QByteArray out;
    QByteArray err;
};

// Runs samvidra-stats with the given arguments (the program's name left out) on the profile
// database nearest the profiles folder, which it opens only to read.
StatsOutcome RunStats(const QList<QByteArray> &arguments, const QString &profilesFolder);
