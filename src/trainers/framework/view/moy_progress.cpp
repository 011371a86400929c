#include "trainers/framework/view/moy_progress.h"

#include "online/page_opener.h"
#include "online/site_addresses.h"
#include "shell/clock.h"
#include "shell/program_values.h"
#include "shell/view/late_children.h"
#include "store/database_error.h"
#include "store/database_module.h"
#include "trainers/framework/view/figure_list.h"
#include "trainers/framework/view/period_bar.h"
#include "trainers/framework/view/stat_charts.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using Statistics::Period;

namespace {

Statistics::Source learnersAnswers()
{
    return {TDBM::connection(), TDBM::instance() ? TDBM::instance()->LogonUser : 1};
}

QIcon rowIcon(Statistics::AllTimeRow::Icon icon)
{
    static const QIcon course(u":/pictures/progress_course.svg"_s);
    static const QIcon trainer(u":/pictures/progress_trainer.svg"_s);
    static const QIcon clock(u":/pictures/progress_clock.svg"_s);
    switch (icon) {
    case Statistics::AllTimeRow::Course: return course;
    case Statistics::AllTimeRow::Clock: return clock;
    case Statistics::AllTimeRow::Trainer: return trainer;
    }
    return trainer;
}

} // namespace

TfMoyProgress::TfMoyProgress(QWidget *parent)
    : QWidget(parent, Qt::Window)
{
    setObjectName(u"fMoyProgress"_s);
    setWindowTitle(u"Мой прогресс"_s);
    setAttribute(Qt::WA_StyledBackground);
    // Roomy enough for the 22 rows of all time, never larger than the screen.
    const QSize room = screen()->availableGeometry().size() * 0.92;
    resize(std::min(1100, room.width()), std::min(800, room.height()));
    m_days = Statistics::DaysOf(Period::Today, Clock::today());
}

TfMoyProgress::~TfMoyProgress()
{
    // The tabs go after this window's own state: none of their changes may reach it then.
    if (m_tabs)
        m_tabs->disconnect(this);
}

// The window's contents are made when it is first opened: the program's start-up, which makes
// the window, does not wait for them.
void TfMoyProgress::ensureBuilt()
{
    if (m_tabs)
        return;
    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(u"sPageControl1"_s);

    // "Достижения": still to come.
    auto *achievements = new QWidget(m_tabs);
    achievements->setObjectName(u"sTabSheet3"_s);
    auto *notice = new QLabel(u"Раздел в разработке!"_s, achievements);
    notice->setObjectName(u"sLabel_dostijeniya"_s);
    notice->setProperty("heading", true);
    auto *help = new QPushButton(u"Помочь проекту"_s, achievements);
    help->setObjectName(u"sBitBtn2"_s);
    connect(help, &QPushButton::clicked, this, &TfMoyProgress::sBitBtn2Click);
    auto *achievementsLayout = new QVBoxLayout(achievements);
    achievementsLayout->addStretch();
    achievementsLayout->addWidget(notice, 0, Qt::AlignHCenter);
    achievementsLayout->addSpacing(12);
    achievementsLayout->addWidget(help, 0, Qt::AlignHCenter);
    achievementsLayout->addStretch();
    m_tabs->addTab(achievements, u"Достижения"_s);

    // "Общая статистика": the totals of all time.
    auto *allTime = new QWidget(m_tabs);
    allTime->setObjectName(u"sTabSheet4"_s);
    m_allTime = new FigureList(u"sListView1"_s, u"Общая статистика"_s, {u"Название"_s, u"Результат"_s}, allTime);
    m_allTime->setIconSize(QSize(18, 18));
    m_allTime->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    auto *allTimeLayout = new QVBoxLayout(allTime);
    allTimeLayout->addWidget(m_allTime);
    m_tabs->addTab(allTime, u"Общая статистика"_s);

    // "Общая статистика тренажёров": the period buttons now, the pages under them when first shown.
    m_trainersTab = new QWidget(m_tabs);
    m_trainersTab->setObjectName(u"sTabSheet1"_s);
    m_periods = new PeriodBar(m_trainersTab);
    connect(m_periods->button(Period::Today), &QPushButton::clicked, this, &TfMoyProgress::sBitBtn_segodnyaClick);
    connect(m_periods->button(Period::Yesterday), &QPushButton::clicked, this, &TfMoyProgress::sBitBtn_vcheraClick);
    connect(m_periods->button(Period::Week), &QPushButton::clicked, this, &TfMoyProgress::sBitBtn_nedelyaClick);
    connect(m_periods->button(Period::Month), &QPushButton::clicked, this, &TfMoyProgress::sBitBtn_mesyacClick);
    connect(m_periods->button(Period::Quarter), &QPushButton::clicked, this, &TfMoyProgress::sBitBtn_kvartalClick);
    connect(m_periods->button(Period::Year), &QPushButton::clicked, this, &TfMoyProgress::sBitBtn_godClick);
    connect(m_periods->button(Period::AllDays), &QPushButton::clicked, this, &TfMoyProgress::sBitBtn_all_daysClick);
    connect(m_periods->button(Period::Custom), &QPushButton::clicked, this, &TfMoyProgress::sBitBtn_change_dateClick);
    auto *trainersLayout = new QVBoxLayout(m_trainersTab);
    trainersLayout->addWidget(m_periods);
    m_tabs->addTab(m_trainersTab, u"Общая статистика тренажёров"_s);
    m_tabs->setCurrentIndex(AllTimeTab);
    connect(m_tabs, &QTabWidget::currentChanged, this, [this](int index) {
        if (isVisible())
            tabShown(index);
    });

    m_feedback = new QPushButton(u"✉"_s, this);
    m_feedback->setObjectName(u"sBitBtn_moy_progress_feedback"_s);
    m_feedback->setToolTip(u"Написать письмо автору программы"_s);
    m_feedback->setAccessibleName(m_feedback->toolTip());
    m_feedback->setFixedSize(40, 34);
    connect(m_feedback, &QPushButton::clicked, this, &TfMoyProgress::sBitBtn_moy_progress_feedbackClick);
    auto *ok = new QPushButton(u"Ок"_s, this);
    ok->setObjectName(u"sBitBtn1"_s);
    ok->setMinimumWidth(110);
    connect(ok, &QPushButton::clicked, this, &TfMoyProgress::sBitBtn1Click);
    auto *bottom = new QHBoxLayout;
    bottom->addWidget(m_feedback);
    bottom->addStretch();
    bottom->addWidget(ok);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->setSpacing(10);
    layout->addWidget(m_tabs, 1);
    layout->addLayout(bottom);
    ShowChildrenMadeLate(this);
}

// The lists and pies of the period are made the first time they are shown: the program's start-up
// does not wait for them.
void TfMoyProgress::ensureTrainersPages()
{
    ensureBuilt();
    if (m_trainersPages)
        return;
    m_trainersPages = new QTabWidget(m_trainersTab);
    m_trainersPages->setObjectName(u"sPageControl2"_s);

    m_comparison = new FigureList(u"sListView_sravnenie"_s, u"Сравнительная таблица"_s,
                                  {u"id"_s, u"  Название тренажёра"_s, u"Правильных ответов"_s,
                                   u"Неправильных ответов"_s, u"% правильных ответов"_s},
                                  m_trainersPages);
    m_comparison->figures()->setNumberColumns({0, 2, 3, 4});
    m_comparison->header()->setStretchLastSection(false);
    m_comparison->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_comparison->header()->setSectionResizeMode(1, QHeaderView::Stretch);
    m_trainersPages->addTab(m_comparison, u"Сравнительная таблица"_s);

    m_activityLog = new FigureList(u"sListView_jurnal"_s, u"Журнал последней активности"_s,
                                   {u"id"_s, u"  Дата и время"_s, u"  Название тренажёра"_s}, m_trainersPages);
    m_activityLog->figures()->setNumberColumns({0});
    m_activityLog->setColumnWidth(0, 80);
    m_activityLog->setColumnWidth(1, 200);
    m_trainersPages->addTab(m_activityLog, u"Журнал последней активности"_s);

    m_activityPie = new PieChart(u"Chart_aktivnost"_s, u"Series_aktivnost"_s, u"Диаграмма активности"_s, m_trainersPages);
    m_trainersPages->addTab(m_activityPie, u"Диаграмма активности"_s);

    m_errorSharePie = new PieChart(u"Chart_oshibki"_s, u"Series_oshibki"_s, u"Диаграмма с наибольшим % ошибок"_s,
                                   m_trainersPages);
    m_trainersPages->addTab(m_errorSharePie, u"Диаграмма с наибольшим % ошибок"_s);

    m_dateTab = new DateRangeTab(u"sBitBtn3"_s, m_trainersPages);
    connect(m_dateTab->applyButton(), &QPushButton::clicked, this, &TfMoyProgress::sBitBtn3Click);
    m_trainersPages->addTab(m_dateTab, u"Указать дату"_s);
    m_trainersPages->setTabVisible(DatePage, false);

    static_cast<QVBoxLayout *>(m_trainersTab->layout())->addWidget(m_trainersPages, 1);
    ShowChildrenMadeLate(m_trainersTab);
}

void TfMoyProgress::openOn(Tab tab)
{
    ensureBuilt();
    const bool wasVisible = isVisible();
    const bool sameTab = m_tabs->currentIndex() == tab;
    m_tabs->setCurrentIndex(tab); // a visible window shows the tab it turns to
    show();                       // a hidden one shows its tab as it appears
    if (wasVisible && sameTab)
        tabShown(tab);
    if (isMinimized())
        showNormal();
    raise();
    activateWindow();
}

void TfMoyProgress::showEvent(QShowEvent *event)
{
    ensureBuilt();
    QWidget::showEvent(event);
    // Coming back from the task bar shows what it showed.
    if (!event->spontaneous())
        tabShown(m_tabs->currentIndex());
}

void TfMoyProgress::tabShown(int index)
{
    if (index == AllTimeTab)
        sTabSheet4Show();
    else if (index == TrainersTab)
        sTabSheet1Show();
}

void TfMoyProgress::sTabSheet4Show()
{
    sBitBtnShowStatClick();
}

void TfMoyProgress::sTabSheet1Show()
{
    sBitBtnShowStatTClick();
}

void TfMoyProgress::sBitBtnShowStatClick()
{
    ensureBuilt();
    QList<Statistics::AllTimeRow> rows;
    try {
        rows = Statistics::ReadAllTimeRows(learnersAnswers(), TotalTimeCounter);
    } catch (const DatabaseError &error) {
        ShowDatabaseError(u"Не удалось прочитать вашу статистику"_s, error);
    }
    m_allTime->figures()->fill(int(rows.size()), [rows](int row, int column, int role) -> QVariant {
        const Statistics::AllTimeRow &shown = rows[row];
        if (role == Qt::DecorationRole && column == 0)
            return rowIcon(shown.icon);
        if (role != Qt::DisplayRole)
            return {};
        return column == 0 ? shown.caption : shown.result;
    });
}

void TfMoyProgress::sBitBtnShowStatTClick()
{
    ensureTrainersPages();
    m_periods->button(Period::Today)->click();
}

void TfMoyProgress::showPeriod(Period period)
{
    refresh(period, Statistics::DaysOf(period, Clock::today()));
}

void TfMoyProgress::sBitBtn_segodnyaClick() { showPeriod(Period::Today); }
void TfMoyProgress::sBitBtn_vcheraClick() { showPeriod(Period::Yesterday); }
void TfMoyProgress::sBitBtn_nedelyaClick() { showPeriod(Period::Week); }
void TfMoyProgress::sBitBtn_mesyacClick() { showPeriod(Period::Month); }
void TfMoyProgress::sBitBtn_kvartalClick() { showPeriod(Period::Quarter); }
void TfMoyProgress::sBitBtn_godClick() { showPeriod(Period::Year); }
void TfMoyProgress::sBitBtn_all_daysClick() { showPeriod(Period::AllDays); }

void TfMoyProgress::sBitBtn_change_dateClick()
{
    ensureTrainersPages();
    m_dateTab->setDays(m_days);
    m_trainersPages->setTabVisible(DatePage, true);
    m_trainersPages->setCurrentIndex(DatePage);
}

void TfMoyProgress::sBitBtn3Click()
{
    refresh(Period::Custom, m_dateTab->days());
}

void TfMoyProgress::refresh(Period shown, const Statistics::Days &days)
{
    ensureTrainersPages();
    m_days = days;
    try {
        m_figures = Statistics::ReadPeriodFigures(learnersAnswers(), m_days);
    } catch (const DatabaseError &error) {
        m_figures = {};
        ShowDatabaseError(u"Не удалось прочитать вашу статистику за этот период"_s, error);
    }
    Comparison_table();
    Recent_Activity_Log();
    diagramma_aktivnosti();
    if (m_trainersPages->currentIndex() == DatePage)
        m_trainersPages->setCurrentIndex(ComparisonPage);
    m_trainersPages->setTabVisible(DatePage, false);
    m_periods->setShown(shown);
    m_trainersPages->tabBar()->setFocus(Qt::OtherFocusReason);
}

void TfMoyProgress::Comparison_table()
{
    // The lists keep what they show: they may draw while the window goes.
    QFont total = m_comparison->font();
    total.setBold(true);
    const QList<Statistics::ComparisonRow> rows = m_figures.comparison;
    m_comparison->figures()->fill(int(rows.size()), [rows, total](int row, int column, int role) -> QVariant {
        const Statistics::ComparisonRow &shown = rows[row];
        if (role == Qt::FontRole && row == rows.size() - 1)
            return total;
        if (role != Qt::DisplayRole)
            return {};
        switch (column) {
        case 0: return shown.number;
        case 1: return shown.name;
        case 2: return shown.right;
        case 3: return shown.wrong;
        case 4: return shown.percent;
        }
        return {};
    });
    QList<PieChart::Piece> shares;
    for (const Statistics::Slice &slice : m_figures.errorShares)
        shares.append({slice.label, slice.value, {}});
    m_errorSharePie->fill(shares, PieChart::Marks::ValueInPercent);
}

void TfMoyProgress::Recent_Activity_Log()
{
    const QList<Statistics::ActivityLine> lines = m_figures.activity;
    m_activityLog->figures()->fill(int(lines.size()), [lines](int row, int column, int role) -> QVariant {
        const Statistics::ActivityLine &line = lines[row];
        if (role != Qt::DisplayRole)
            return {};
        switch (column) {
        case 0: return line.number;
        case 1: return line.dateTime;
        case 2: return line.trainerName;
        }
        return {};
    });
}

void TfMoyProgress::diagramma_aktivnosti()
{
    QList<PieChart::Piece> pieces;
    for (const Statistics::Slice &slice : m_figures.activitySlices)
        pieces.append({slice.label, slice.value, {}});
    m_activityPie->fill(pieces);
}

void TfMoyProgress::sBitBtn1Click()
{
    hide();
}

void TfMoyProgress::sBitBtn2Click()
{
    OpenSitePage(SiteAddresses::DonationsPage());
}

void TfMoyProgress::sBitBtn_moy_progress_feedbackClick()
{
    emit feedbackWanted();
}

QList<int> TfMoyProgress::usageCountersNow() const
{
    if (!m_tabs || !isVisible() || !isActiveWindow() || isMinimized())
        return {};
    if (m_tabs->currentIndex() == AllTimeTab)
        return {0}; // f01
    if (m_tabs->currentIndex() != TrainersTab)
        return {};
    QList<int> counting = {1}; // f02
    if (m_trainersPages) {
        switch (m_trainersPages->currentIndex()) {
        case ComparisonPage: counting.append(2); break;  // f03
        case ActivityLogPage: counting.append(3); break; // f04
        case ActivityPiePage: counting.append(4); break; // f05
        case ErrorSharePage: counting.append(5); break;  // f06
        default: break;
        }
    }
    return counting;
}
