// samvidra-stats: a learner's statistics from the command line, read from the profile database
// without changing it.

#include "cli/stats_command.h"
#include "shell/app_paths.h"

#include <QCoreApplication>
#include <QStandardPaths>

#include <cerrno>
#include <csignal>
#include <cstdio>

int main(int argc, char *argv[])
{
    // A reader that goes away must not end the program without a word: the failed write is
    // reported like any other.
    std::signal(SIGPIPE, SIG_IGN);
    QCoreApplication app(argc, argv);

    QList<QByteArray> arguments;
    for (int i = 1; i < argc; ++i)
        arguments.append(QByteArray(argv[i]));
    // The profiles folder the program itself uses, the "debug" marker beside it included; nothing
    // is made there.
    const QString profiles = TAppPaths::ProfilesFolder(
        TAppPaths::ExePath(), qEnvironmentVariable("AppData"),
        QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation));
    const StatsOutcome outcome = RunStats(arguments, profiles);

    std::fwrite(outcome.err.constData(), 1, outcome.err.size(), stderr);
    errno = 0;
    if (std::fwrite(outcome.out.constData(), 1, outcome.out.size(), stdout) != static_cast<size_t>(outcome.out.size())
        || std::fflush(stdout) != 0) {
        const int error = errno;
        std::fprintf(stderr, "samvidra-stats: не удалось записать результат%s.\n",
                     error == EPIPE ? ": программа, читавшая вывод, закрыла канал"
                     : error == ENOSPC ? ": на устройстве нет места" : "");
        return StatsOutputNotWritten;
    }
    return outcome.status;
}
