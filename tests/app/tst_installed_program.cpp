// The program as installed on a learner's system and started from the desktop's menu, with
// nothing in its environment but the desktop's: it starts the site it carries on a port of its
// own, shows its lessons from there, and leaves no server behind, however it ends.

#include "packaging/installed_prefix.h"
#include "support/atspi_driver.h"
#include "support/program_steps.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTest>

#include <csignal>

using namespace Qt::StringLiterals;
using namespace ProgramSteps;

namespace {

// The site servers whose parent is the given process, by the process table.
QList<qint64> sitesStartedBy(qint64 parent)
{
    QList<qint64> servers;
    const QStringList processes = QDir(u"/proc"_s).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &process : processes) {
        bool isNumber = false;
        const qint64 id = process.toLongLong(&isNumber);
        QFile stat(u"/proc/%1/stat"_s.arg(process));
        if (!isNumber || !stat.open(QIODevice::ReadOnly))
            continue;
        // "pid (name) state ppid ...": the name may hold blanks, so read after its ")".
        const QByteArray line = stat.readAll();
        const qsizetype nameEnd = line.lastIndexOf(')');
        const QList<QByteArray> fields = line.mid(nameEnd + 2).split(' ');
        if (line.contains("(samvidra-site)") && fields.size() > 1 && fields.at(1).toLongLong() == parent)
            servers.append(id);
    }
    return servers;
}

QStringList argumentsOf(qint64 process)
{
    QFile file(u"/proc/%1/cmdline"_s.arg(process));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList arguments;
    for (const QByteArray &argument : file.readAll().split('\0'))
        arguments.append(QString::fromUtf8(argument));
    return arguments;
}

bool isRunning(qint64 process)
{
    QFile stat(u"/proc/%1/stat"_s.arg(process));
    // A zombie has ended; only its parent has not read its status yet.
    return stat.open(QIODevice::ReadOnly) && !stat.readAll().contains(") Z ");
}

QString logText(const QString &file)
{
    QFile log(file);
    return log.open(QIODevice::ReadOnly) ? QString::fromUtf8(log.readAll()) : QString();
}

} // namespace

class TestInstalledProgram : public QObject
{
    Q_OBJECT

    InstalledPrefix *m_prefix = nullptr;

    QProcess *startInstalled(UiSession &session)
    {
        return session.start(m_prefix->path(u"bin/samvidra"_s), {}, {}, UiSession::Inherit::Nothing);
    }

private slots:
    void initTestCase()
    {
        m_prefix = new InstalledPrefix;
        QVERIFY2(m_prefix->isReady(), qPrintable(m_prefix->error()));
    }

    void cleanupTestCase() { delete m_prefix; }

    // A learner opens "Алфавит Деванагари": the lesson comes from the site this copy started,
    // with the installed pages, and the site ends when the program is closed.
    void showsLessonsFromTheSiteItStarted()
    {
        UiSession session;
        QVERIFY2(session.isReady(), qPrintable(session.error()));
        QProcess *program = startInstalled(session);
        const UiNode app = session.application(program->processId());
        QVERIFY(app.isValid());

        QList<qint64> servers;
        QTRY_VERIFY_WITH_TIMEOUT((servers = sitesStartedBy(program->processId())).size() == 1, 10000);
        const QStringList arguments = argumentsOf(servers.first());
        QVERIFY2(arguments.contains(m_prefix->path(u"share/samvidra/site"_s)), qPrintable(arguments.join(u' ')));
        QVERIFY2(arguments.join(u' ').contains(u"--host 127.0.0.1 --port 0"_s), qPrintable(arguments.join(u' ')));

        createProfileAndEnter(app, u"Вера"_s);
        QVERIFY(app.waitFor(ByRoleAndName(u"page tab"_s, u"Курсы"_s)).press());
        QVERIFY(app.waitFor(ByDescription(u"sBitBtn_kurs1_nachat"_s)).press());
        QVERIFY(app.waitFor(ByDescription(u"TForm9"_s)).isValid());

        // The site keeps its log and the forms it receives in the learner's data folder.
        const QString log = session.home() + u"/.local/share/Orvana/Samvidra/Site/server.log"_s;
        QTRY_VERIFY2_WITH_TIMEOUT(logText(log).contains(u"GET /samvidra/kursi/devanagari/0.php 200"_s),
                                  qPrintable(logText(log)), 30000);
        // The page's fonts come from the same site, installed with it.
        QTRY_VERIFY2_WITH_TIMEOUT(logText(log).contains(QRegularExpression(u"GET /fonts/[^ ]+ 200"_s)),
                                  qPrintable(logText(log)), 30000);

        leaveThroughTheClosingWindow(app);
        expectEnd(program, 0);
        QTRY_VERIFY_WITH_TIMEOUT(!isRunning(servers.first()), 5000);
    }

    // Two copies at once each start a site of their own; a copy that is killed takes its site
    // with it.
    void eachCopyHasItsOwnSite()
    {
        UiSession session;
        QVERIFY2(session.isReady(), qPrintable(session.error()));
        QProcess *first = startInstalled(session);
        QProcess *second = startInstalled(session);
        QVERIFY(session.application(first->processId()).isValid());
        QVERIFY(session.application(second->processId()).isValid());

        QList<qint64> firstServers, secondServers;
        QTRY_VERIFY_WITH_TIMEOUT((firstServers = sitesStartedBy(first->processId())).size() == 1, 10000);
        QTRY_VERIFY_WITH_TIMEOUT((secondServers = sitesStartedBy(second->processId())).size() == 1, 10000);
        QVERIFY(firstServers.first() != secondServers.first());

        for (QProcess *copy : {first, second}) {
            ::kill(pid_t(copy->processId()), SIGKILL);
            QVERIFY(copy->waitForFinished(10000));
        }
        QTRY_VERIFY_WITH_TIMEOUT(!isRunning(firstServers.first()) && !isRunning(secondServers.first()), 10000);
    }
};

QTEST_GUILESS_MAIN(TestInstalledProgram)
#include "tst_installed_program.moc"
