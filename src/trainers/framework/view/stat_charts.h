#pragma once

#include "trainers/framework/statistics.h"

#include <QChartView>
#include <QColor>

#include <functional>

class QCategoryAxis;
class QLineSeries;
class QPieSeries;
class QValueAxis;

// A pie of the statistics. Each slice carries a mark, its share of the whole in per cent, and the
// legend names each slice with its value.
class PieChart : public QChartView
{
public:
    // What a slice's mark and its legend entry show: its share of the pie and its value ("77%",
    // "Правильные: 10"), or its value read as per cent ("25%", "Лигатуры: 25%").
    enum class Marks { Share, ValueInPercent };

    struct Piece
    {
        QString label;
        int value = 0;
        QColor colour; // none: the next colour of the program's palette
    };

    PieChart(const QString &name, const QString &seriesName, const QString &accessibleName,
             QWidget *parent = nullptr);

    // Slice labels and the legend in the learner's Devanagari face (with Noto Sans after it).
    void setDevanagari(bool devanagari);
    void fill(const QList<Piece> &pieces, Marks marks = Marks::Share);
    void clear() { fill({}); }

    QPieSeries *series() const { return m_series; }
    // The legend's text of each slice, in the order of the slices.
    QStringList legendTexts() const;

private:
    QPieSeries *m_series;
    bool m_devanagari = false;
};

// The line of the running score: one point per answer, evenly spaced, about ten of them with their
// date on the axis below.
class ScoreLineChart : public QChartView
{
public:
    explicit ScoreLineChart(QWidget *parent = nullptr);

    // The score after each answer; dateOf gives the date shown under the answer of an index.
    void fill(const QList<int> &score, const std::function<QString(int)> &dateOf);

    QLineSeries *series() const { return m_series; }
    QCategoryAxis *dateAxis() const { return m_dates; }
    QValueAxis *scoreAxis() const { return m_values; }

private:
    QLineSeries *m_series;
    QCategoryAxis *m_dates;
    QValueAxis *m_values;
};
