/*
 * Drives the main window after sign-in: the order of its tabs, what closing and logging out store,
 * menu items that open web pages, wheel scrolling of the card boxes, and items not yet available.
 * Each test builds its own AppFixture, and most sign in through signIn first. Page-opening items
 * are checked by pointing SetPageOpener at notePage, which appends to the shared opened list, then
 * resetting the opener. Settings are read back through UsersSettings to check what was saved.
 */
#include "online/page_opener.h"
#include "online/site_addresses.h"
#include "store/record_access.h"

#include "app_fixture.h"

#include <QAction>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QMenuBar>
#include <QWheelEvent>
#include <QSqlQuery>
#include <QScopeGuard>
#include <QTabWidget>
#include <QTcpServer>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Cleared by webPageItemsOpenTheirPages before each row, since it persists across tests.
QList<QUrl> opened;

bool notePage(const QUrl &url)
{
    opened.append(url);
    return true;
}

// Reads a setting under an empty second key and returns it as text, so a stored 5 compares as "5".
QString setting(const QString &key)
{
    return UsersSettings->Get(key, {}).toString();
}

void signIn(AppFixture &app)
{
    app.openWindows();
    auto *name = app.login->findChild<QLineEdit *>(u"sEdit_UsrName"_s);
    TypeText(name, u"Вера"_s);
    QTest::keyClick(name, Qt::Key_Return);
}

} // namespace

class TestMainWindow : public QObject
{
    Q_OBJECT

private slots:
    void tabsInOrder()
    {
        AppFixture app;
        signIn(app);
        QTabWidget *tabs = app.mainWindow->pages();
        QCOMPARE(tabs->objectName(), u"sPageControlMain"_s);
        QStringList captions;
        for (int i = 0; i < tabs->count(); ++i)
            captions.append(tabs->tabText(i));
        // Captions in display order; after sign-in the first tab, "Курсы", is current.
        QCOMPARE(captions, (QStringList{u"Курсы"_s, u"Тренировки"_s, u"Словарь"_s, u"Инструменты"_s}));
        QCOMPARE(tabs->currentIndex(), 0);
    }

    void closingSavesTheTotalTimeAndTheLeaving()
    {
        // The usage report at the end goes to a loopback port where nothing listens.
        QTcpServer closed;
        // The port is taken and then freed, so the report at closing meets a refused connection
        // instead of a silent wait.
        closed.listen(QHostAddress::LocalHost, 0);
        const quint16 port = closed.serverPort();
        closed.close();
        qputenv("SAMVIDRA_SITE", u"http://127.0.0.1:%1/"_s.arg(port).toUtf8());
        // Removes the site address when the test leaves, even after a failed check.
        const auto unset = qScopeGuard([] { qunsetenv("SAMVIDRA_SITE"); });
        AppFixture app;
        signIn(app);
        QCOMPARE(TotalTimeCounter, 0);
        // Each call counts one tick of total time, so five calls store "5" under
        // var_obshee_vremya.
        for (int i = 0; i < 5; ++i)
            app.mainWindow->TimerObsheeVremyaTimer();
        app.mainWindow->close();
        QVERIFY(!app.mainWindow->isVisible());
        // Closing the main window hides it and shows the closing window; the program ends only
        // after that window is closed.
        QVERIFY(app.closingWindow->isVisible());
        QCOMPARE(app.closingWindow->windowTitle(), u"Обращение автора"_s);
        QCOMPARE(setting(u"var_obshee_vremya"_s), u"5"_s);

        app.closingWindow->close();
        // The leaving time stored is the sign-in time, formatted as yyyy-MM-dd hh:mm:ss.
        QCOMPARE(setting(u"time_exit"_s), SignInTime.toString(u"yyyy-MM-dd hh:mm:ss"_s));
        QTRY_COMPARE(AppFixture::programEnds, 1);
    }

    void totalTimeResumesAtTheNextStay()
    {
        AppFixture app;
        signIn(app);
        // A stored total of 120 is picked up when entering the program, so counting continues from
        // there.
        UsersSettings->Put(u"var_obshee_vremya"_s, {}, 120);
        app.mainWindow->enterProgram();
        QCOMPARE(TotalTimeCounter, 120);
    }

    void logoutStartsAFreshCopyWithoutAutomaticSignIn()
    {
        AppFixture app;
        signIn(app);
        QCOMPARE(AppFixture::restarts, 0);
        app.mainWindow->findChild<QAction *>(u"N_logout"_s)->trigger();
        QCOMPARE(AppFixture::restarts, 1);
        QCOMPARE(setting(u"time_exit"_s), SignInTime.toString(u"yyyy-MM-dd hh:mm:ss"_s));
        // After logout no user row keeps auto_enter set, so the fresh copy shows the login window.
        const std::unique_ptr<QSqlQuery> flags = TDBM::GetMyQuery(u"select count(*) from users where auto_enter <> 0"_s, {});
        QVERIFY(flags->next());
        QCOMPARE(flags->value(0).toInt(), 0);
    }

    void webPageItemsOpenTheirPages_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QUrl>("page");
        QTest::newRow("Bhagavatam 10.4") << u"N_book_sb_10.4"_s << SiteAddresses::BhagavatamVolumePage(u"10.4"_s);
        QTest::newRow("Gita") << u"N_book_bg"_s << SiteAddresses::PublisherBookPage(u"bg"_s);
        QTest::newRow("series book 10") << u"N_book_bs_10"_s << SiteAddresses::BibliothecaSanscriticaPage(10);
        QTest::newRow("catalogue") << u"N_catalog"_s << SiteAddresses::CatalogPage();
        QTest::newRow("terms") << u"N_terms_table"_s << SiteAddresses::TermsTablePage();
        QTest::newRow("reviews") << u"N_reviews"_s << SiteAddresses::ReviewsPage();
        QTest::newRow("follow") << u"N_follow"_s << SiteAddresses::FollowPage();
        QTest::newRow("donate") << u"N_donate"_s << SiteAddresses::DonationsPageFromClosing();
    }

    void webPageItemsOpenTheirPages()
    {
        QFETCH(QString, item);
        QFETCH(QUrl, page);
        AppFixture app;
        app.openWindows();
        opened.clear();
        SetPageOpener(notePage);
        QAction *action = app.mainWindow->findChild<QAction *>(item);
        QVERIFY(action);
        QVERIFY(action->isEnabled());
        action->trigger();
        // The opener is reset before the comparison, so a failed check cannot leave it installed.
        SetPageOpener(nullptr);
        QCOMPARE(opened, QList<QUrl>{page});
    }

    // Each notch of the wheel moves the card boxes 13 pixels, and a wheel anywhere in the window
    // goes to the box of the tab shown.
    void wheelScrollsTheCards()
    {
        AppFixture app;
        signIn(app);
        auto *box = app.mainWindow->findChild<QScrollArea *>(u"sScrollBox_kursi"_s);
        QVERIFY(box);
        // A content height of 3000 makes the box scrollable, so a notch can move it.
        box->widget()->setMinimumHeight(3000);
        QApplication::processEvents();
        // An angle delta of -120 is one notch downward, which must move the scroll bar from 0 to
        // 13.
        QWheelEvent notch(QPointF(10, 10), box->mapToGlobal(QPointF(10, 10)), QPoint(), QPoint(0, -120),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(box->viewport(), &notch);
        QCOMPARE(box->verticalScrollBar()->value(), 13);

        QWidget *menu = app.mainWindow->menuBar();
        menu->setFocus();
        QWheelEvent elsewhere(QPointF(5, 5), menu->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, -120),
                              Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(menu, &elsewhere);
        // A wheel over the menu bar moves focus to the card box of the shown tab.
        QCOMPARE(QApplication::focusWidget(), box);
    }

    void itemsOfWindowsStillToComeAreDisabled()
    {
        AppFixture app;
        app.openWindows();
        // Items whose windows are not made yet are shown but disabled.
        for (const char *name : {"N_achievements"}) {
            QAction *action = app.mainWindow->findChild<QAction *>(QString::fromLatin1(name));
            QVERIFY2(action && action->isVisible() && !action->isEnabled(), name);
        }
        QAction *sb = app.mainWindow->findChild<QAction *>(u"N_book_sb_12"_s);
        QCOMPARE(sb->text(), u"12 «Век деградации»"_s);
    }
};

QTEST_MAIN(TestMainWindow)
#include "tst_main_window.moc"
