#pragma once

#include "trainers/framework/statistics.h"

#include <QWidget>

class DateRangeTab;
class FigureList;
class PeriodBar;
class PieChart;
class QPushButton;
class QTabWidget;

// "Мой прогресс": the learner's work in every trainer and course. "Общая статистика" lists the
// totals of all time; "Общая статистика тренажёров" compares the trainers over a period, with the
// latest answers and two pies; "Достижения" is still to come. Made once at start-up and only shown
// and hidden; what it shows is made when it is first shown, its pies when their tab first shows.
class TfMoyProgress : public QWidget
{
    Q_OBJECT

public:
    // The window's tabs, in their order.
    enum Tab { AchievementsTab, AllTimeTab, TrainersTab };
    // The tabs of "Общая статистика тренажёров", in their order.
    enum TrainersPage { ComparisonPage, ActivityLogPage, ActivityPiePage, ErrorSharePage, DatePage };

    explicit TfMoyProgress(QWidget *parent = nullptr);
    ~TfMoyProgress() override;

    // The main menu's items: shows the window on the tab and presses its show button.
    void openOn(Tab tab);

    // The window's tabs; none before it was first opened.
    QTabWidget *tabs() const { return m_tabs; }
    // The usage counters that count this second (indices 0 to 5 for f01 to f06): those of what the
    // learner looks at while this window is active, showing and not minimised.
    QList<int> usageCountersNow() const;

    Statistics::Days days() const { return m_days; }

public slots:
    void sTabSheet4Show();
    void sTabSheet1Show();
    void sBitBtnShowStatClick();
    void sBitBtnShowStatTClick();
    void sBitBtn_segodnyaClick();
    void sBitBtn_vcheraClick();
    void sBitBtn_nedelyaClick();
    void sBitBtn_mesyacClick();
    void sBitBtn_kvartalClick();
    void sBitBtn_godClick();
    void sBitBtn_all_daysClick();
    void sBitBtn_change_dateClick();
    void sBitBtn3Click(); // "Применить"
    void sBitBtn1Click(); // "Ок"
    void sBitBtn2Click(); // "Помочь проекту"
    void sBitBtn_moy_progress_feedbackClick();

signals:
    // "Связаться с автором", which the main window opens.
    void feedbackWanted();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void ensureBuilt();
    void ensureTrainersPages();
    void tabShown(int index);
    void showPeriod(Statistics::Period period);
    void refresh(Statistics::Period shown, const Statistics::Days &days);
    void Comparison_table();
    void Recent_Activity_Log();
    void diagramma_aktivnosti();

    Statistics::Days m_days;
    Statistics::PeriodFigures m_figures;

    QTabWidget *m_tabs = nullptr;
    FigureList *m_allTime = nullptr;
    QWidget *m_trainersTab = nullptr;
    PeriodBar *m_periods = nullptr;
    QTabWidget *m_trainersPages = nullptr;
    FigureList *m_comparison = nullptr;
    FigureList *m_activityLog = nullptr;
    PieChart *m_activityPie = nullptr;
    PieChart *m_errorSharePie = nullptr;
    DateRangeTab *m_dateTab = nullptr;
    QPushButton *m_feedback = nullptr;
};
