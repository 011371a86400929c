// "Написать письмо автору программы": opened from everywhere with "Другое", its texts and rules, the
// message stored on the real site with its nine fields, and the failures that keep the message.

#include "online/mac_address.h"
#include "online/page_opener.h"
#include "online/site_addresses.h"
#include "online/view/feedback_window.h"
#include "shell/clock.h"

#include "app_fixture.h"
#include "support/received_forms.h"
#include "support/scripted_server.h"
#include "support/site_server.h"
#include "support/wait_for.h"

#include <QAction>
#include <QComboBox>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Script path under which the test site files each posted form; messages() reads back only the
// rows stored for it.
const QString feedbackScript = u"/metrika/samvidra/feedback.php"_s;
// One text serves two failure rows: a refused connection and a site that never answers both expect
// it.
const QString networkError = u"Ошибка! Скорее всего, у вас отключен доступ к Интернету. Проверьте, имеет ли программа "
                             "доступ к Интернету, и попробуйте отправить сообщение снова"_s;
// The text ends with a space, and every comparison uses chopped(1), so the label is expected to
// show it without that final space.
const QString initialExplanation = u"Через эту форму вы можете отправить мне сообщение\n\n"
                                   "Я буду рад любому пожеланию, предложению, отзыву, вопросу, информации об ошибке и т.д. "_s;

// Shared by every test function in this file, so each test that reads it clears it before
// installing notePage.
QList<QUrl> opened;

// Installed through SetPageOpener, so a page request only records its URL here, and returning true
// reports it as opened.
bool notePage(const QUrl &url)
{
    opened.append(url);
    return true;
}

// Opens the windows and enters a user name on the login window; Return submits it. The greeting
// checked later in the feedback window depends on this name.
void signIn(AppFixture &app)
{
    app.openWindows();
    auto *name = app.in<QLineEdit>(app.login.get(), "sEdit_UsrName");
    TypeText(name, u"Вера"_s);
    QTest::keyClick(name, Qt::Key_Return);
}

// The window as the menu item opens it.
TForm5 *openFeedback(AppFixture &app)
{
    // Triggers the same menu action a learner uses; feedbackWindow() then returns the window that
    // action made or reused.
    app.mainWindow->findChild<QAction *>(u"N_contact"_s)->trigger();
    return app.mainWindow->feedbackWindow();
}

// Looks a child up by object name and returns nullptr on a miss, so the callers that dereference
// it directly stop the test when a widget is renamed.
template<typename T>
T *part(TForm5 *window, const char *name)
{
    return window->findChild<T *>(QString::fromLatin1(name));
}

QString explanation(TForm5 *window)
{
    // sLabel2 carries the explanation for the chosen subject, and after a send it carries the
    // thanks or the error text.
    return part<QLabel>(window, "sLabel2")->text();
}

// An empty email leaves sEdit_email untouched, which is how the "without" row sends a message with
// no address.
void write(TForm5 *window, const QString &message, const QString &email = QString())
{
    auto *memo = part<QPlainTextEdit>(window, "sMemo_message");
    memo->setFocus();
    // Typed, but for the line breaks, which no key event carries as text.
    const QStringList lines = message.split(u'\n');
    // For example, "a\nb" splits into "a" and "b": it types "a", inserts one line break, then
    // types "b", so the memo holds the message exactly.
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i > 0)
            memo->insertPlainText(u"\n"_s);
        TypeText(memo, lines[i]);
    }
    if (!email.isEmpty())
        TypeText(part<QLineEdit>(window, "sEdit_email"), email);
}

} // namespace

class TestFeedbackWindow : public QObject
{
    Q_OBJECT

private:
    // Holds posts.db, which both the site server and messages() use, and it lives as long as the
    // test object.
    QTemporaryDir siteFolder;
    std::unique_ptr<TestSiteServer> site;

    // Forms stay in the same database across tests and data rows, so callers count rows before and
    // after a send rather than expect an empty list.
    QList<ReceivedForm> messages() const { return ReceivedForms(siteFolder.filePath(u"posts.db"_s), feedbackScript); }

private slots:
    void initTestCase()
    {
        // A single site serves the whole test case; initTestCase checks that it runs before any
        // test uses its address.
        site = std::make_unique<TestSiteServer>(siteFolder.filePath(u"posts.db"_s));
        QVERIFY(site->running());
    }

    // Every test starts pointed at the test site; failuresKeepTheMessage overrides this per row
    // and later restores it itself.
    void init() { qputenv("SAMVIDRA_SITE", site->root().toString().toUtf8()); }

    // Undoes what a test may have set (page opener, fixed clock, site address), so nothing carries
    // over into the next test.
    void cleanup()
    {
        SetPageOpener(nullptr);
        Clock::reset();
        qunsetenv("SAMVIDRA_SITE");
    }

    void cleanupTestCase() { site.reset(); }

    // Every way to write to the author opens the window on "Другое", also after another subject and
    // after a message has gone; the window greets the learner and stays above the program.
    void everyOpenerChoosesOther_data()
    {
        // Object names of the four openers; the open lambda resolves each one by kind and by
        // owning window.
        QTest::addColumn<QString>("opener");
        QTest::newRow("menu item") << u"N_contact"_s;
        QTest::newRow("floating button") << u"sSpeedButton_feedback"_s;
        QTest::newRow("lesson browser's button") << u"sSpeedButton_kursi_feedback"_s;
        QTest::newRow("my progress's button") << u"sBitBtn_moy_progress_feedback"_s;
    }

    void everyOpenerChoosesOther()
    {
        QFETCH(QString, opener);
        AppFixture app;
        signIn(app);
        // Tries an action of the main window first, then a main-window button, then a lesson
        // browser button, and last the progress window's button.
        const auto open = [&] {
            if (auto *item = app.mainWindow->findChild<QAction *>(opener))
                item->trigger();
            else if (auto *button = app.mainWindow->findChild<QPushButton *>(opener))
                button->click();
            else if (auto *button = app.lessonBrowser->findChild<QPushButton *>(opener))
                button->click();
            else {
                // "Мой прогресс" makes its buttons when it is first opened.
                app.mainWindow->findChild<QAction *>(u"N_total_stat"_s)->trigger();
                app.progress->findChild<QPushButton *>(opener)->click();
            }
        };
        // The window must not exist before the first opening; it is made on demand.
        QVERIFY(!app.mainWindow->feedbackWindow()); // made when first opened
        open();
        TForm5 *window = app.mainWindow->feedbackWindow();
        QVERIFY(window && window->isVisible());
        QCOMPARE(window->windowTitle(), u"Написать письмо автору программы"_s);
        QVERIFY(window->windowFlags() & Qt::WindowStaysOnTopHint);
        QCOMPARE(part<QLabel>(window, "sLabel_hello_user")->text(), u"Здравствуйте, Вера"_s);
        QCOMPARE(part<QComboBox>(window, "sComboBox_tema")->currentText(), u"Другое"_s);
        QCOMPARE(explanation(window), initialExplanation.chopped(1));

        // Index 0 is a subject other than "Другое"; choosing it and then closing with Escape
        // proves that reopening resets the subject.
        part<QComboBox>(window, "sComboBox_tema")->setCurrentIndex(0);
        QTest::keyClick(window, Qt::Key_Escape);
        QVERIFY(!window->isVisible());
        open();
        QCOMPARE(part<QComboBox>(window, "sComboBox_tema")->currentText(), u"Другое"_s);
        QCOMPARE(explanation(window), initialExplanation.chopped(1));
    }

    void subjectsAndTheirExplanations()
    {
        AppFixture app;
        signIn(app);
        TForm5 *window = openFeedback(app);
        auto *subjects = part<QComboBox>(window, "sComboBox_tema");
        // Order matters: the loop selects by index. Index 2, "Отзыв", is the one
        // messageReachesTheSite relies on.
        const QList<std::pair<QString, QString>> expected = {
            {u"Вопрос по программе"_s, u"Вопросы по грамматике санскрита лучше задавать в курсах под уроками. А здесь "
                                       "я буду рад получить ваш вопрос по программе"_s},
            {u"Ошибка в программе"_s, u"Если вы нашли ошибку, пришлите мне подробную информацию о ней, как её вызвать, и "
                                      "мы её исправим в следующих версиях программы"_s},
            {u"Отзыв"_s, u"Вы также можете оставить отзыв публично в соц.сетях на наших страницах чтобы другие люди "
                         "увидели его, вдохновились и тоже присоединились к изучению санскрита"_s},
            {u"Пожелание или предложение"_s, u"Вы можете прислать ваши идеи по улучшению программы"_s},
            {u"Другое"_s, initialExplanation.chopped(1)},
        };
        QCOMPARE(subjects->count(), expected.size());
        for (qsizetype i = 0; i < expected.size(); ++i) {
            subjects->setCurrentIndex(int(i));
            QCOMPARE(subjects->currentText(), expected[i].first);
            QCOMPARE(explanation(window), expected[i].second);
        }
    }

    // Sending needs a message; subscribing is offered once there is an address, on the site.
    void enablingRules()
    {
        AppFixture app;
        signIn(app);
        TForm5 *window = openFeedback(app);
        auto *send = part<QPushButton>(window, "sBitBtn_send");
        auto *subscribe = part<QPushButton>(window, "sBitBtn_subscribe");
        // With an empty memo, sending stays off, and without an address the subscribe button stays
        // hidden.
        QVERIFY(!send->isEnabled());
        QVERIFY(!subscribe->isVisible());
        write(window, u"Спасибо!"_s);
        QVERIFY(send->isEnabled());
        // Clearing the memo must disable sending again, not only typing into it enable it.
        part<QPlainTextEdit>(window, "sMemo_message")->clear();
        QVERIFY(!send->isEnabled());
        // Any non-empty address shows the subscribe button; clearing it below hides the button
        // again.
        TypeText(part<QLineEdit>(window, "sEdit_email"), u"vera@example.org"_s);
        QVERIFY(subscribe->isVisible());
        opened.clear();
        SetPageOpener(notePage);
        subscribe->click();
        // The subscribe button opens exactly one page, the follow page, through the recording
        // opener.
        QCOMPARE(opened, QList<QUrl>{SiteAddresses::FollowPage()});
        part<QLineEdit>(window, "sEdit_email")->clear();
        QVERIFY(!subscribe->isVisible());
    }

    // The site keeps the message with its nine fields; the window thanks, its button closes it,
    // and hidden it is ready for the next message.
    void messageReachesTheSite_data()
    {
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("thanks");
        QTest::newRow("with an e-mail") << u"vera@example.org"_s
                                        << u"Спасибо! Ваше сообщение успешно отправлено. Если вы указали email "
                                           "правильно, ожидайте ответ. "_s;
        QTest::newRow("without") << QString() << u"Спасибо! Ваше сообщение успешно отправлено"_s;
    }

    void messageReachesTheSite()
    {
        QFETCH(QString, email);
        QFETCH(QString, thanks);
        // The database keeps earlier forms, so the new one is found as before + 1 and as the last
        // row.
        const qsizetype before = messages().size();
        AppFixture app;
        signIn(app);
        TForm5 *window = openFeedback(app);
        // Index 2 is "Отзыв", which is why the subject field below expects that text.
        part<QComboBox>(window, "sComboBox_tema")->setCurrentIndex(2);
        // The ampersand, equals sign, question mark, percent sign, line break and Devanagari sign
        // check that the form encoding delivers the text unchanged.
        const QString message = u"Урок 3 очень понравился: & = ? %\nЖду новых ॐ"_s;
        write(window, message, email);
        // Fixes the send time so date_time_send is predictable; the expected value shows
        // zero-padded fields, with 7:08:09 stored as 07:08:09.
        Clock::set(QDateTime(QDate(2024, 5, 6), QTime(7, 8, 9)));
        auto *send = part<QPushButton>(window, "sBitBtn_send");
        send->click();
        // On success the send button turns into "Закрыть". The wait allows up to 10 s for the
        // round trip.
        QTRY_COMPARE_WITH_TIMEOUT(send->text(), u"Закрыть"_s, 10000);

        const QList<ReceivedForm> received = messages();
        QCOMPARE(received.size(), before + 1);
        // Compared as a whole, so the order of the nine fields is checked too;
        // failuresKeepTheMessage reads the message back as entry 4.
        const ReceivedForm expected = {{u"Mac"_s, GetMACAddress()},
                                       {u"AppVersion"_s, QString::fromLatin1(Program::Version)},
                                       {u"user_name"_s, u"Вера"_s},
                                       {u"subject"_s, u"Отзыв"_s},
                                       {u"message"_s, message},
                                       {u"User_email"_s, email},
                                       {u"subscribe"_s, QString()},
                                       {u"date_time_send"_s, u"2024-05-06 07:08:09"_s},
                                       {u"a"_s, u"a"_s}};
        QCOMPARE(received.back(), expected);

        // The thanks text depends on the row: an address adds the promise of a reply.
        QCOMPARE(explanation(window), thanks);
        // The memo is empty now, yet the button stays enabled because it now closes the window.
        QVERIFY(send->isEnabled());
        QVERIFY(part<QPlainTextEdit>(window, "sMemo_message")->toPlainText().isEmpty());
        // After a send, the subject, memo, address and subscribe controls hide and the social
        // group shows in their place.
        for (const char *name : {"sComboBox_tema", "sMemo_message", "sEdit_email", "sBitBtn_subscribe"})
            QVERIFY2(!part<QWidget>(window, name)->isVisible(), name);
        QVERIFY(part<QGroupBox>(window, "sGroupBox_social")->isVisible());

        // The second click on the same button closes the window instead of sending.
        send->click();
        QVERIFY(!window->isVisible());
        QCOMPARE(send->text(), u"Отправить"_s);
        openFeedback(app);
        // The memo was cleared by the send, so sending is off again until something is typed.
        QVERIFY(!send->isEnabled());
        for (const char *name : {"sComboBox_tema", "sMemo_message", "sEdit_email"})
            QVERIFY2(part<QWidget>(window, name)->isVisible(), name);
        // The address survives the send, and with it the subscribe button's visibility.
        QCOMPARE(part<QLineEdit>(window, "sEdit_email")->text(), email);
        QCOMPARE(part<QWidget>(window, "sBitBtn_subscribe")->isVisible(), !email.isEmpty());
        QCOMPARE(explanation(window), initialExplanation.chopped(1));
    }

    // No connection, an error page and a site that never answers: the window says so, keeps the
    // message and the form, and lets the learner send again. The silent site is given up after the
    // wait.
    void failuresKeepTheMessage_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("said");
        QTest::newRow("nothing listens") << u"refused"_s << networkError;
        QTest::newRow("error status") << u"error"_s
                                      << u"Ошибка! Сайт программы ответил ошибкой (500), и сообщение не отправлено. "
                                         "Попробуйте отправить его снова немного позже"_s;
        QTest::newRow("silent site") << u"silent"_s << networkError;
    }

    void failuresKeepTheMessage()
    {
        QFETCH(QString, kind);
        QFETCH(QString, said);
        // Used two ways: its port, freed, gives the refused row a loopback port where nothing
        // listens, and while open it is the silent site.
        QTcpServer silent; // takes the connection, never answers
        QVERIFY(silent.listen(QHostAddress::LocalHost, 0));
        // Content-Length 4 matches the four-byte body, so the client reads a complete 500 answer.
        ScriptedServer failing("HTTP/1.1 500 Internal Server Error\r\nContent-Length: 4\r\nConnection: close\r\n\r\noops");
        if (kind == u"refused"_s) {
            // The port is read first and the server is then closed, which leaves the address
            // refusing connections.
            const quint16 port = silent.serverPort();
            silent.close();
            qputenv("SAMVIDRA_SITE", u"http://127.0.0.1:%1/"_s.arg(port).toUtf8());
        } else if (kind == u"error"_s) {
            qputenv("SAMVIDRA_SITE", failing.url().toString().toUtf8());
        } else {
            qputenv("SAMVIDRA_SITE", u"http://127.0.0.1:%1/"_s.arg(silent.serverPort()).toUtf8());
        }
        AppFixture app;
        signIn(app);
        TForm5 *window = openFeedback(app);
        write(window, u"Не открывается урок"_s, u"vera@example.org"_s);
        auto *send = part<QPushButton>(window, "sBitBtn_send");
        QElapsedTimer waited;
        waited.start();
        send->click();
        // The button is disabled while a send is in flight, so a second click cannot post the same
        // message twice.
        QVERIFY(!send->isEnabled()); // once at a time
        // The check waits up to 20 s, but the bound below requires the answer within 15 s, so the
        // silent site must be given up before then.
        QTRY_COMPARE_WITH_TIMEOUT(explanation(window), said, 20000);
        QVERIFY2(waited.elapsed() < 15000, qPrintable(QString::number(waited.elapsed())));
        QCOMPARE(part<QPlainTextEdit>(window, "sMemo_message")->toPlainText(), u"Не открывается урок"_s);
        QCOMPARE(send->text(), u"Отправить"_s);
        QVERIFY(send->isEnabled());
        for (const char *name : {"sComboBox_tema", "sMemo_message", "sEdit_email"})
            QVERIFY2(part<QWidget>(window, name)->isVisible(), name);

        // The site back, the same message goes.
        const qsizetype before = messages().size();
        // The same window, with its kept message, is pointed back at the working site, and the
        // test expects the next send to reach it.
        qputenv("SAMVIDRA_SITE", site->root().toString().toUtf8());
        send->click();
        QTRY_COMPARE_WITH_TIMEOUT(send->text(), u"Закрыть"_s, 10000);
        QCOMPARE(messages().size(), before + 1);
        // Entry 4 of the stored form is the message field, per the field order checked in
        // messageReachesTheSite.
        QCOMPARE(messages().back().value(4).second, u"Не открывается урок"_s);
    }

    // The four buttons open the program's own pages on its site, and the site has them.
    void socialButtonsOpenTheProgramsPages_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("network");
        // Each row pairs a button's object name with the network name passed to
        // SiteAddresses::SocialNetworkPage.
        QTest::newRow("Вконтакте") << u"sBitBtn_vkontakte"_s << u"vkontakte"_s;
        QTest::newRow("Facebook") << u"sBitBtn_facebook"_s << u"facebook"_s;
        QTest::newRow("Одноклассники") << u"sBitBtn_odnoklassniki"_s << u"odnoklassniki"_s;
        QTest::newRow("Телеграм") << u"sBitBtn_telegram"_s << u"telegram"_s;
    }

    void socialButtonsOpenTheProgramsPages()
    {
        QFETCH(QString, button);
        QFETCH(QString, network);
        AppFixture app;
        signIn(app);
        TForm5 *window = openFeedback(app);
        opened.clear();
        SetPageOpener(notePage);
        window->findChild<QPushButton *>(button)->click();
        QCOMPARE(opened, QList<QUrl>{SiteAddresses::SocialNetworkPage(network)});
        // Same host as the test site, so the page is served by the site these tests run, not by
        // the network itself.
        QCOMPARE(opened.front().host(), site->root().host());
        SiteClient client;
        // Fetches the recorded page with a 5000 ms limit; WaitForAnswer blocks until the client
        // calls done.
        const SiteAnswer page = WaitForAnswer([&](auto done) { client.get(opened.front(), 5000, done); });
        QCOMPARE(page.outcome, SiteAnswer::Success);
        QVERIFY(page.body.contains("Самвидра"));
    }
};

QTEST_MAIN(TestFeedbackWindow)
#include "tst_feedback_window.moc"
