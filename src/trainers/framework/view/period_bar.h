#pragma once

#include "trainers/framework/statistics.h"

#include <QWidget>

class QDateEdit;
class QPushButton;

// The row of the eight period buttons of the statistics: "Сегодня" to "Все дни", and "Указать
// дату". The button of the period shown is bold, the others regular.
class PeriodBar : public QWidget
{
    Q_OBJECT

public:
    explicit PeriodBar(QWidget *parent = nullptr);

    QPushButton *button(Statistics::Period period) const;
    // The period shown: its button is bold (for days the learner gave, "Указать дату").
    Statistics::Period shown() const { return m_shown; }
    void setShown(Statistics::Period period);

private:
    QList<QPushButton *> m_buttons; // in the order of Statistics::Period
    Statistics::Period m_shown = Statistics::Period::Today;
};

// The tab "Указать дату": the days "От: " and "До: " and the button that applies them.
class DateRangeTab : public QWidget
{
    Q_OBJECT

public:
    DateRangeTab(const QString &applyName, QWidget *parent = nullptr);

    QPushButton *applyButton() const { return m_apply; }
    Statistics::Days days() const;
    void setDays(const Statistics::Days &days);

private:
    QDateEdit *m_from;
    QDateEdit *m_to;
    QPushButton *m_apply;
};
