// The real program run as a process on a desktop of the test's own and driven from outside
// through its accessibility tree, as a learner with a screen reader drives it: how it ends, and
// what it says when its profile database cannot be found or written.

#include "shell/app_paths.h"
#include "store/database_factory.h"
#include "store/database_module.h"

#include "support/recording_messages.h"
#include "support/atspi_driver.h"
#include "support/program_steps.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

using namespace Qt::StringLiterals;
using namespace ProgramSteps;

namespace {

constexpr int nobody = 65534;

QProcess *startProgram(UiSession &session, const QString &appData)
{
    QProcessEnvironment environment;
    environment.insert(u"AppData"_s, appData);
    // The site is a loopback port where nothing listens: the usage report at the end goes nowhere.
    QTcpServer closed;
    closed.listen(QHostAddress::LocalHost, 0);
    environment.insert(u"SAMVIDRA_SITE"_s, u"http://127.0.0.1:%1/"_s.arg(closed.serverPort()));
    return session.start(QStringLiteral(SAMVIDRA_PROGRAM), {}, environment);
}

} // namespace

class TestProgramProcess : public QObject
{
    Q_OBJECT

private slots:
    void closingEndsTheProgram()
    {
        UiSession session;
        QVERIFY2(session.isReady(), qPrintable(session.error()));
        QTemporaryDir appData;
        QProcess *program = startProgram(session, appData.path());
        const UiNode app = session.application(program->processId());
        QVERIFY(app.isValid());
        createProfileAndEnter(app, u"Вера"_s);
        leaveThroughTheClosingWindow(app);
        expectEnd(program, 0);
    }

    // Logging out ends this copy and starts another at the sign-in window, without signing
    // anybody in; that copy ends as well as the first.
    void logoutStartsACopyThatEndsToo()
    {
        UiSession session;
        QVERIFY2(session.isReady(), qPrintable(session.error()));
        QTemporaryDir appData;
        QProcess *program = startProgram(session, appData.path());
        const UiNode app = session.application(program->processId());
        QVERIFY(app.isValid());
        // Automatic sign-in is ticked for a new profile.
        createProfileAndEnter(app, u"Вера"_s);

        OrphanAdoption adoption;
        QVERIFY(pressMenuItem(app, u"Выйти из профиля: Вера"_s));
        expectEnd(program, 0);
        qint64 copy = 0;
        QTRY_VERIFY_WITH_TIMEOUT(
            [&] {
                for (const qint64 process : session.applicationProcesses())
                    copy = process == program->processId() ? copy : process;
                return copy != 0;
            }(),
            30000);
        const UiNode copyApp = session.application(copy);
        waitForSignInWindow(copyApp);
        QVERIFY(copyApp.find(ByDescription(u"sBitBtn_enter"_s)).press());
        QVERIFY(copyApp.waitFor(ByDescription(u"TForm1"_s)).isValid());
        leaveThroughTheClosingWindow(copyApp);
        QCOMPARE(WaitForAdoptedProcess(copy), 0);
    }

    // Where no profile database can be made or found, the learner is told and the program ends
    // with status 1.
    void missingDatabaseEndsWithStatusOne()
    {
        UiSession session;
        QVERIFY2(session.isReady(), qPrintable(session.error()));
        QTemporaryDir folder;
        // A file where the data folder should be: no profiles folder can be made in it.
        const QString appData = folder.filePath(u"not-a-folder"_s);
        QFile blocker(appData);
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();

        QProcess *program = startProgram(session, appData);
        const UiNode app = session.application(program->processId());
        QVERIFY(app.isValid());
        QString text;
        QVERIFY(pressOk(waitForMessage(app, u"Не удалось создать базу профилей: "_s, &text)));
        const UiNode notFound = waitForMessage(app, u"Не найдена база данных."_s, &text);
        QCOMPARE(text, u"Не найдена база данных. Приложение будет закрыто."_s);
        QVERIFY(pressOk(notFound));
        expectEnd(program, 1);
    }

    // A profile database the learner may read but not write is named at start; what the program
    // then cannot store, it says, and it still ends well. File modes stop nobody but root, so the
    // program runs as the unprivileged user.
    void readOnlyProfileIsNamed()
    {
        if (geteuid() != 0)
            QSKIP("needs root to run the program as another, unprivileged user");
        QTemporaryDir appData;
        const QString profiles = appData.filePath(u"Orvana/Samvidra/Profiles"_s);
        QVERIFY(QDir().mkpath(profiles));
        {
            RecordingMessages messages;
            TAppPaths::SetProfilesFolderInUse(profiles);
            { TDBFM factory; }
            TDBM module;
            QVERIFY(module.CreateNewUser(u"Вера"_s, 1, false) > 0);
        }
        QDirIterator all(appData.path(), QDir::AllEntries | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
        QVERIFY(chown(QFile::encodeName(appData.path()).constData(), nobody, nobody) == 0);
        while (all.hasNext())
            QVERIFY(chown(QFile::encodeName(all.next()).constData(), nobody, nobody) == 0);
        const QString database = profiles + u"/samvidra.mdb"_s;
        QVERIFY(QFile::setPermissions(database, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));

        UiSession session(nobody);
        QVERIFY2(session.isReady(), qPrintable(session.error()));
        QProcess *program = startProgram(session, appData.path());
        const UiNode app = session.application(program->processId());
        QVERIFY(app.isValid());
        QString text;
        const UiNode readOnly = waitForMessage(app, u"В базу профилей"_s, &text);
        QVERIFY2(text.startsWith(u"В базу профилей \"%1\" нельзя ничего записать"_s.arg(database)), qPrintable(text));
        QVERIFY(pressOk(readOnly));

        waitForSignInWindow(app);
        QVERIFY(app.waitFor(ByDescription(u"sBitBtn_enter"_s)).press());
        QVERIFY(pressMenuItem(app, u"Выход из программы"_s));
        QVERIFY(pressOk(waitForMessage(app, u"Не удалось сохранить время ваших занятий"_s, &text)));
        QVERIFY(app.waitFor(ByDescription(u"TForm10"_s)).isValid());
        QVERIFY(app.find(ByDescription(u"sLabel_exit"_s)).press());
        QVERIFY(pressOk(waitForMessage(app, u"Не удалось сохранить время выхода из программы"_s, &text)));
        expectEnd(program, 0);
    }
};

QTEST_GUILESS_MAIN(TestProgramProcess)
#include "tst_program_process.moc"
