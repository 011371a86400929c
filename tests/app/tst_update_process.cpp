// The whole update on one machine, through the real program: a copy of the program as built, a
// site offering the next version as tools/publish-update builds and publishes it, and the
// learner's side driven through the accessibility tree. The program replaces itself and the new
// version says so.

#include "support/atspi_driver.h"
#include "support/site_server.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// What the program says it is, asked as the updater asks it, with nothing of a desktop around.
QString versionOf(const QString &program)
{
    QProcess asked;
    QProcessEnvironment bare;
    bare.insert(u"PATH"_s, qEnvironmentVariable("PATH"));
    asked.setProcessEnvironment(bare);
    asked.start(program, {u"--version"_s});
    if (!asked.waitForFinished(10000) || asked.exitStatus() != QProcess::NormalExit || asked.exitCode() != 0)
        return {};
    return QString::fromUtf8(asked.readAllStandardOutput()).trimmed();
}

QByteArray sha256Of(const QString &file)
{
    QFile in(file);
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!in.open(QIODevice::ReadOnly) || !hash.addData(&in))
        return {};
    return hash.result().toHex();
}

UiNode waitForMessage(const UiNode &app, const QString &beginning, QString *text)
{
    return app.waitFor([&](const UiNode &node) {
        if (node.description() != u"AppMessageBox"_s)
            return false;
        *text = node.find(ByDescription(u"qt_msgbox_label"_s)).name();
        return text->startsWith(beginning);
    });
}

bool pressMenuItem(const UiNode &app, const QString &caption)
{
    const UiNode menuBar = app.waitFor(ByDescription(u"MainMenu1"_s));
    return menuBar.find(ByRoleAndName(u"menu item"_s, caption), false).press();
}

} // namespace

class TestUpdateProcess : public QObject
{
    Q_OBJECT

private slots:
    void versionNeedsNoDisplay()
    {
        QCOMPARE(versionOf(QStringLiteral(SAMVIDRA_PROGRAM)), QStringLiteral(SAMVIDRA_VERSION));
    }

    void programReplacesItself()
    {
        QTemporaryDir work;
        // A folder whose name the shell would take apart, were it not quoted.
        const QString folder = work.filePath(u"it's a $dir"_s);
        const QString program = folder + u"/samvidra"_s;
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(QFile::copy(QStringLiteral(SAMVIDRA_PROGRAM), program));
        const QString own = versionOf(program);
        const QString next = own == u"1.3.9"_s ? u"1.3.10"_s : u"1.3.9"_s;

        QProcess publish;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(u"SAMVIDRA_BUILD_DIR"_s, QStringLiteral(BUILD_DIR));
        publish.setProcessEnvironment(environment);
        publish.setProcessChannelMode(QProcess::ForwardedChannels);
        publish.start(QStringLiteral(PUBLISH_UPDATE), {next, work.filePath(u"site"_s)});
        QVERIFY(publish.waitForFinished(600000));
        QCOMPARE(publish.exitCode(), 0);
        QFile versionFile(work.filePath(u"site/samvidra/download/version.txt"_s));
        QVERIFY(versionFile.open(QIODevice::ReadOnly));
        const QList<QByteArray> offered = versionFile.readAll().trimmed().split('\n');
        QCOMPARE(offered.size(), 3);
        QCOMPARE(QString::fromUtf8(offered[0]), next);
        const QByteArray packageSha256 = offered[2].mid(7);
        QCOMPARE(sha256Of(work.filePath(u"site/samvidra/download/samvidra-"_s + next)), packageSha256);

        // A script an earlier update left behind goes six seconds after the start.
        QFile stale(folder + u"/update.sh"_s);
        QVERIFY(stale.open(QIODevice::WriteOnly));
        stale.close();

        TestSiteServer site(work.filePath(u"posts.db"_s), work.filePath(u"site"_s), work.filePath(u"site.log"_s));
        QVERIFY(site.running());
        UiSession session;
        QVERIFY2(session.isReady(), qPrintable(session.error()));
        QProcessEnvironment programEnvironment;
        programEnvironment.insert(u"AppData"_s, work.filePath(u"data"_s));
        programEnvironment.insert(u"SAMVIDRA_SITE"_s, site.root().toString());
        QProcess *old = session.start(program, {}, programEnvironment);
        const UiNode app = session.application(old->processId());
        QVERIFY(app.isValid());
        QVERIFY(app.waitFor(ByDescription(u"sEdit_UsrName"_s)).setText(u"Вера"_s));
        QVERIFY(app.find(ByDescription(u"sBitBtn_create"_s)).press());

        // The offer comes by itself after sign-in.
        const UiNode offer = app.waitFor(ByDescription(u"TForm2"_s), 60000);
        QVERIFY(offer.isValid());
        QCOMPARE(offer.name(), u"Внимание: Доступна новая версия программы!"_s);
        QCOMPARE(offer.find(ByDescription(u"sLabel3"_s)).name(), u"Доступна версия: "_s + next);
        QTRY_VERIFY_WITH_TIMEOUT(!stale.exists(), 30000);

        OrphanAdoption adoption;
        QVERIFY(offer.find(ByDescription(u"sBitBtn_update"_s)).press());
        QVERIFY(old->waitForFinished(60000));
        QCOMPARE(old->exitStatus(), QProcess::NormalExit);
        QCOMPARE(old->exitCode(), 0);

        qint64 copy = 0;
        QTRY_VERIFY_WITH_TIMEOUT(
            [&] {
                for (const qint64 process : session.applicationProcesses())
                    copy = process == old->processId() ? copy : process;
                return copy != 0;
            }(),
            60000);
        const UiNode updated = session.application(copy);
        QString text;
        const UiNode message = waitForMessage(updated, u"Приложение Samvidra"_s, &text);
        QCOMPARE(text, u"Приложение Samvidra было успешно обновлено!\nСпасибо, что Вы с нами!"_s);
        const UiNode signIn = updated.waitFor(ByDescription(u"TfrmLogin"_s));
        QVERIFY2(signIn.name().endsWith(u"| Версия программы "_s + next), qPrintable(signIn.name()));
        QCOMPARE(sha256Of(program), packageSha256);
        QCOMPARE(versionOf(program), next);
        // The new copy removes the script too; nothing else is left beside the program.
        QTRY_COMPARE_WITH_TIMEOUT(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{u"samvidra"_s}, 30000);

        QVERIFY(message.find(ByRoleAndName(u"push button"_s, u"OK"_s)).press());
        QVERIFY(updated.waitFor(ByDescription(u"sBitBtn_enter"_s)).press());
        QVERIFY(updated.waitFor(ByDescription(u"TForm1"_s)).isValid());
        QVERIFY(pressMenuItem(updated, u"Выход из программы"_s));
        QVERIFY(updated.waitFor(ByDescription(u"TForm10"_s)).isValid());
        QVERIFY(updated.find(ByDescription(u"sLabel_exit"_s)).press());
        QCOMPARE(WaitForAdoptedProcess(copy), 0);
    }
};

QTEST_GUILESS_MAIN(TestUpdateProcess)
#include "tst_update_process.moc"
