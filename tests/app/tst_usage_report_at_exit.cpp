// The end of the program through the closing window: the leaving time, and the usage report the
// site receives only with the learner's consent, whatever the site does.

#include "online/mac_address.h"
#include "shell/clock.h"
#include "store/record_access.h"
#include "trainers/framework/trainer_list.h"

#include "app_fixture.h"
#include "support/received_forms.h"
#include "support/site_server.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

const QString statScript = u"/metrika/samvidra/stat.php"_s;
const QDateTime signInMoment(QDate(2024, 3, 1), QTime(9, 5, 7));
const QDateTime leavingMoment(QDate(2024, 3, 1), QTime(11, 30, 0));

void signIn(AppFixture &app, bool consent = true)
{
    app.openWindows();
    app.in<QCheckBox>(app.login.get(), "sCheckBox_create_send_stat")->setChecked(consent);
    auto *name = app.in<QLineEdit>(app.login.get(), "sEdit_UsrName");
    TypeText(name, u"Вера"_s);
    QTest::keyClick(name, Qt::Key_Return);
    QVERIFY(app.mainWindow->isVisible());
    // The counters count only what the test says.
    for (QTimer *timer : app.mainWindow->findChildren<QTimer *>())
        timer->stop();
    UsageCounters = {};
}

QString leavingTime()
{
    return UsersSettings->Get(u"time_exit"_s, {}).toString();
}

// The main window's close, then the closing window's "Выход".
void leave(AppFixture &app)
{
    app.mainWindow->close();
    QVERIFY(app.closingWindow->isVisible());
    app.in<QAbstractButton>(app.closingWindow.get(), "sLabel_exit")->click();
}

} // namespace

class TestUsageReportAtExit : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir siteFolder;
    std::unique_ptr<TestSiteServer> site;

    QList<ReceivedForm> reports() const { return ReceivedForms(siteFolder.filePath(u"posts.db"_s), statScript); }

private slots:
    void initTestCase()
    {
        site = std::make_unique<TestSiteServer>(siteFolder.filePath(u"posts.db"_s));
        QVERIFY(site->running());
    }

    void init()
    {
        qputenv("SAMVIDRA_SITE", site->root().toString().toUtf8());
        UsageActionCodes.clear();
    }

    void cleanup()
    {
        Clock::reset();
        qunsetenv("SAMVIDRA_SITE");
    }

    void cleanupTestCase() { site.reset(); }

    // With consent the site receives one report of seven fields, in order, with the stay's values.
    void reportWithConsent_data()
    {
        QTest::addColumn<QVariant>("gender");
        QTest::addColumn<QString>("code");
        QTest::newRow("never given") << QVariant() << u"2"_s;
        QTest::newRow("female") << QVariant(1) << u"1"_s;
        QTest::newRow("male") << QVariant(0) << u"0"_s;
    }

    void reportWithConsent()
    {
        QFETCH(QVariant, gender);
        QFETCH(QString, code);
        const qsizetype before = reports().size();
        Clock::set(signInMoment);
        AppFixture app;
        signIn(app);
        TDBM::GetMyQuery(u"update users set gender = :g"_s, {gender});
        Trenajori()[1].time_duration = 40;
        Trenajori()[10].about_time_duration = 5;
        Trenajori()[11].stats_time_duration = 2;
        UsageCounters[7] = 300; // f08
        UsageCounters[16] = 3;  // f17
        AddUsageActionCode(u"0003,"_s);
        AddUsageActionCode(u"0001,"_s);
        Clock::set(leavingMoment);

        leave(app);
        QTRY_COMPARE_WITH_TIMEOUT(AppFixture::programEnds, 1, 15000);
        QCOMPARE(leavingTime(), u"2024-03-01 09:05:07"_s);
        const QList<ReceivedForm> received = reports();
        QCOMPARE(received.size(), before + 1);
        const ReceivedForm expected = {
            {u"M"_s, GetMACAddress()},
            {u"AV"_s, QString::fromLatin1(Program::Version)},
            {u"G"_s, code},
            {u"date_time_start"_s, u"2024-03-01 09:05:07"_s},
            {u"date_time_send"_s, u"2024-03-01 11:30:00"_s},
            {u"ac"_s, u"0003,0001,"_s},
            {u"jD"_s, u"(%1$s, 't1', '40'), (%1$s, 'a10', '5'), (%1$s, 'st11', '2'), (%1$s, 'f08', '300'), "
                      "(%1$s, 'f17', '3')"_s},
        };
        QCOMPARE(received.back(), expected);
    }

    // Without consent, never given or withdrawn in the settings during the stay, nothing is sent;
    // the leaving time is stored all the same and the program ends.
    void noReportWithoutConsent_data()
    {
        QTest::addColumn<bool>("consentAtSignIn");
        QTest::newRow("never given") << false;
        QTest::newRow("withdrawn in the settings") << true;
    }

    void noReportWithoutConsent()
    {
        QFETCH(bool, consentAtSignIn);
        const qsizetype before = reports().size();
        AppFixture app;
        signIn(app, consentAtSignIn);
        if (consentAtSignIn) {
            app.mainWindow->findChild<QAction *>(u"N_settings_user"_s)->trigger();
            auto *consent = app.in<QCheckBox>(app.userSettings.get(), "sCheckBox_send_stat");
            QVERIFY(consent->isChecked());
            consent->setChecked(false);
            app.in<QPushButton>(app.userSettings.get(), "sBitBtn_ok")->click();
        }
        leave(app);
        QTRY_COMPARE(AppFixture::programEnds, 1);
        QCOMPARE(leavingTime(), SignInTime.toString(u"yyyy-MM-dd hh:mm:ss"_s));
        // A report posted would have reached the site by now: the end waits for its answer.
        QCOMPARE(reports().size(), before);
    }

    // A site that takes the connection and never answers keeps the program no longer than the wait;
    // the leaving time is stored before the wait begins.
    void aSilentSiteDoesNotHoldTheEnd()
    {
        QTcpServer silent;
        QVERIFY(silent.listen(QHostAddress::LocalHost, 0));
        qputenv("SAMVIDRA_SITE", u"http://127.0.0.1:%1/"_s.arg(silent.serverPort()).toUtf8());
        AppFixture app;
        signIn(app);
        QElapsedTimer waited;
        waited.start();
        leave(app);
        QCOMPARE(leavingTime(), SignInTime.toString(u"yyyy-MM-dd hh:mm:ss"_s));
        QTRY_VERIFY_WITH_TIMEOUT(silent.hasPendingConnections(), 5000);
        QCOMPARE(AppFixture::programEnds, 0);
        QTRY_COMPARE_WITH_TIMEOUT(AppFixture::programEnds, 1, 20000);
        QVERIFY2(waited.elapsed() < 15000, qPrintable(QString::number(waited.elapsed())));
    }
};

QTEST_MAIN(TestUsageReportAtExit)
#include "tst_usage_report_at_exit.moc"
