/*
 * Drives the trainer statistics page and the "Мой прогресс" window through their widgets, and
 * checks the figures they show against the fixed statistics profile. Before each test, init pins
 * the clock to the profile's day at noon, opens the windows, signs a learner in, creates a second
 * user and writes the profile for both. After each test, cleanup drops the fixture and resets the
 * clock and the page opener. Widgets are reached by object name through find, and helpers turn
 * pies and lists into text. That text is compared with literals and with what the command-line
 * statistics program prints, which stats runs on the same data folder.
 */
#include "online/page_opener.h"
#include "online/site_addresses.h"
#include "shell/clock.h"
#include "shell/program_values.h"
#include "store/record_access.h"
#include "trainers/framework/statistics.h"
#include "trainers/framework/trainer_catalogue.h"
#include "trainers/framework/trainer_list.h"
#include "trainers/framework/view/base_stats.h"
#include "trainers/framework/view/figure_list.h"
#include "trainers/framework/view/moy_progress.h"
#include "trainers/framework/view/radio_group.h"
#include "trainers/framework/view/stat_charts.h"
#include "trainers/framework/view/trainer_pages.h"
#include "trainers/framework/view/trenirovki_tab.h"

#include "app/app_fixture.h"
#include "support/statistics_profile.h"

#include <QAction>
#include <QCategoryAxis>
#include <QCheckBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QPieSeries>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

// URLs handed to notePage. The list is global, so it lives across tests and
// achievementsAndFeedback clears it before installing notePage.
QList<QUrl> opened;

// Page opener for achievementsAndFeedback: it records the URL instead of opening it and reports
// success.
bool notePage(const QUrl &url)
{
    opened.append(url);
    return true;
}

// Lets expected rows use the catalogue's caption for a trainer number instead of repeating the
// caption text.
QString name(int trainer)
{
    return TrainerCatalogue::Of(trainer).name;
}

// A pie as the learner reads it: each slice's mark and size, and the legend.
QString pieText(const PieChart *pie)
{
    QStringList slices;
    for (const QPieSlice *slice : pie->series()->slices())
        slices.append(u"%1 %2"_s.arg(slice->label()).arg(slice->value()));
    // Slice pairs come first and the legend follows after " | ". For example, slices "77%"/10 and
    // "23%"/3 give "77% 10, 23% 3 | Правильные: 10, Ошибки: 3".
    return slices.join(u", "_s) + u" | "_s + pie->legendTexts().join(u", "_s);
}

// Joins every column of one row with '|', taking the column count from the figures model. A
// journal row gives, for example, "1|15.05.2024 09:00:00|राम|rāma|Да".
QString rowText(const FigureList *list, int row)
{
    QStringList cells;
    for (int column = 0; column < list->figures()->columnCount(); ++column)
        cells.append(list->cellText(row, column));
    return cells.join(u'|');
}

// The lines of samvidra-stats's output under a heading, up to the next empty line.
QStringList section(const QString &out, const QString &heading)
{
    QStringList found;
    bool inside = false;
    for (const QString &line : out.split(u'\n')) {
        if (inside && line.isEmpty())
            break;
        if (inside)
            found.append(line);
        // Set after the two checks, so the heading line itself is never collected. If the heading
        // is absent, the result is empty.
        inside = inside || line.startsWith(heading);
    }
    return found;
}

// A pie as samvidra-stats prints it: each slice's name, size and mark.
QStringList pieLines(const PieChart *pie)
{
    QStringList lines;
    const QStringList legend = pie->legendTexts();
    const QList<QPieSlice *> slices = pie->series()->slices();
    for (qsizetype i = 0; i < slices.size(); ++i) {
        const QString name = legend[i].section(u": "_s, 0, 0).remove(QChar(0x25CC));
        // Two-space indent and tab-separated name, size and mark: the line shape that section
        // returns from the program's output.
        lines.append(u"  %1\t%2\t%3"_s.arg(name).arg(slices[i]->value()).arg(slices[i]->label()));
    }
    return lines;
}

bool isBold(QPushButton *button)
{
    // Requires both the "chosen" property and a bold font, so a button that has only one of the
    // two does not count as the chosen one.
    return button->property("chosen").toBool() && button->font().bold();
}

} // namespace

class TestStatisticsPages : public QObject
{
    Q_OBJECT

private:
    // Rebuilt in init and destroyed in cleanup, so every test starts from fresh windows on the
    // same profile.
    std::unique_ptr<AppFixture> app;

    QWidget *main() const { return app->mainWindow.get(); }
    template<typename T = QWidget>
    T *find(QWidget *in, const QString &name) const
    {
        // findChild searches all descendants. A missing name logs a warning before the caller uses
        // the null pointer, so a renamed widget shows up in the log.
        T *found = in->findChild<T *>(name);
        if (!found)
            qWarning("no %s", qPrintable(name));
        return found;
    }
    TBaseStats *page() const { return main()->findChild<TBaseStats *>(); }
    QPushButton *pageButton(const QString &name) const { return find<QPushButton>(page(), name); }
    void click(QPushButton *button) const { QTest::mouseClick(button, Qt::LeftButton); }

    // The statistics of a trainer, opened from its card as the learner does.
    void openStatistics(int trainer)
    {
        app->mainWindow->pages()->setCurrentIndex(MainWindowAccess::TrainingTab);
        // When a trainer page is open, the back button is visible and is clicked first so the
        // cards are shown again; only then is the card's stats button reachable.
        if (QPushButton *back = find<QPushButton>(main(), u"sBitBtn_t_back"_s); back->isVisible())
            click(back);
        click(find<QPushButton>(main(), u"sBitBtn_t%1_stats"_s.arg(trainer)));
    }

    // samvidra-stats on the profile the windows show, while they have it open.
    QString stats(const QStringList &arguments)
    {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Points the program at the fixture's folder, so it reads the same database the windows
        // hold open.
        environment.insert(u"AppData"_s, app->folder.path());
        process.setProcessEnvironment(environment);
        // The learner and the day are fixed to match the signed-in learner and the day pinned by
        // init.
        process.start(QStringLiteral(STATS_PROGRAM), QStringList{u"--learner"_s, u"Вера"_s, u"--today"_s, u"2024-05-15"_s} + arguments);
        // On a 30-second timeout or a non-zero exit, stderr is logged and whatever stdout holds is
        // still returned, so the caller's comparison fails with visible output.
        if (!process.waitForFinished(30000) || process.exitCode() != 0)
            qWarning("samvidra-stats: %s", process.readAllStandardError().constData());
        return QString::fromUtf8(process.readAllStandardOutput());
    }

    void setDays(QWidget *in, const QDate &first, const QDate &last)
    {
        for (const auto &[field, date] : {std::pair{u"sDateEdit_ot"_s, first}, std::pair{u"sDateEdit_do"_s, last}}) {
            auto *edit = find<QDateEdit>(in, field);
            edit->setFocus();
            // Typing starts from the day section, so the eight digits of ddMMyyyy fill day, month
            // and year in order. For example, 20032024 gives 2024-03-20.
            edit->setSelectedSection(QDateTimeEdit::DaySection);
            QTest::keyClicks(edit, date.toString(u"ddMMyyyy"_s));
            QCOMPARE(edit->date(), date);
        }
    }

private slots:
    void init()
    {
        // Set before the fixture is built, so every window created reads the profile's day as
        // today.
        Clock::set(QDateTime(StatisticsProfile::today(), QTime(12, 0)));
        app = std::make_unique<AppFixture>();
        app->openWindows();
        auto *field = app->in<QLineEdit>(app->login.get(), "sEdit_UsrName");
        TypeText(field, u"Вера"_s);
        QTest::keyClick(field, Qt::Key_Return);
        // The profile is written for the signed-in user and for this second user, so the two
        // users' answers sit in the same database.
        const int other = app->module->CreateNewUser(u"Арджуна"_s, 0, false);
        StatisticsProfile::write(TDBM::connection(), TDBM::instance()->LogonUser, other);
    }

    void cleanup()
    {
        app.reset();
        // The clock and the page opener are program-wide, so they are put back for the next test.
        Clock::reset();
        SetPageOpener(nullptr);
    }

    // The cards of the trainers with a game page open the page; a trainer without a game page
    // yet, or without answers of its own (4, 6, 10: 6 has its game page), keeps its button disabled.
    void statisticsButtons()
    {
        app->mainWindow->pages()->setCurrentIndex(MainWindowAccess::TrainingTab);
        // Trainer 6 has a game page, so its disabled button shows the no-answers rule rather than
        // a missing page.
        QVERIFY(TrainerPages::HasGamePage(6));
        for (int trainer = 1; trainer <= 11; ++trainer) {
            const bool answers = trainer != 4 && trainer != 6 && trainer != 10;
            QCOMPARE(find<QPushButton>(main(), u"sBitBtn_t%1_stats"_s.arg(trainer))->isEnabled(),
                     answers && TrainerPages::HasGamePage(trainer));
        }
        openStatistics(2);
        QVERIFY(page()->isVisible());
        QCOMPARE(find<QLabel>(page(), u"sPanel_title"_s)->text(),
                 u"Статистика по тренажёру №2\nС кириллицы и других систем на деванагари"_s);
        // The page's own button for statistics stays disabled while the statistics are shown, and
        // trainer 2 becomes the active trainer.
        QVERIFY(!find<QPushButton>(main(), u"sBitBtn_t_all_stats"_s)->isEnabled());
        QCOMPARE(ActiveTrainerNumber(), 2);
    }

    // Today's answers of trainer 1, as every tab of the page shows them.
    void todayOnEveryTab()
    {
        openStatistics(1);
        QCOMPARE(find<QLabel>(page(), u"sPanel_title"_s)->text(),
                 u"Статистика по тренажёру №1\nС деванагари на кириллицу и другие системы"_s);
        QVERIFY(isBold(pageButton(u"sBitBtn_segodnya"_s)));
        QVERIFY(!isBold(pageButton(u"sBitBtn_vchera"_s)));
        auto *tabs = find<QTabWidget>(page(), u"sPageControl1"_s);
        // Five tabs, the last being the date tab, which stays hidden until "Указать дату" is
        // pressed.
        QCOMPARE(tabs->count(), 5);
        QVERIFY(!tabs->isTabVisible(4));
        QCOMPARE(tabs->tabText(4), u"Указать дату"_s);

        // 10 right and 3 wrong answers: 10/13 shows as 77% and 3/13 as 23%. sPanel3, the empty-day
        // panel, stays hidden.
        QCOMPARE(pieText(find<PieChart>(page(), u"Chart3"_s)), u"77% 10, 23% 3 | Правильные: 10, Ошибки: 3"_s);
        QVERIFY(find<PieChart>(page(), u"Chart3"_s)->isVisible());
        QVERIFY(!find<QWidget>(page(), u"sPanel3"_s)->isVisible());

        tabs->setCurrentIndex(1);
        // The error pie counts wrong answers per letter: 2 of 3 is 67% and 1 of 3 is 33%.
        QCOMPARE(pieText(find<PieChart>(page(), u"Chart1"_s)), u"67% 2, 33% 1 | क: 2, \u25CCृ: 1"_s);

        tabs->setCurrentIndex(2);
        auto *line = find<ScoreLineChart>(page(), u"Chart2"_s);
        const QList<QPointF> points = line->series()->points();
        // One point per answer of the day: x runs from 1 to 13, the same count as the journal
        // rows.
        QCOMPARE(points.size(), 13);
        QCOMPARE(points.first(), QPointF(1, 1));
        QCOMPARE(points.last(), QPointF(13, 7));
        QCOMPARE(line->scoreAxis()->titleText(), u"Правильных ответов"_s);
        QCOMPARE(line->dateAxis()->categoriesLabels().size(), 10);
        // The last date label is the day's last answer, with the date and time split by <br>.
        QCOMPARE(line->dateAxis()->categoriesLabels().last(), u"15.05.2024<br>23:59:59"_s);

        tabs->setCurrentIndex(3);
        auto *journal = find<FigureList>(page(), u"sListView2"_s);
        QCOMPARE(journal->rows(), 13);
        QStringList headers;
        for (int column = 0; column < 5; ++column)
            headers.append(journal->model()->headerData(column, Qt::Horizontal).toString());
        QCOMPARE(headers, (QStringList{u"id"_s, u"Дата и время"_s, u"  Получено"_s, u"  Введённый ответ"_s, u"  Правильно?"_s}));
        QCOMPARE(rowText(journal, 0), u"1|15.05.2024 09:00:00|राम|rāma|Да"_s);
        // The last answer has an empty typed answer and counts as wrong.
        QCOMPARE(rowText(journal, 12), u"13|15.05.2024 23:59:59|गुरु||Нет"_s);
        QVERIFY(journal->alternatingRowColors());
    }

    // Each period button shows its period's answers and becomes the bold one; a period with only
    // right answers shows the pie, a period without any shows Марката, the pie unchanged behind her.
    void periodButtons_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("pie");
        QTest::addColumn<int>("journal");
        // For every row, the journal count equals right plus wrong. For example, the week has 11 +
        // 4 = 15 and all days have 15 + 24 = 39.
        QTest::newRow("Вчера: right answers only") << u"sBitBtn_vchera"_s << u"100% 1, 0% 0 | Правильные: 1, Ошибки: 0"_s << 1;
        QTest::newRow("Неделя") << u"sBitBtn_nedelya"_s << u"73% 11, 27% 4 | Правильные: 11, Ошибки: 4"_s << 15;
        QTest::newRow("Месяц") << u"sBitBtn_mesyac"_s << u"71% 12, 29% 5 | Правильные: 12, Ошибки: 5"_s << 17;
        QTest::newRow("Квартал") << u"sBitBtn_kvartal"_s << u"72% 13, 28% 5 | Правильные: 13, Ошибки: 5"_s << 18;
        QTest::newRow("Год") << u"sBitBtn_god"_s << u"38% 14, 62% 23 | Правильные: 14, Ошибки: 23"_s << 37;
        QTest::newRow("Все дни") << u"sBitBtn_all_days"_s << u"38% 15, 62% 24 | Правильные: 15, Ошибки: 24"_s << 39;
    }

    void periodButtons()
    {
        QFETCH(QString, button);
        QFETCH(QString, pie);
        QFETCH(int, journal);
        openStatistics(1);
        click(pageButton(button));
        QCOMPARE(pieText(find<PieChart>(page(), u"Chart3"_s)), pie);
        QCOMPARE(find<FigureList>(page(), u"sListView2"_s)->rows(), journal);
        // The score line has one point per journal row, so its count is checked against the same
        // number.
        QCOMPARE(find<ScoreLineChart>(page(), u"Chart2"_s)->series()->count(), journal);
        QVERIFY(find<PieChart>(page(), u"Chart3"_s)->isVisible());
        QVERIFY(isBold(pageButton(button)));
        QVERIFY(!isBold(pageButton(u"sBitBtn_segodnya"_s)));

        // Each opening from the card starts on today.
        openStatistics(1);
        QVERIFY(isBold(pageButton(u"sBitBtn_segodnya"_s)));
        QCOMPARE(find<FigureList>(page(), u"sListView2"_s)->rows(), 13);
    }

    // "Указать дату" shows its tab; "Применить" shows the days given. The error options re-run the
    // days given: five letters, "Остальные" in light grey, then ten.
    void daysGivenAndTheErrorOptions()
    {
        openStatistics(1);
        auto *tabs = find<QTabWidget>(page(), u"sPageControl1"_s);
        click(pageButton(u"sBitBtn_change_date"_s));
        QVERIFY(tabs->isTabVisible(4));
        QCOMPARE(tabs->currentIndex(), 4);
        QVERIFY(isBold(pageButton(u"sBitBtn_segodnya"_s))); // nothing is shown anew yet
        // A single day: the first and the last date are both set to 2024-03-20.
        setDays(page(), QDate(2024, 3, 20), QDate(2024, 3, 20));
        // sBitBtn1 applies the dates. It hides the date tab again and makes the date button the
        // chosen one.
        click(pageButton(u"sBitBtn1"_s));
        QVERIFY(!tabs->isTabVisible(4));
        QVERIFY(isBold(pageButton(u"sBitBtn_change_date"_s)));
        QCOMPARE(find<FigureList>(page(), u"sListView2"_s)->rows(), 18);

        tabs->setCurrentIndex(1);
        auto *errors = find<PieChart>(page(), u"Chart1"_s);
        // Five letters with their wrong-answer counts, largest first.
        QCOMPARE(errors->legendTexts(), (QStringList{u"घ: 12"_s, u"च: 10"_s, u"ङ: 9"_s, u"ट: 1"_s, u"ञ: 1"_s}));
        QTest::mouseClick(find<QCheckBox>(page(), u"sCheckBox1"_s), Qt::LeftButton);
        QCOMPARE(errors->legendTexts().size(), 6);
        // With the checkbox on, the letters beyond the shown ones are summed into a sixth
        // "Остальные" slice, 3 here, drawn in colour (243, 241, 237).
        QCOMPARE(errors->legendTexts().last(), u"Остальные: 3"_s);
        QCOMPARE(errors->series()->slices().last()->color(), QColor(243, 241, 237));
        // The option changes only the error pie; the journal stays at 18 rows.
        QCOMPARE(find<FigureList>(page(), u"sListView2"_s)->rows(), 18);
        // With the first radio option, this day's pie has eight legend entries, and the date
        // button stays the chosen one.
        find<QRadioButton>(page(), u"sRadioGroup1_1"_s)->click();
        QCOMPARE(errors->legendTexts().size(), 8);
        QVERIFY(isBold(pageButton(u"sBitBtn_change_date"_s)));

        // A day without answers: Марката speaks where the pie was, which keeps its slices.
        click(pageButton(u"sBitBtn_change_date"_s));
        QVERIFY(!find<QWidget>(page(), u"sPanel3"_s)->isVisible());
        // 2024-05-13 has no answers in the profile.
        setDays(page(), QDate(2024, 5, 13), QDate(2024, 5, 13));
        click(pageButton(u"sBitBtn1"_s));
        tabs->setCurrentIndex(0);
        QVERIFY(find<QWidget>(page(), u"sPanel3"_s)->isVisible());
        QVERIFY(!find<PieChart>(page(), u"Chart3"_s)->isVisible());
        QCOMPARE(find<QLabel>(page(), u"sLabel_oblako_markata"_s)->text(),
                 u"Данных нет, пройдите хотябы несколько этапов в тренажёре, чтобы мы могли подготовить для вас "
                 "статистику или выберите другую дату."_s);
        // The hidden pie still shows the previous day: 1 right and 17 wrong, the 18 rows seen
        // above. The journal, the score line and the error pie are emptied.
        QCOMPARE(pieText(find<PieChart>(page(), u"Chart3"_s)), u"6% 1, 94% 17 | Правильные: 1, Ошибки: 17"_s);
        QCOMPARE(find<FigureList>(page(), u"sListView2"_s)->rows(), 0);
        QCOMPARE(find<ScoreLineChart>(page(), u"Chart2"_s)->series()->count(), 0);
        QCOMPARE(find<PieChart>(page(), u"Chart1"_s)->series()->count(), 0);
    }

    // The page counts the seconds the learner looks at it.
    void timeOnThePage()
    {
        openStatistics(1);
        // The counter counts only while the main window is active, so the test waits for
        // activation before calling the timer slot by hand.
        app->mainWindow->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(app->mainWindow.get()));
        const int before = Trenajori()[1].stats_time_duration;
        page()->TimerMetrikaTimer();
        QCOMPARE(Trenajori()[1].stats_time_duration, before + 1);
        // With another tab of the main window current, the page is not being looked at, so a
        // further tick leaves the count unchanged.
        app->mainWindow->pages()->setCurrentIndex(MainWindowAccess::CoursesTab);
        page()->TimerMetrikaTimer();
        QCOMPARE(Trenajori()[1].stats_time_duration, before + 1);
    }

    // "Общая статистика", from the menu: the 22 rows of all time, read again each time the tab shows.
    void allTimeFromTheMenu()
    {
        // 90061 seconds is 86400 + 3600 + 60 + 1, which row 21 shows as one day, one hour, one
        // minute and one second.
        TotalTimeCounter = 90061;
        QAction *item = main()->findChild<QAction *>(u"N_total_stat"_s);
        QVERIFY(item->isEnabled());
        // The achievements menu item is disabled while the total statistics item is enabled.
        QVERIFY(!main()->findChild<QAction *>(u"N_achievements"_s)->isEnabled());
        item->trigger();
        TfMoyProgress *progress = app->progress.get();
        QVERIFY(progress->isVisible());
        QCOMPARE(progress->windowTitle(), u"Мой прогресс"_s);
        QCOMPARE(progress->tabs()->currentIndex(), int(TfMoyProgress::AllTimeTab));
        auto *list = find<FigureList>(progress, u"sListView1"_s);
        const QList<Statistics::AllTimeRow> rows =
            Statistics::ReadAllTimeRows({TDBM::connection(), TDBM::instance()->LogonUser}, 90061);
        QCOMPARE(list->rows(), 22);
        for (int row = 0; row < 22; ++row)
            QCOMPARE(rowText(list, row), rows[row].caption + u'|' + rows[row].result);
        QCOMPARE(list->cellText(0, 0), u"Пройдено курсов "_s);
        QCOMPARE(list->cellText(21, 1), u"01 дней  01 часов 01 минут 01 секунд "_s);
        // The main window's counter is the one that counts the time: the window keeps no timer.
        QVERIFY(progress->findChildren<QTimer *>().isEmpty());
        // The first row carries an icon in its decoration role.
        QVERIFY(!list->figures()->data(list->figures()->index(0, 0), Qt::DecorationRole).value<QIcon>().isNull());

        // One more right answer for trainer 2 at noon today. Showing another tab and then this one
        // again makes the list read it.
        StatisticsProfile::record(TDBM::connection(), TDBM::instance()->LogonUser, 2, u"2024-05-15 12:00:00.000"_s,
                                  u"र"_s, u"र"_s, true, {});
        progress->tabs()->setCurrentIndex(TfMoyProgress::AchievementsTab);
        progress->tabs()->setCurrentIndex(TfMoyProgress::AllTimeTab);
        QCOMPARE(list->cellText(4, 1), u"1"_s);
        QCOMPARE(list->cellText(2, 1), u"49"_s);

        // sBitBtn1 hides the window; the menu item shows it again.
        click(find<QPushButton>(progress, u"sBitBtn1"_s));
        QVERIFY(!progress->isVisible());
        item->trigger();
        QVERIFY(progress->isVisible());
    }

    // "Общая статистика тренажёров", from the menu: today pressed; the comparison, the latest
    // answers and the two pies; then days given.
    void trainersFromTheMenu()
    {
        main()->findChild<QAction *>(u"N_trainers_stat"_s)->trigger();
        TfMoyProgress *progress = app->progress.get();
        QVERIFY(progress->isVisible());
        // The menu opens the trainers tab with "Сегодня" chosen.
        QCOMPARE(progress->tabs()->currentIndex(), int(TfMoyProgress::TrainersTab));
        QVERIFY(isBold(find<QPushButton>(progress, u"sBitBtn_segodnya"_s)));
        auto *comparison = find<FigureList>(progress, u"sListView_sravnenie"_s);
        QCOMPARE(comparison->rows(), 9);
        // Columns are number, trainer, right, wrong and percent right, truncated rather than
        // rounded: 10/13 gives 76 here, where the pie shows 77%. The total row has 17/21, which
        // gives 80.
        QCOMPARE(rowText(comparison, 0), u"1|%1|10|3|76"_s.arg(name(1)));
        QCOMPARE(rowText(comparison, 4), u"5|%1|3|1|75"_s.arg(name(7)));
        QCOMPARE(rowText(comparison, 8), u"9|Все тренажёры|17|4|80"_s);
        auto *log = find<FigureList>(progress, u"sListView_jurnal"_s);
        // 21 journal rows, one per answer of the day: the 17 + 4 counted in the total row.
        QCOMPARE(log->rows(), 21);
        QCOMPARE(rowText(log, 0), u"1|15.05.2024 23:59:59|%1"_s.arg(name(1)));
        QCOMPARE(rowText(log, 1), u"2|15.05.2024 13:00:01|Тренажёр из новой версии"_s);
        // The activity pie gives each trainer's share of today's answers; trainer 1's 13 is its 10
        // right plus 3 wrong.
        QCOMPARE(pieText(find<PieChart>(progress, u"Chart_aktivnost"_s)),
                 u"62% 13, 19% 4, 10% 2, 10% 2 | %1: 13, %2: 4, %3: 2, Тренажёр из новой версии: 2"_s.arg(name(1), name(7), name(3)));
        QCOMPARE(pieText(find<PieChart>(progress, u"Chart_oshibki"_s)),
                 u"23% 23, 0% 0, 25% 25 | %1: 23%, %2: 0%, %3: 25%"_s.arg(name(1), name(3), name(7)));

        click(find<QPushButton>(progress, u"sBitBtn_change_date"_s));
        auto *pages = find<QTabWidget>(progress, u"sPageControl2"_s);
        QVERIFY(pages->isTabVisible(TfMoyProgress::DatePage));
        QCOMPARE(pages->currentIndex(), int(TfMoyProgress::DatePage));
        setDays(progress, QDate(2024, 3, 20), QDate(2024, 5, 12));
        // sBitBtn3 applies the range from 2024-03-20 to 2024-05-12. Trainer 1 then has 3 right and
        // 19 wrong, 3/22 truncated to 13, and a trainer without answers shows "-".
        click(find<QPushButton>(progress, u"sBitBtn3"_s));
        QVERIFY(!pages->isTabVisible(TfMoyProgress::DatePage));
        QVERIFY(isBold(find<QPushButton>(progress, u"sBitBtn_change_date"_s)));
        QCOMPARE(rowText(comparison, 0), u"1|%1|3|19|13"_s.arg(name(1)));
        QCOMPARE(rowText(comparison, 1), u"2|%1|0|0|-"_s.arg(name(2)));

        // The menu presses "Сегодня" again on the tab it shows.
        main()->findChild<QAction *>(u"N_trainers_stat"_s)->trigger();
        QVERIFY(isBold(find<QPushButton>(progress, u"sBitBtn_segodnya"_s)));
        QCOMPARE(rowText(comparison, 0), u"1|%1|10|3|76"_s.arg(name(1)));
    }

    // samvidra-stats prints what the pages show, for the same profile and period.
    void commandLineShowsTheSameFigures()
    {
        openStatistics(1);
        // Program output for trainer 1 on today, the period the page opens on.
        const QString page = stats({u"--trainer"_s, u"1"_s});
        QCOMPARE(section(page, u"Общая диаграмма"_s), pieLines(find<PieChart>(this->page(), u"Chart3"_s)));
        QCOMPARE(section(page, u"Диаграмма ошибок"_s), pieLines(find<PieChart>(this->page(), u"Chart1"_s)));
        QStringList journal;
        auto *list = find<FigureList>(this->page(), u"sListView2"_s);
        for (int row = 0; row < list->rows(); ++row)
            journal.append(rowText(list, row).replace(u'|', u'\t'));
        // The first output line is skipped, and as many lines follow as the journal has rows, with
        // '|' turned into tabs to match.
        QCOMPARE(stats({u"--trainer"_s, u"1"_s, u"--journal"_s}).split(u'\n').mid(1, list->rows()), journal);

        TotalTimeCounter = 90061;
        // The counter is stored in the settings as well, so the program reads the same total time
        // the window shows.
        UsersSettings->Put(u"var_obshee_vremya"_s, {}, TotalTimeCounter);
        main()->findChild<QAction *>(u"N_total_stat"_s)->trigger();
        const QString progress = stats({});
        QStringList allTime;
        auto *rows = find<FigureList>(app->progress.get(), u"sListView1"_s);
        for (int row = 0; row < rows->rows(); ++row)
            allTime.append(u"  "_s + rowText(rows, row).replace(u'|', u'\t'));
        QCOMPARE(section(progress, u"Общая статистика"_s), allTime);
        main()->findChild<QAction *>(u"N_trainers_stat"_s)->trigger();
        QStringList comparison;
        auto *table = find<FigureList>(app->progress.get(), u"sListView_sravnenie"_s);
        for (int row = 0; row < table->rows(); ++row)
            comparison.append(u"  "_s + rowText(table, row).replace(u'|', u'\t'));
        // The comparison section's first line is skipped before the rows are compared.
        QCOMPARE(section(progress, u"Сравнительная таблица"_s).mid(1), comparison);
        QCOMPARE(section(progress, u"Диаграмма активности"_s), pieLines(find<PieChart>(app->progress.get(), u"Chart_aktivnost"_s)));
    }

    void achievementsAndFeedback()
    {
        opened.clear();
        // Installed before the click, so the donations page is recorded and not opened.
        SetPageOpener(notePage);
        main()->findChild<QAction *>(u"N_total_stat"_s)->trigger();
        TfMoyProgress *progress = app->progress.get();
        progress->tabs()->setCurrentIndex(TfMoyProgress::AchievementsTab);
        QCOMPARE(find<QLabel>(progress, u"sLabel_dostijeniya"_s)->text(), u"Раздел в разработке!"_s);
        click(find<QPushButton>(progress, u"sBitBtn2"_s));
        // sBitBtn2 on the achievements tab opens exactly one page, the donations page.
        QCOMPARE(opened, QList<QUrl>{SiteAddresses::DonationsPage()});
        // The feedback window it opens is tried with the other ways of writing to the author.
        QVERIFY(find<QPushButton>(progress, u"sBitBtn_moy_progress_feedback"_s)->isEnabled());
    }

    // The usage counters f01 to f06 count while "Мой прогресс" is the active window, by what it
    // shows; the main window's counters stand still meanwhile.
    void usageCounters_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<int>("page");
        QTest::addColumn<QList<int>>("counting");
        // Indices in counting are zero-based, so f01 is index 0. A page of -1 means no inner page
        // is chosen for that tab.
        QTest::newRow("f01 all time") << int(TfMoyProgress::AllTimeTab) << -1 << QList<int>{0};
        QTest::newRow("f02 f03 comparison") << int(TfMoyProgress::TrainersTab) << int(TfMoyProgress::ComparisonPage) << QList<int>{1, 2};
        QTest::newRow("f02 f04 latest answers") << int(TfMoyProgress::TrainersTab) << int(TfMoyProgress::ActivityLogPage) << QList<int>{1, 3};
        QTest::newRow("f02 f05 activity pie") << int(TfMoyProgress::TrainersTab) << int(TfMoyProgress::ActivityPiePage) << QList<int>{1, 4};
        QTest::newRow("f02 f06 error pie") << int(TfMoyProgress::TrainersTab) << int(TfMoyProgress::ErrorSharePage) << QList<int>{1, 5};
        QTest::newRow("achievements: none") << int(TfMoyProgress::AchievementsTab) << -1 << QList<int>{};
    }

    void usageCounters()
    {
        QFETCH(int, tab);
        QFETCH(int, page);
        QFETCH(QList<int>, counting);
        main()->findChild<QAction *>(u"N_trainers_stat"_s)->trigger();
        TfMoyProgress *progress = app->progress.get();
        progress->tabs()->setCurrentIndex(tab);
        if (page >= 0)
            find<QTabWidget>(progress, u"sPageControl2"_s)->setCurrentIndex(page);
        progress->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(progress));
        // The window must be active before the tick, since counting depends on the active window.
        const auto before = UsageCounters;
        // The main window's timer slot drives the counting for "Мой прогресс" as well.
        app->mainWindow->TimerMetrikaTimer();
        for (int i = 0; i < int(UsageCounters.size()); ++i)
            QCOMPARE(UsageCounters[i], before[i] + (counting.contains(i) ? 1 : 0));

        // Hidden, it counts nothing; the main window, active again, counts its own.
        click(find<QPushButton>(progress, u"sBitBtn1"_s));
        app->mainWindow->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(app->mainWindow.get()));
        const auto after = UsageCounters;
        app->mainWindow->TimerMetrikaTimer();
        // The first six counters, f01 to f06, stand still once the window is hidden. Index 7 is
        // f08.
        for (int i = 0; i < 6; ++i)
            QCOMPARE(UsageCounters[i], after[i]);
        QCOMPARE(UsageCounters[7], after[7] + 1); // f08: the course cards
    }
};

QTEST_MAIN(TestStatisticsPages)
#include "tst_statistics_pages.moc"
