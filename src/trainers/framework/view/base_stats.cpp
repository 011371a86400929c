#include "trainers/framework/view/base_stats.h"

#include "shell/clock.h"
#include "shell/view/devanagari_runs_delegate.h"
#include "shell/view/main_window_access.h"
#include "shell/view/program_style.h"
#include "shell/view/speech_cloud.h"
#include "shell/windows_colours.h"
#include "store/database_error.h"
#include "store/database_module.h"
#include "trainers/framework/page_time.h"
#include "trainers/framework/trainer_list.h"
#include "trainers/framework/view/figure_list.h"
#include "trainers/framework/view/period_bar.h"
#include "trainers/framework/view/radio_group.h"
#include "trainers/framework/view/stat_charts.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QSvgWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using Statistics::Period;

namespace {

const QString noData = u"Данных нет, пройдите хотябы несколько этапов в тренажёре, чтобы мы могли подготовить "
                       "для вас статистику или выберите другую дату."_s;

// "Остальные" in the light grey of the program's tables: 15593971 as Windows writes it.
constexpr quint32 restColourBgr = 15593971;

enum Tab { AnswersTab, ErrorsTab, LineTab, JournalTab, DateTab };

Statistics::Source learnersAnswers()
{
    return {TDBM::connection(), TDBM::instance() ? TDBM::instance()->LogonUser : 1};
}

QWidget *tabPage(const QString &name, QWidget *parent)
{
    auto *page = new QWidget(parent);
    page->setObjectName(name);
    return page;
}

} // namespace

TBaseStats::TBaseStats(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(u"TBaseStats"_s);
    setFixedWidth(960);

    m_title = new QLabel(this);
    m_title->setObjectName(u"sPanel_title"_s);
    m_title->setProperty("heading", true);
    m_title->setAlignment(Qt::AlignCenter);
    m_title->setTextFormat(Qt::PlainText);

    m_periods = new PeriodBar(this);
    connect(m_periods->button(Period::Today), &QPushButton::clicked, this, &TBaseStats::sBitBtn_segodnyaClick);
    connect(m_periods->button(Period::Yesterday), &QPushButton::clicked, this, &TBaseStats::sBitBtn_vcheraClick);
    connect(m_periods->button(Period::Week), &QPushButton::clicked, this, &TBaseStats::sBitBtn_nedelyaClick);
    connect(m_periods->button(Period::Month), &QPushButton::clicked, this, &TBaseStats::sBitBtn_mesyacClick);
    connect(m_periods->button(Period::Quarter), &QPushButton::clicked, this, &TBaseStats::sBitBtn_kvartalClick);
    connect(m_periods->button(Period::Year), &QPushButton::clicked, this, &TBaseStats::sBitBtn_godClick);
    connect(m_periods->button(Period::AllDays), &QPushButton::clicked, this, &TBaseStats::sBitBtn_all_daysClick);
    connect(m_periods->button(Period::Custom), &QPushButton::clicked, this, &TBaseStats::sBitBtn_change_dateClick);

    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(u"sPageControl1"_s);

    // "Общая диаграмма": the pie of right and wrong answers, or Марката when there is none.
    QWidget *answersPage = tabPage(u"sTabSheet1"_s, m_tabs);
    auto *answersCaption = new QLabel(u"Данная диаграмма показывает количество правильных и неправильных ответов"_s,
                                      answersPage);
    answersCaption->setObjectName(u"sLabel_obshaya"_s);
    answersCaption->setAlignment(Qt::AlignCenter);
    m_answers = new PieChart(u"Chart3"_s, u"PieSeries1"_s, u"Общая диаграмма"_s, answersPage);
    m_markata = new QWidget(answersPage);
    m_markata->setObjectName(u"sPanel3"_s);
    auto *markata = new QSvgWidget(u":/pictures/markata.svg"_s, m_markata);
    markata->setObjectName(u"sImage_markata"_s);
    markata->setToolTip(u"Марката"_s);
    markata->setFixedSize(168, 180);
    m_markataCloud = new SpeechCloud(u"sImage_oblako_markata"_s, u"sLabel_oblako_markata"_s, SpeechCloud::TailLeft,
                                     m_markata);
    m_markataCloud->setFixedWidth(400);
    m_markataCloud->say(noData);
    auto *markataRow = new QHBoxLayout(m_markata);
    markataRow->addStretch();
    markataRow->addWidget(markata, 0, Qt::AlignVCenter);
    markataRow->addWidget(m_markataCloud, 0, Qt::AlignVCenter);
    markataRow->addStretch();
    m_firstPieOrMarkata = new QStackedWidget(answersPage);
    m_firstPieOrMarkata->addWidget(m_answers);
    m_firstPieOrMarkata->addWidget(m_markata);
    auto *answersLayout = new QVBoxLayout(answersPage);
    answersLayout->addWidget(answersCaption);
    answersLayout->addWidget(m_firstPieOrMarkata, 1);
    m_tabs->addTab(answersPage, u"Общая диаграмма"_s);

    // "Диаграмма ошибок": the letters most often wrong, and how many of them.
    QWidget *errorsPage = tabPage(u"sTabSheet2"_s, m_tabs);
    m_errors = new PieChart(u"Chart1"_s, u"Series1"_s, u"Диаграмма ошибок"_s, errorsPage);
    m_errors->setDevanagari(true);
    m_errorCount = new RadioGroup(u"sRadioGroup1"_s, u"Ошибки"_s,
                                  {u"5 самых частых"_s, u"10 самых частых"_s, u"15 самых частых"_s}, errorsPage);
    m_errorCount->setItemIndex(0);
    m_rest = new QCheckBox(u"Показать остальные ошибки"_s, errorsPage);
    m_rest->setObjectName(u"sCheckBox1"_s);
    connect(m_errorCount, &RadioGroup::changed, this, &TBaseStats::sRadioGroup1Change);
    connect(m_rest, &QCheckBox::clicked, this, &TBaseStats::sCheckBox1Click);
    auto *options = new QVBoxLayout;
    options->addWidget(m_errorCount);
    options->addWidget(m_rest);
    options->addStretch();
    auto *errorsLayout = new QHBoxLayout(errorsPage);
    errorsLayout->addWidget(m_errors, 1);
    errorsLayout->addLayout(options);
    m_tabs->addTab(errorsPage, u"Диаграмма ошибок"_s);

    // "График правильных ответов": the running score, one point per answer.
    QWidget *linePage = tabPage(u"sTabSheet3"_s, m_tabs);
    m_line = new ScoreLineChart(linePage);
    auto *lineLayout = new QVBoxLayout(linePage);
    lineLayout->addWidget(m_line);
    m_tabs->addTab(linePage, u"График правильных ответов"_s);

    // "Журнал": every answer of the period.
    QWidget *journalPage = tabPage(u"sTabSheet4"_s, m_tabs);
    m_journal = new FigureList(u"sListView2"_s, u"Журнал"_s,
                               {u"id"_s, u"Дата и время"_s, u"  Получено"_s, u"  Введённый ответ"_s, u"  Правильно?"_s},
                               journalPage);
    auto *runs = new DevanagariRunsDelegate(15, m_journal);
    m_journal->setItemDelegateForColumn(2, runs);
    m_journal->setItemDelegateForColumn(3, runs);
    m_journal->figures()->setNumberColumns({0});
    m_journal->header()->setSectionResizeMode(QHeaderView::Interactive);
    m_journal->setColumnWidth(0, 70);
    m_journal->setColumnWidth(1, 180);
    m_journal->setColumnWidth(2, 230);
    m_journal->setColumnWidth(3, 230);
    auto *journalLayout = new QVBoxLayout(journalPage);
    journalLayout->addWidget(m_journal);
    m_tabs->addTab(journalPage, u"Журнал"_s);

    // "Указать дату", shown only while the learner gives the days.
    m_dateTab = new DateRangeTab(u"sBitBtn1"_s, m_tabs);
    connect(m_dateTab->applyButton(), &QPushButton::clicked, this, &TBaseStats::sBitBtn1Click);
    m_tabs->addTab(m_dateTab, u"Указать дату"_s);
    m_tabs->setTabVisible(DateTab, false);
    m_tabs->setMinimumHeight(500);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 8, 16, 16);
    layout->setSpacing(10);
    layout->addWidget(m_title);
    layout->addWidget(m_periods);
    layout->addWidget(m_tabs, 1);

    m_metrika = new QTimer(this);
    m_metrika->setObjectName(u"TimerMetrika"_s);
    m_metrika->setInterval(1000);
    connect(m_metrika, &QTimer::timeout, this, &TBaseStats::TimerMetrikaTimer);
    m_metrika->start();

    m_days = Statistics::DaysOf(Period::Today, Clock::today());
}

void TBaseStats::showTrainer(int trainer)
{
    m_trainer = trainer;
    const QString name = trainer >= 1 && trainer < Trenajori().size() ? Trenajori()[trainer].name
                                                                       : Statistics::TrainerName(TDBM::connection(), trainer);
    m_title->setText(u"Статистика по тренажёру №%1\n%2"_s.arg(trainer).arg(name));
    m_periods->button(Period::Today)->click();
}

void TBaseStats::showPeriod(Period period)
{
    refresh(period, Statistics::DaysOf(period, Clock::today()));
}

void TBaseStats::sBitBtn_segodnyaClick() { showPeriod(Period::Today); }
void TBaseStats::sBitBtn_vcheraClick() { showPeriod(Period::Yesterday); }
void TBaseStats::sBitBtn_nedelyaClick() { showPeriod(Period::Week); }
void TBaseStats::sBitBtn_mesyacClick() { showPeriod(Period::Month); }
void TBaseStats::sBitBtn_kvartalClick() { showPeriod(Period::Quarter); }
void TBaseStats::sBitBtn_godClick() { showPeriod(Period::Year); }
void TBaseStats::sBitBtn_all_daysClick() { showPeriod(Period::AllDays); }

void TBaseStats::sBitBtn_change_dateClick()
{
    m_dateTab->setDays(m_days);
    m_tabs->setTabVisible(DateTab, true);
    m_tabs->setCurrentIndex(DateTab);
    m_markata->hide();
}

void TBaseStats::sBitBtn1Click()
{
    refresh(Period::Custom, m_dateTab->days());
}

void TBaseStats::refresh(Period shown, const Statistics::Days &days)
{
    m_days = days;
    try {
        m_figures = Statistics::ReadTrainerFigures(learnersAnswers(), m_trainer, m_days);
    } catch (const DatabaseError &error) {
        m_figures = {};
        ShowDatabaseError(u"Не удалось прочитать ваши ответы в тренажёре"_s, error);
    }
    sBitBtn2Click();
    log_bez_pisma();
    grafik_pravilnih_otvetov();
    diagramma_oshibok();
    sBitBtn_proverka_na_0Click();
    if (m_tabs->currentIndex() == DateTab)
        m_tabs->setCurrentIndex(AnswersTab);
    m_tabs->setTabVisible(DateTab, false);
    m_periods->setShown(shown);
    m_tabs->tabBar()->setFocus(Qt::OtherFocusReason);
}

void TBaseStats::sBitBtn2Click()
{
    // A period without answers leaves the pie as it was, behind Марката.
    if (m_figures.right == 0 && m_figures.wrong == 0)
        return;
    const QList<Statistics::Slice> slices = m_figures.answerSlices();
    m_answers->fill({{slices[0].label, slices[0].value, QColor(0x5e, 0x9c, 0x4a)},
                     {slices[1].label, slices[1].value, QColor(0xc8, 0x4b, 0x3c)}});
}

void TBaseStats::log_bez_pisma()
{
    // The list keeps what it shows: it may draw while the page goes.
    const QList<Statistics::JournalLine> journal = m_figures.journal;
    m_journal->figures()->fill(int(journal.size()), [journal](int row, int column, int role) -> QVariant {
        const Statistics::JournalLine &line = journal[row];
        if (role == Qt::ForegroundRole && column == 4)
            return QColor(line.right ? QColor(0x3f, 0x8a, 0x2e) : QColor(0xb0, 0x3a, 0x2e));
        if (role != Qt::DisplayRole)
            return {};
        switch (column) {
        case 0: return line.number;
        case 1: return line.dateTime;
        case 2: return line.matter;
        case 3: return line.input;
        case 4: return line.rightText();
        }
        return {};
    });
}

void TBaseStats::grafik_pravilnih_otvetov()
{
    m_line->fill(m_figures.score, [this](int i) { return m_figures.journal[i].dateTime; });
}

void TBaseStats::diagramma_oshibok()
{
    // The counts come with the answers read for the refresh; the pie shows them by the options.
    sBitBtn_vivod_diagrammiClick();
}

void TBaseStats::sBitBtn_vivod_diagrammiClick()
{
    const Statistics::ErrorSlices pie = Statistics::SliceErrors(
        m_figures.errors, Statistics::ShownErrorCount(m_errorCount->itemIndex()), m_rest->isChecked());
    QList<PieChart::Piece> pieces;
    for (const Statistics::Slice &slice : pie.slices)
        pieces.append({ProgramStyle::ShownAlone(slice.label), slice.value, {}});
    if (pie.rest > 0)
        pieces.append({u"Остальные"_s, pie.rest, QColor::fromRgb(RgbFromBgr(restColourBgr))});
    m_errors->fill(pieces);
}

void TBaseStats::sBitBtn_proverka_na_0Click()
{
    m_firstPieOrMarkata->setCurrentWidget(m_figures.hasData() ? static_cast<QWidget *>(m_answers) : m_markata);
    m_markata->setVisible(!m_figures.hasData());
}

void TBaseStats::sRadioGroup1Change()
{
    // The period shown is read again, days the learner gave included.
    if (m_periods->shown() == Period::Custom)
        refresh(Period::Custom, m_days);
    else
        showPeriod(m_periods->shown());
}

void TBaseStats::sCheckBox1Click()
{
    sRadioGroup1Change();
}

void TBaseStats::TimerMetrikaTimer()
{
    MainWindowAccess *mainWindow = MainWindow();
    if (mainWindow && mainWindow->isShowingTab(MainWindowAccess::TrainingTab) && isVisible())
        AddPageSecond(ActiveTrainerNumber(), TrainerPage::Statistics);
}

void RegisterTrainerStatisticsPage()
{
    TrainerPages::RegisterStatisticsPage([](QWidget *parent) { return new TBaseStats(parent); });
}
