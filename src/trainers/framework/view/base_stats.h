#pragma once

#include "trainers/framework/statistics.h"
#include "trainers/framework/view/trainer_pages.h"

#include <QWidget>

class DateRangeTab;
class FigureList;
class PeriodBar;
class PieChart;
class QCheckBox;
class QLabel;
class QStackedWidget;
class QTabWidget;
class QTimer;
class RadioGroup;
class ScoreLineChart;
class SpeechCloud;

// The statistics page of a trainer, one for every trainer: the learner's answers in the trainer
// over a period, as a pie of right and wrong answers, a pie of the letters most often wrong, the
// line of the running score and the journal of every answer. Марката says so when the period has
// no answer. The card's statistics button and its mirror open it on "Сегодня".
class TBaseStats : public QWidget, public TrainerPageHooks
{
    Q_OBJECT

public:
    explicit TBaseStats(QWidget *parent = nullptr);

    void showTrainer(int trainer) override;

    int trainer() const { return m_trainer; }
    Statistics::Days days() const { return m_days; }
    const Statistics::TrainerFigures &figures() const { return m_figures; }

public slots:
    void sBitBtn_segodnyaClick();
    void sBitBtn_vcheraClick();
    void sBitBtn_nedelyaClick();
    void sBitBtn_mesyacClick();
    void sBitBtn_kvartalClick();
    void sBitBtn_godClick();
    void sBitBtn_all_daysClick();
    void sBitBtn_change_dateClick();
    void sBitBtn1Click(); // "Применить"
    // The steps of a refresh, in the order it runs them, on the answers it has read.
    void sBitBtn2Click(); // the first pie
    void log_bez_pisma(); // the journal
    void grafik_pravilnih_otvetov(); // the line
    void diagramma_oshibok(); // the error counts, then the error pie
    void sBitBtn_vivod_diagrammiClick(); // the error pie, by the options
    void sBitBtn_proverka_na_0Click(); // Марката, when there is nothing to show
    void sRadioGroup1Change();
    void sCheckBox1Click();
    void TimerMetrikaTimer();

private:
    // Reads the period's answers and runs the refresh; shown is the button that becomes bold.
    void refresh(Statistics::Period shown, const Statistics::Days &days);
    void showPeriod(Statistics::Period period);

    int m_trainer = 0;
    Statistics::Days m_days;
    Statistics::TrainerFigures m_figures;

    QLabel *m_title;
    PeriodBar *m_periods;
    QTabWidget *m_tabs;
    QStackedWidget *m_firstPieOrMarkata;
    PieChart *m_answers;
    QWidget *m_markata;
    SpeechCloud *m_markataCloud;
    PieChart *m_errors;
    RadioGroup *m_errorCount;
    QCheckBox *m_rest;
    ScoreLineChart *m_line;
    FigureList *m_journal;
    DateRangeTab *m_dateTab;
    QTimer *m_metrika;
};

// Adds the statistics page to the "Тренировки" tab, made when first opened. Called once at
// start-up.
void RegisterTrainerStatisticsPage();
