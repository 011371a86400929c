#include "trainers/framework/view/stat_charts.h"

#include "shell/program_values.h"
#include "shell/view/program_fonts.h"

#include <QCategoryAxis>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPieSeries>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// The program's warm colours, then quieter ones, for the slices in order.
const QColor slicePalette[] = {
    QColor(0xf0, 0xa2, 0x3b), QColor(0x5e, 0x9c, 0x4a), QColor(0x4f, 0x86, 0xb8), QColor(0xc8, 0x4b, 0x3c),
    QColor(0x8a, 0x5a, 0x33), QColor(0xe5, 0xc2, 0x4a), QColor(0x7e, 0x5b, 0xa6), QColor(0x3f, 0xa3, 0x9a),
    QColor(0xd9, 0x82, 0x2b), QColor(0x9b, 0xb5, 0x4c), QColor(0xb0, 0x6a, 0x9e), QColor(0x6f, 0x8f, 0xa8),
    QColor(0xc9, 0x9a, 0x6b), QColor(0x58, 0x7a, 0x3c), QColor(0xa8, 0x47, 0x2a),
};

const QColor paper(0xff, 0xfd, 0xf6);
const QColor ink(0x3b, 0x2a, 0x1a);

QFont textFont(int pointSize, bool devanagari = false)
{
    QFont font(ProgramFonts::TextFamily(), pointSize);
    // Chart texts are drawn in a scene, which the style sheet does not reach.
    if (devanagari)
        font.setFamilies({TrainerFont, ProgramFonts::TextFamily()});
    return font;
}

// The view shows nothing of its own around the chart's card: the page's paper is seen there.
void onPaper(QChartView *view)
{
    view->setRenderHint(QPainter::Antialiasing);
    view->setFrameShape(QFrame::NoFrame);
    view->setBackgroundBrush(Qt::NoBrush);
    view->setStyleSheet(u"background: transparent;"_s);
}

QChart *paperChart()
{
    auto *chart = new QChart;
    chart->setAnimationOptions(QChart::NoAnimation);
    chart->setBackgroundBrush(paper);
    chart->setBackgroundPen(QPen(QColor(0xe0, 0xcf, 0xa4), 1));
    chart->setBackgroundRoundness(12);
    chart->setMargins(QMargins(8, 8, 8, 8));
    chart->legend()->setLabelColor(ink);
    chart->legend()->setFont(textFont(10));
    return chart;
}

// 1, 2 or 5 times a power of ten, near the given step.
double roundStep(double wanted)
{
    if (wanted <= 1)
        return 1;
    const double power = std::pow(10.0, std::floor(std::log10(wanted)));
    const double times = wanted / power;
    return power * (times < 1.5 ? 1 : times < 3.5 ? 2 : times < 7.5 ? 5 : 10);
}

} // namespace

PieChart::PieChart(const QString &name, const QString &seriesName, const QString &accessibleName, QWidget *parent)
    : QChartView(parent), m_series(new QPieSeries)
{
    setObjectName(name);
    setAccessibleName(accessibleName);
    onPaper(this);
    m_series->setObjectName(seriesName);
    m_series->setPieSize(0.66);
    QChart *pie = paperChart();
    pie->addSeries(m_series);
    pie->legend()->setAlignment(Qt::AlignRight);
    setChart(pie);
    setMinimumSize(420, 300);
}

void PieChart::setDevanagari(bool devanagari)
{
    m_devanagari = devanagari;
    chart()->legend()->setFont(textFont(devanagari ? 15 : 10, devanagari));
}

void PieChart::fill(const QList<Piece> &pieces, Marks marks)
{
    m_series->clear();
    qint64 whole = 0;
    for (const Piece &piece : pieces)
        whole += piece.value;
    QList<QPieSlice *> slices;
    int next = 0;
    for (const Piece &piece : pieces) {
        auto *slice = new QPieSlice(piece.label, piece.value);
        const QColor colour = piece.colour.isValid() ? piece.colour : slicePalette[next++ % std::size(slicePalette)];
        slice->setColor(colour);
        // A slice as light as the paper keeps an outline, in the pie and in the legend.
        slice->setBorderColor(colour.lightness() > 220 ? QColor(0xcb, 0xb8, 0x8e) : paper);
        slice->setLabel(marks == Marks::Share ? Statistics::ShareText(piece.value, whole)
                                              : QString::number(piece.value) + u'%');
        slice->setLabelColor(ink);
        slice->setLabelFont(textFont(10));
        slice->setLabelVisible(piece.value > 0);
        slice->setLabelArmLengthFactor(0.12);
        slices.append(slice);
    }
    // All at once: the chart lays itself out once, not once per slice.
    m_series->append(slices);
    // The legend names the slices, which carry their marks as their labels.
    const QList<QLegendMarker *> markers = chart()->legend()->markers(m_series);
    for (qsizetype i = 0; i < markers.size() && i < pieces.size(); ++i) {
        markers[i]->setLabel(marks == Marks::Share ? u"%1: %2"_s.arg(pieces[i].label).arg(pieces[i].value)
                                                   : u"%1: %2%"_s.arg(pieces[i].label).arg(pieces[i].value));
    }
}

QStringList PieChart::legendTexts() const
{
    QStringList texts;
    for (QLegendMarker *marker : chart()->legend()->markers(m_series))
        texts.append(marker->label());
    return texts;
}

ScoreLineChart::ScoreLineChart(QWidget *parent)
    : QChartView(parent), m_series(new QLineSeries), m_dates(new QCategoryAxis), m_values(new QValueAxis)
{
    setObjectName(u"Chart2"_s);
    setAccessibleName(u"График правильных ответов"_s);
    onPaper(this);
    m_series->setObjectName(u"Series2"_s);
    m_series->setPen(QPen(QColor(0xd9, 0x82, 0x2b), 2));
    QChart *line = paperChart();
    line->setMargins(QMargins(8, 8, 34, 8)); // room for the half of the last date past the line's end
    line->addSeries(m_series);
    line->legend()->hide();
    m_values->setTitleText(u"Правильных ответов"_s);
    m_values->setTitleFont(textFont(10));
    m_values->setLabelsFont(textFont(9));
    m_values->setLabelFormat(u"%d"_s);
    m_values->setTickType(QValueAxis::TicksDynamic);
    m_values->setGridLineColor(QColor(0xec, 0xe1, 0xc6));
    m_dates->setLabelsFont(textFont(8));
    m_dates->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    m_dates->setGridLineColor(QColor(0xec, 0xe1, 0xc6));
    for (QAbstractAxis *axis : {static_cast<QAbstractAxis *>(m_values), static_cast<QAbstractAxis *>(m_dates)}) {
        axis->setLabelsColor(ink);
        axis->setTitleBrush(ink);
        axis->setLinePenColor(QColor(0xcb, 0xb8, 0x8e));
    }
    line->addAxis(m_values, Qt::AlignLeft);
    line->addAxis(m_dates, Qt::AlignBottom);
    m_series->attachAxis(m_values);
    m_series->attachAxis(m_dates);
    setChart(line);
    setMinimumSize(420, 300);
}

void ScoreLineChart::fill(const QList<int> &score, const std::function<QString(int)> &dateOf)
{
    // One call for all the points: appended one by one, each would lay the chart out again.
    QList<QPointF> points;
    points.reserve(score.size());
    int lowest = 0;
    int highest = 1;
    for (qsizetype i = 0; i < score.size(); ++i) {
        points.append(QPointF(double(i + 1), score[i]));
        lowest = std::min(lowest, score[i]);
        highest = std::max(highest, score[i]);
    }
    m_series->replace(points);

    for (const QString &label : m_dates->categoriesLabels())
        m_dates->remove(label);
    m_dates->setStartValue(0.5);
    QStringList used;
    for (int i : Statistics::LabelledPoints(int(score.size()))) {
        // The day above the time, so that ten of them stand side by side.
        const QString shown = dateOf(i);
        const QString label = shown.left(10) + u"<br>"_s + shown.mid(11);
        // The axis tells its labels apart by their texts: two answers of one second share a label.
        if (used.contains(label))
            continue;
        used.append(label);
        m_dates->append(label, double(i + 1));
    }
    m_dates->setRange(0.5, std::max<double>(1.5, double(score.size()) + 0.5));
    // Ticks at whole multiples of a round step from 0, the range from tick to tick.
    const double step = roundStep((highest - lowest) / 5.0);
    m_values->setTickAnchor(0);
    m_values->setTickInterval(step);
    m_values->setRange(std::floor(lowest / step) * step, std::max(step, std::ceil(highest / step) * step));
}
