// The small windows of the main menu and the eye-rest reminder: when the reminder comes, its
// countdown and what its closing notes; the about, dedication and thanks windows; the seconds each
// window counts; and the donation action from its three places.

#include "app/about_window.h"
#include "app/dedication_window.h"
#include "app/eye_rest_window.h"
#include "app/thanks_window.h"
#include "online/page_opener.h"
#include "online/site_addresses.h"
#include "online/view/feedback_window.h"

#include "app_fixture.h"

#include <QAbstractButton>
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>

using namespace Qt::StringLiterals;

namespace {

QList<QUrl> opened;

bool notePage(const QUrl &url)
{
    opened.append(url);
    return true;
}

// Signs in with the main window active, its own timers stopped: the test ticks them.
void signIn(AppFixture &app)
{
    app.openWindows();
    auto *name = app.in<QLineEdit>(app.login.get(), "sEdit_UsrName");
    TypeText(name, u"Вера"_s);
    QTest::keyClick(name, Qt::Key_Return);
    app.mainWindow->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(app.mainWindow.get()));
    for (QTimer *timer : app.mainWindow->findChildren<QTimer *>())
        timer->stop();
    app.mainWindow->eyeRestWindow()->findChild<QTimer *>(u"Timer_Melisar"_s)->stop();
}

void tick(TForm6 *reminder, int seconds)
{
    for (int i = 0; i < seconds; ++i)
        reminder->Timer_MelisarTimer();
}

QString text(QWidget *window, const char *label)
{
    return window->findChild<QLabel *>(QString::fromLatin1(label))->text();
}

const QString restText = u"Вы занимаетесь уже 1 час. Вашим глазам нужно отдохнуть, прогуляйтесь, посмотрите вдаль, "
                         "сделайте зарядку и приходите через"_s;

} // namespace

class TestSmallWindows : public QObject
{
    Q_OBJECT

private slots:
    void init() { UsageActionCodes.clear(); }

    void cleanup() { SetPageOpener(nullptr); }

    // An hour of active work in the main window brings Мелисар, above the program, with the
    // learner's name and the rest counted down.
    void reminderAfterAnHourOfActiveWork()
    {
        AppFixture app;
        signIn(app);
        TForm6 *reminder = app.mainWindow->eyeRestWindow();
        QVERIFY(reminder);
        QCOMPARE(reminder->windowTitle(), u"Сообщение от Мелисар"_s);
        QVERIFY(reminder->windowFlags() & Qt::WindowStaysOnTopHint);
        tick(reminder, TForm6::ActiveSecondsBeforeRest - 1);
        QVERIFY(!reminder->isVisible());
        tick(reminder, 1);
        QVERIFY(reminder->isVisible());
        QCOMPARE(text(reminder, "sLabel_hello_user"), u"Вера"_s);
        QCOMPARE(text(reminder, "sLabel2"), restText);
        QVERIFY(reminder->findChild<QLabel *>(u"sLabel_timer"_s)->isVisible());
        QVERIFY(reminder->findChild<QTimer *>(u"Timer1"_s)->isActive());
        QVERIFY(!reminder->findChild<QTimer *>(u"Timer_Melisar"_s)->isActive());

        reminder->Timer1Timer();
        QCOMPARE(text(reminder, "sLabel_timer"), u"10 минут 29 секунд"_s);
        for (int i = 1; i < TForm6::RestSeconds - 1; ++i)
            reminder->Timer1Timer();
        QCOMPARE(text(reminder, "sLabel_timer"), u"0 минут 1 секунд"_s);
        reminder->Timer1Timer();
        QCOMPARE(text(reminder, "sLabel2"), u"Вы отдохнули? Если ваши глаза чувствуют себя хорошо, продолжайте "_s);
        QVERIFY(!reminder->findChild<QLabel *>(u"sLabel_timer"_s)->isVisible());
        QVERIFY(!reminder->findChild<QTimer *>(u"Timer1"_s)->isActive());
    }

    // Seconds in which the learner is elsewhere do not count.
    void noReminderWhileTheMainWindowIsNotInUse_data()
    {
        QTest::addColumn<QString>("elsewhere");
        QTest::newRow("minimised") << u"minimised"_s;
        QTest::newRow("another window of the program active") << u"other window"_s;
        QTest::newRow("hidden") << u"hidden"_s;
    }

    void noReminderWhileTheMainWindowIsNotInUse()
    {
        QFETCH(QString, elsewhere);
        AppFixture app;
        signIn(app);
        TForm6 *reminder = app.mainWindow->eyeRestWindow();
        QWidget other;
        if (elsewhere == u"minimised"_s) {
            app.mainWindow->showMinimized();
            QTRY_VERIFY(app.mainWindow->isMinimized());
        } else if (elsewhere == u"other window"_s) {
            other.show();
            other.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&other));
        } else {
            app.mainWindow->hide();
        }
        tick(reminder, TForm6::ActiveSecondsBeforeRest);
        QVERIFY(!reminder->isVisible());
        QCOMPARE(reminder->activeSeconds(), 0);
    }

    // Closed before the rest is over it notes "0002,", after it "0003,", each once; any way of
    // closing resets it, and the next reminder needs another whole hour.
    void closingNotesHowTheRestWent_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("rested");
        QTest::addColumn<QString>("codes");
        QTest::newRow("button, early") << u"button"_s << false << u"0002,"_s;
        QTest::newRow("Escape, early") << u"escape"_s << false << u"0002,"_s;
        QTest::newRow("close box, early") << u"close"_s << false << u"0002,"_s;
        QTest::newRow("button, rested") << u"button"_s << true << u"0003,"_s;
        QTest::newRow("Escape, rested") << u"escape"_s << true << u"0003,"_s;
    }

    void closingNotesHowTheRestWent()
    {
        QFETCH(QString, how);
        QFETCH(bool, rested);
        QFETCH(QString, codes);
        AppFixture app;
        signIn(app);
        TForm6 *reminder = app.mainWindow->eyeRestWindow();
        const auto closeIt = [&] {
            if (how == u"button"_s)
                reminder->findChild<QPushButton *>(u"sBitBtn_close"_s)->click();
            else if (how == u"escape"_s)
                QTest::keyClick(reminder, Qt::Key_Escape);
            else
                reminder->close();
        };
        for (int round = 0; round < 2; ++round) {
            app.mainWindow->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(app.mainWindow.get()));
            tick(reminder, TForm6::ActiveSecondsBeforeRest);
            QVERIFY(reminder->isVisible());
            if (rested) {
                for (int i = 0; i < TForm6::RestSeconds; ++i)
                    reminder->Timer1Timer();
            }
            closeIt();
            QVERIFY(!reminder->isVisible());
            QCOMPARE(UsageActionCodes, codes); // the second round adds nothing
            QCOMPARE(text(reminder, "sLabel2"), restText);
            QCOMPARE(reminder->activeSeconds(), 0);
            QVERIFY(reminder->findChild<QTimer *>(u"Timer_Melisar"_s)->isActive());
            QVERIFY(!reminder->findChild<QTimer *>(u"Timer1"_s)->isActive());
            reminder->findChild<QTimer *>(u"Timer_Melisar"_s)->stop();
        }
        app.mainWindow->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(app.mainWindow.get()));
        tick(reminder, TForm6::ActiveSecondsBeforeRest - 1);
        QVERIFY(!reminder->isVisible());
    }

    void aboutWindow()
    {
        AppFixture app;
        signIn(app);
        QVERIFY(!app.mainWindow->aboutWindow()); // made when first opened
        app.mainWindow->findChild<QAction *>(u"N_about_program"_s)->trigger();
        TForm4 *about = app.mainWindow->aboutWindow();
        QVERIFY(about && about->isVisible());
        QCOMPARE(about->windowTitle(), u"О программе «Самвидра»"_s);
        QCOMPARE(text(about, "sLabel_title"),
                 u"Программа по изучению санскрита «Самвидра». Версия %1"_s.arg(QLatin1String(Program::Version)));
        QTest::keyClick(about, Qt::Key_Escape);
        QVERIFY(!about->isVisible());
        app.mainWindow->findChild<QAction *>(u"N_about_program"_s)->trigger();
        QCOMPARE(app.mainWindow->aboutWindow(), about);
        about->findChild<QPushButton *>(u"sBitBtn_ok"_s)->click();
        QVERIFY(!about->isVisible());
    }

    // The dedication opens at its top; "Закрыть" appears five seconds after the first opening and
    // stays; the wheel moves 13 pixels a notch; closing brings the main window forward.
    void dedicationWindow()
    {
        AppFixture app;
        signIn(app);
        QAction *item = app.mainWindow->findChild<QAction *>(u"N_dedication"_s);
        QCOMPARE(item->text(), u"Программа посвящается"_s);
        item->trigger();
        TForm3 *dedication = app.mainWindow->dedicationWindow();
        QVERIFY(dedication && dedication->isVisible());
        QCOMPARE(dedication->windowTitle(), u"Программа посвящяется"_s);
        QCOMPARE(text(dedication, "sLabel_heading"), u"Программа посвящается:"_s);
        auto *close = dedication->findChild<QPushButton *>(u"sBitBtn_close"_s);
        auto *timer = dedication->findChild<QTimer *>(u"Timer1"_s);
        QVERIFY(!close->isVisible());
        QVERIFY(timer->isActive());
        QCOMPARE(timer->interval(), 5000);
        dedication->Timer1Timer();
        QVERIFY(!timer->isActive());

        auto *box = dedication->findChild<QScrollArea *>(u"sScrollBox1"_s);
        QVERIFY(close->isVisibleTo(box->widget()));
        QVERIFY(box->verticalScrollBar()->maximum() > 26);
        QWheelEvent notch(QPointF(10, 10), box->mapToGlobal(QPointF(10, 10)), QPoint(), QPoint(0, -240),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(box->viewport(), &notch);
        QCOMPARE(box->verticalScrollBar()->value(), 26);
        close->setFocus();
        QCOMPARE(dedication->focusWidget(), close);
        QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), box->mapToGlobal(QPointF(5, 5)));
        QApplication::sendEvent(box, &enter);
        QCOMPARE(dedication->focusWidget(), box);

        close->click();
        QVERIFY(!dedication->isVisible());
        QVERIFY(QTest::qWaitForWindowActive(app.mainWindow.get()));
        item->trigger();
        QCOMPARE(box->verticalScrollBar()->value(), 0);
        QVERIFY(close->isVisibleTo(box->widget()));
        QTest::keyClick(dedication, Qt::Key_Escape);
        QVERIFY(!dedication->isVisible());
    }

    // The thanks greet the learner on their colour and roll two lists: the second right under the
    // first, the first starting again once both have gone up under the greeting.
    void thanksWindow()
    {
        AppFixture app;
        signIn(app);
        app.mainWindow->findChild<QAction *>(u"N_thanks"_s)->trigger();
        TForm7 *thanks = app.mainWindow->thanksWindow();
        QVERIFY(thanks && thanks->isVisible());
        QCOMPARE(thanks->windowTitle(), u"Благодарности"_s);
        QCOMPARE(text(thanks, "sLabel_hello"), u"В первую очередь благодарим вас, Вера!\n\nСпасибо, что изучаете "
                                               "санскрит, выбрав программу «Самвидра»! "_s);
        QCOMPARE(thanks->grab().toImage().pixelColor(2, 2), QColor(230, 225, 208));
        auto *timer = thanks->findChild<QTimer *>(u"Timer1"_s);
        QVERIFY(timer->isActive());
        QCOMPARE(timer->interval(), 60);

        QLabel *first = thanks->firstList();
        QLabel *second = thanks->secondList();
        QCOMPARE(first->y(), TForm7::RestartTop);
        thanks->Timer1Timer();
        QCOMPARE(first->y(), TForm7::RestartTop - 1);
        QCOMPARE(second->y(), first->y() + first->height());
        const int end = thanks->greetingPanel()->height() - first->height() - second->height();
        int ticks = 1;
        while (first->y() > end + 1 && ticks < 100000) {
            thanks->Timer1Timer();
            ++ticks;
        }
        QCOMPARE(first->y(), end + 1);
        thanks->Timer1Timer();
        QCOMPARE(first->y(), TForm7::RestartTop);
        QCOMPARE(second->y(), TForm7::RestartTop + first->height());

        QTest::keyClick(thanks, Qt::Key_Escape);
        QVERIFY(!thanks->isVisible());
        QVERIFY(!timer->isActive());
        app.mainWindow->findChild<QAction *>(u"N_thanks"_s)->trigger();
        QVERIFY(timer->isActive());
        thanks->findChild<QPushButton *>(u"sBitBtn_close"_s)->click();
        QVERIFY(!timer->isActive());
    }

    // Each window counts the seconds in which it is shown and active, as its usage counter.
    void eachWindowCountsItsActiveSeconds_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<int>("counter");
        QTest::newRow("about, f12") << u"N_about_program"_s << 11;
        QTest::newRow("dedication, f13") << u"N_dedication"_s << 12;
        QTest::newRow("thanks, f14") << u"N_thanks"_s << 13;
        QTest::newRow("feedback, f15") << u"N_contact"_s << 14;
        QTest::newRow("closing window, f17") << u"N_exit"_s << 16;
    }

    void eachWindowCountsItsActiveSeconds()
    {
        QFETCH(QString, item);
        QFETCH(int, counter);
        AppFixture app;
        signIn(app);
        UsageCounters = {};
        app.mainWindow->findChild<QAction *>(item)->trigger();
        QWidget *window = item == u"N_about_program"_s ? static_cast<QWidget *>(app.mainWindow->aboutWindow())
                        : item == u"N_dedication"_s    ? static_cast<QWidget *>(app.mainWindow->dedicationWindow())
                        : item == u"N_thanks"_s        ? static_cast<QWidget *>(app.mainWindow->thanksWindow())
                        : item == u"N_contact"_s       ? static_cast<QWidget *>(app.mainWindow->feedbackWindow())
                                                       : static_cast<QWidget *>(app.closingWindow.get());
        QVERIFY(window->isVisible());
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        app.mainWindow->TimerMetrikaTimer();
        app.mainWindow->TimerMetrikaTimer();
        QCOMPARE(UsageCounters[counter], 2);
        window->hide();
        app.mainWindow->TimerMetrikaTimer();
        QCOMPARE(UsageCounters[counter], 2);
    }

    // "Пожертвовать" in the menu and the closing window, and the dictionary's "Помочь проекту", open
    // the donations page and note the donation once for the report.
    void donationFromItsThreePlaces_data()
    {
        QTest::addColumn<QString>("place");
        QTest::newRow("menu") << u"N_donate"_s;
        QTest::newRow("dictionary") << u"sBitBtn_slovar_help"_s;
        QTest::newRow("closing window") << u"sLabel_donate"_s;
    }

    void donationFromItsThreePlaces()
    {
        QFETCH(QString, place);
        AppFixture app;
        signIn(app);
        opened.clear();
        SetPageOpener(notePage);
        for (int i = 0; i < 2; ++i) {
            if (auto *item = app.mainWindow->findChild<QAction *>(place))
                item->trigger();
            else if (auto *button = app.mainWindow->findChild<QAbstractButton *>(place))
                button->click();
            else
                app.closingWindow->findChild<QAbstractButton *>(place)->click();
        }
        QCOMPARE(opened, (QList<QUrl>{SiteAddresses::DonationsPageFromClosing(), SiteAddresses::DonationsPageFromClosing()}));
        QCOMPARE(UsageActionCodes, u"0001,"_s);
    }

    void takingPartOpensItsPage()
    {
        AppFixture app;
        signIn(app);
        opened.clear();
        SetPageOpener(notePage);
        app.closingWindow->findChild<QAbstractButton *>(u"sLabel_take_part"_s)->click();
        QCOMPARE(opened, QList<QUrl>{SiteAddresses::FollowPageFromClosing()});
        QVERIFY(UsageActionCodes.isEmpty());
    }
};

QTEST_MAIN(TestSmallWindows)
#include "tst_small_windows.moc"
