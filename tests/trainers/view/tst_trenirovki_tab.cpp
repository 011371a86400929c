/*
 * Checks the trainers tab of the main window: the cards a new learner sees, ranks and captions
 * after recorded answers, the category filter, moving between description and game pages and their
 * mirrors, a guide's cloud colours, the authors' card and the time counters. initTestCase
 * registers FieldPage as trainer 3's game page once for all tests. Before each test, init builds a
 * new fixture, signs a learner in and shows the tab. The pages are reached through helpers that
 * look the widgets up by object name each time.
 */
#include "store/record_access.h"
#include "trainers/framework/trainer_list.h"
#include "trainers/framework/view/base_trenajori.h"
#include "trainers/framework/view/trainer_pages.h"
#include "trainers/framework/view/trenirovki_tab.h"
#include "shell/view/speech_cloud.h"

#include "app/app_fixture.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTest>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// A game page for trainer 3 of the test's own: a field whose text shows whether the page is kept.
class FieldPage : public TBaseTrenajori
{
public:
    // Built for trainer 3, with a guide cloud, the experience bar and a named answer field, so the
    // tests can find each by name.
    explicit FieldPage(QWidget *parent)
        : TBaseTrenajori(3, parent)
    {
        auto *layout = new QVBoxLayout(this);
        field = new QLineEdit(this);
        field->setObjectName(u"sEdit_t3_answer"_s);
        layout->addWidget(makeCloud(u"sLabel_oblako_samvidra"_s, u"sImage_oblako_samvidra"_s, SpeechCloud::TailLeft));
        layout->addWidget(makeExperienceBar());
        layout->addWidget(field);
        setFixedWidth(600);
    }
    void startSteps() override
    {
        // starts counts calls to startSteps, so a test can tell that the page was started again.
        // proc_t_progressbar is then called for trainer 3.
        ++starts;
        proc_t_progressbar(3);
    }
    // The text typed here is the mark that the same page object is kept between visits.
    QLineEdit *field;
    int starts = 0;
};

void signIn(AppFixture &app, const QString &name)
{
    app.openWindows();
    auto *field = app.in<QLineEdit>(app.login.get(), "sEdit_UsrName");
    // If the name field is hidden, the login window is showing something else, and "new profile"
    // is clicked first to bring the field up.
    if (!field->isVisible())
        QTest::mouseClick(app.in<QPushButton>(app.login.get(), "sButton_new_profile"), Qt::LeftButton);
    TypeText(field, name);
    QTest::keyClick(field, Qt::Key_Return);
}

void answer(int trainer, int times, const QVariant &matter = u"क"_s)
{
    for (int i = 0; i < times; ++i)
        TrainersStat->Stat(trainer, MakeStatValues(matter, u"ka"_s, u"क"_s, QVariant(), 0, true));
}

} // namespace

class TestTrenirovkiTab : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<AppFixture> app;
    TTrenirovkiTab *tab() { return app->mainWindow->findChild<TTrenirovkiTab *>(); }
    QPushButton *button(const QString &name) { return tab()->findChild<QPushButton *>(name); }
    QString rank(int trainer) { return tab()->findChild<QLabel *>(u"sLabel_t%1_rang"_s.arg(trainer))->text(); }
    // Index 1 of the main window's pages is the trainers tab.
    void showTab() { app->mainWindow->pages()->setCurrentIndex(1); }
    bool visible(const QString &name) { return tab()->findChild<QWidget *>(name)->isVisible(); }

private slots:
    void initTestCase()
    {
        TrainerPages::RegisterGamePage(3, [](QWidget *parent) { return new FieldPage(parent); });
    }

    void init()
    {
        app = std::make_unique<AppFixture>();
        signIn(*app, u"Вера"_s);
        showTab();
    }

    void cleanup() { app.reset(); }

    // A new learner: the eleven cards in their order, levels of the active trainers, "∞" of the
    // passive ones, settings only on 1 and 2, and the authors' card.
    void newLearnerSeesTheCards()
    {
        QPoint previous(-1, -1);
        for (int n = 1; n <= 11; ++n) {
            QWidget *card = tab()->findChild<QWidget *>(u"sPanel_t%1_card"_s.arg(n));
            QVERIFY2(card && card->isVisible(), qPrintable(QString::number(n)));
            // Reading order: each card lies lower than the previous one, or on the same row and
            // further right.
            QVERIFY(card->pos().y() > previous.y() || (card->pos().y() == previous.y() && card->pos().x() > previous.x()));
            previous = card->pos();
            QCOMPARE(button(u"sBitBtn_t%1_start"_s.arg(n))->text(), u"Начать"_s);
            const bool passive = n == 4 || n == 6 || n == 10;
            if (passive) {
                // Trainers 4, 6 and 10 have no rank label, and their statistics button is
                // disabled.
                QVERIFY(!tab()->findChild<QLabel *>(u"sLabel_t%1_rang"_s.arg(n)));
                QVERIFY(!button(u"sBitBtn_t%1_stats"_s.arg(n))->isEnabled());
            } else {
                QCOMPARE(rank(n), u"Уровень 1"_s);
            }
            // Only trainers 1 and 2 have settings pages.
            QCOMPARE(button(u"sBitBtn_t%1_settings"_s.arg(n))->isEnabled(), n <= 2);
            QVERIFY(button(u"sBitBtn_t%1_info"_s.arg(n))->isEnabled());
        }
        // The authors' card gauge reads "11 / 108 тренажёров".
        QCOMPARE(tab()->findChild<QProgressBar *>(u"sGauge_t_authors"_s)->text(), u"11 / 108 тренажёров"_s);
    }

    // Answer records move the cards, trainer 11's without a matter too; each learner has their own.
    void answersMoveTheCards()
    {
        // 16 answers reach level 2 and 15 stay at level 1, matching the "0 / 16 опыта" bar a new
        // learner sees.
        answer(7, 16);
        answer(11, 16, QVariant());
        answer(5, 15);
        app->mainWindow->pages()->setCurrentIndex(0);
        // Switching to page 0 and back makes the tab read the counts again.
        showTab(); // the tab reloads the counts when shown
        QCOMPARE(rank(7), u"Уровень 2"_s);
        QCOMPARE(rank(11), u"Уровень 2"_s);
        QCOMPARE(rank(5), u"Уровень 1"_s);
        QCOMPARE(button(u"sBitBtn_t7_start"_s)->text(), u"Продолжить"_s);
        QCOMPARE(button(u"sBitBtn_t11_start"_s)->text(), u"Продолжить"_s);
        // The longer caption stands whole beside the card's small buttons.
        QPushButton *start = button(u"sBitBtn_t7_start"_s);
        // The check compares the button's width with its size hint and prints both on failure.
        QVERIFY2(start->width() >= start->sizeHint().width(),
                 qPrintable(u"%1 < %2"_s.arg(start->width()).arg(start->sizeHint().width())));

        app->openWindows();
        QTest::mouseClick(app->in<QPushButton>(app->login.get(), "sButton_new_profile"), Qt::LeftButton);
        // A second learner signs in; their cards start fresh, so the answers above belong only to
        // the first learner.
        signIn(*app, u"Лев"_s);
        showTab();
        QCOMPARE(rank(7), u"Уровень 1"_s);
        QCOMPARE(button(u"sBitBtn_t7_start"_s)->text(), u"Начать"_s);
    }

    void filterByCategory()
    {
        auto *menu = tab()->findChild<QMenu *>(u"PopupMenu_trenajori_sort"_s);
        // The chosen category hides cards 1, 2, 4 and 9 and shows 10, 11, 3 and 5. The menu is
        // hidden after each trigger.
        menu->findChild<QAction *>(u"popup_trenajori_sort_alfavit"_s)->trigger();
        menu->hide();
        for (int n : {1, 2, 4, 9})
            QVERIFY(!visible(u"sPanel_t%1_card"_s.arg(n)));
        for (int n : {10, 11, 3, 5})
            QVERIFY(visible(u"sPanel_t%1_card"_s.arg(n)));
        QAction *all = menu->findChild<QAction *>(u"popup_trenajori_sort_vse"_s);
        QVERIFY(!all->isChecked());
        all->trigger(); // every category, and so every card
        menu->hide();
        for (int n = 1; n <= 11; ++n)
            QVERIFY(visible(u"sPanel_t%1_card"_s.arg(n)));
        // A second trigger of "all" clears every category and hides every trainer card, yet the
        // authors' card stays visible.
        all->trigger();
        menu->hide();
        for (int n = 1; n <= 11; ++n)
            QVERIFY(!visible(u"sPanel_t%1_card"_s.arg(n)));
        QVERIFY(visible(u"sPanel_t_authors_card"_s));
    }

    // A description page and back; the mirrors open the active trainer's other pages; a page keeps
    // what was typed into it between visits.
    void pagesBackAndMirrors()
    {
        QTest::mouseClick(button(u"sBitBtn_t7_info"_s), Qt::LeftButton);
        QVERIFY(!visible(u"sScrollBox_trenajori"_s));
        QVERIFY(visible(u"sBitBtn_t_back"_s));
        QVERIFY(visible(u"TFrame_t7_about"_s));
        QVERIFY(visible(u"sPanel_t_4_buttons"_s));
        // On a description page, the mirrors for the same page kind (info and settings) are
        // disabled.
        QVERIFY(!button(u"sBitBtn_t_all_info"_s)->isEnabled());
        QVERIFY(!button(u"sBitBtn_t_all_settings"_s)->isEnabled());
        QTest::mouseClick(button(u"sBitBtn_t_back"_s), Qt::LeftButton);
        QVERIFY(visible(u"sScrollBox_trenajori"_s));
        QVERIFY(!visible(u"sBitBtn_t_back"_s));
        QVERIFY(!visible(u"sPanel_t_4_buttons"_s));

        QTest::mouseClick(button(u"sBitBtn_t3_start"_s), Qt::LeftButton);
        auto *page = tab()->findChild<FieldPage *>();
        QVERIFY(page && page->isVisible());
        QCOMPARE(page->starts, 1);
        // While the game page shows, its own mirror, the start mirror, is hidden.
        QVERIFY(!visible(u"sBitBtn_t_all_start"_s));
        QCOMPARE(tab()->findChild<QLabel *>(u"sLabel_progress"_s)->text(), u"Уровень 1 (Искатель знаний)"_s);
        QCOMPARE(tab()->findChild<QProgressBar *>(u"sGauge_progress"_s)->text(), u"0 / 16 опыта"_s);
        page->field->setText(u"кама"_s);
        // Opens trainer 3's description, since trainer 3 is the active trainer, and hides the game
        // page.
        QTest::mouseClick(button(u"sBitBtn_t_all_info"_s), Qt::LeftButton); // the mirror
        QVERIFY(visible(u"TFrame_t3_about"_s));
        QVERIFY(!page->isVisible());
        QVERIFY(visible(u"sBitBtn_t_all_start"_s));
        QTest::mouseClick(button(u"sBitBtn_t_all_start"_s), Qt::LeftButton);
        QVERIFY(page->isVisible());
        // Starting again calls startSteps a second time but reuses the page: the typed text
        // survives, and only one FieldPage exists.
        QCOMPARE(page->starts, 2);
        QCOMPARE(page->field->text(), u"кама"_s); // the same page, kept
        QCOMPARE(tab()->findChildren<FieldPage *>().size(), 1);
    }

    // A guide character's cloud speaks in the colours the program's tables give as BGR values: a
    // wrong answer is red, a right one green; an empty text hides the cloud.
    void cloudsSpeakInTheirColours()
    {
        QTest::mouseClick(button(u"sBitBtn_t3_start"_s), Qt::LeftButton);
        auto *page = tab()->findChild<FieldPage *>();
        auto *label = page->findChild<QLabel *>(u"sLabel_oblako_samvidra"_s);
        QWidget *cloud = page->findChild<QWidget *>(u"sImage_oblako_samvidra"_s);
        // 255 as BGR is 0x0000FF, which is red (255, 0, 0). The second argument makes the text
        // bold.
        page->pers_samvidra(u"Неверно"_s, true, 255);
        QVERIFY(cloud->isVisible());
        QCOMPARE(label->text(), u"Неверно"_s);
        QCOMPARE(label->palette().color(QPalette::WindowText), QColor(255, 0, 0));
        QVERIFY(label->font().bold());
        // 32768 as BGR is 0x008000, which is green (0, 128, 0), and not bold.
        page->pers_samvidra(u"Верно!"_s, false, 32768);
        QCOMPARE(label->palette().color(QPalette::WindowText), QColor(0, 128, 0));
        QVERIFY(!label->font().bold());
        // An empty text hides the cloud.
        page->pers_samvidra(QString(), false, 0);
        QVERIFY(!cloud->isVisible());
    }

    // The authors' card opens the authors' page in the lesson browser, in the courses' tab.
    void authorsCardOpensTheAuthorsPage()
    {
        QTest::mouseClick(button(u"sBitBtn_add_t"_s), Qt::LeftButton);
        // The click switches the main window to page 0 and opens the lesson browser on the
        // authors' page.
        QCOMPARE(app->mainWindow->pages()->currentIndex(), 0);
        QCOMPARE(app->lessonBrowser->windowTitle(), u"Создать свой тренажёр"_s);
        QCOMPARE(app->lessonBrowser->findChild<QLabel *>(u"sLabel_Kursi_Title"_s)->text(), u"Создать свой тренажёр"_s);
    }

    // The pages count their seconds only while the learner looks at them.
    void timeCountersCountOnlyWhenLookedAt()
    {
        QTest::mouseClick(button(u"sBitBtn_t3_start"_s), Qt::LeftButton);
        auto *page = tab()->findChild<FieldPage *>();
        app->mainWindow->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(app->mainWindow.get()));
        const int before = Trenajori()[3].time_duration;
        page->TimerMetrikaTimer();
        QCOMPARE(Trenajori()[3].time_duration, before + 1);
        // Index 3 is another tab, so the game page is not looked at and its tick adds nothing.
        app->mainWindow->pages()->setCurrentIndex(3); // another tab
        page->TimerMetrikaTimer();
        QCOMPARE(Trenajori()[3].time_duration, before + 1);
        showTab();
        // Index 8 is f09, the seconds spent on the cards themselves.
        const int cardsSeconds = UsageCounters[8];
        app->mainWindow->TimerMetrikaTimer(); // a page shows, not the cards: f09 stays
        QCOMPARE(UsageCounters[8], cardsSeconds);
        // Back hides the page and shows the cards again, so the page stops counting and f09 counts
        // on the next main-window tick.
        QTest::mouseClick(button(u"sBitBtn_t_back"_s), Qt::LeftButton); // the page is hidden
        page->TimerMetrikaTimer();
        QCOMPARE(Trenajori()[3].time_duration, before + 1);
        app->mainWindow->TimerMetrikaTimer();
        QCOMPARE(UsageCounters[8], cardsSeconds + 1);
    }
};

QTEST_MAIN(TestTrenirovkiTab)
#include "tst_trenirovki_tab.moc"
