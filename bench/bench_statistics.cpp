// Measures the statistics on the profile of a learner of two years (answer_profile.h: 200,000
// answers, about 18,000 per trainer): the figures alone, and each view refreshed and painted on the
// offscreen platform, the best of several runs. The budgets: a refresh of the trainer statistics
// page over "Все дни" 300 ms, the all-time list of "Мой прогресс" 200 ms, its period views over
// "Все дни" 1 s. Beside them, a line of 18,000 points set in one call and appended point by point.

#include "answer_profile.h"
#include "shell/app_paths.h"
#include "shell/clock.h"
#include "shell/view/program_style.h"
#include "store/database_factory.h"
#include "store/database_module.h"
#include "trainers/framework/statistics.h"
#include "trainers/framework/trainer_list.h"
#include "trainers/framework/view/base_stats.h"
#include "trainers/framework/view/moy_progress.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QChartView>
#include <QLineSeries>
#include <QTabWidget>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>

using namespace Qt::StringLiterals;

namespace {

double best(const std::function<void()> &work, int runs)
{
    double fastest = 1e9;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        work();
        fastest = std::min(fastest, timer.nsecsElapsed() / 1e6);
    }
    return fastest;
}

// The work, then everything it leaves to paint, painted.
double bestShown(QWidget *window, const std::function<void()> &work, int runs)
{
    return best([&] {
        work();
        window->repaint();
        QApplication::processEvents();
    }, runs);
}

void line(const char *what, double ms, double budget = 0)
{
    if (budget > 0)
        std::printf("  %-66s %8.1f ms  (budget %.0f ms)\n", what, ms, budget);
    else
        std::printf("  %-66s %8.1f ms\n", what, ms);
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ProgramStyle::Apply();
    QTemporaryDir folder;
    TAppPaths::SetProfilesFolderInUse(folder.path());
    { TDBFM factory; }
    TDBM module;
    AnswerProfile::fill(21, 200000, 10000);
    module.SetActiveUser(1);
    trenajori_init();
    // Every answer is before this day.
    Clock::set(QDateTime(QDate(2027, 1, 1), QTime(12, 0)));
    const Statistics::Source learner{TDBM::connection(), 1};
    const Statistics::Days allDays = Statistics::DaysOf(Statistics::Period::AllDays, Clock::today());

    Statistics::TrainerFigures trainer5;
    const double figures = best([&] { trainer5 = Statistics::ReadTrainerFigures(learner, 5, allDays); }, 5);
    std::printf("Trainer statistics page, trainer 5, all days (\"Все дни\", %lld answers):\n",
                static_cast<long long>(trainer5.journal.size()));
    line("the figures: counts, journal, line, errors", figures);
    TBaseStats page;
    page.resize(960, 720);
    page.show();
    page.showTrainer(5);
    for (int tab = 0; tab < 4; ++tab) {
        page.findChild<QTabWidget *>(u"sPageControl1"_s)->setCurrentIndex(tab);
        const double refresh = bestShown(&page, [&page] { page.sBitBtn_all_daysClick(); }, 5);
        const QByteArray what = "refresh, painted, on the tab " + QByteArray::number(tab + 1) + " of 4";
        line(what.constData(), refresh, 300);
    }

    std::printf("\"Мой прогресс\":\n");
    QList<Statistics::AllTimeRow> rows;
    line("the 22 all-time rows", best([&] { rows = Statistics::ReadAllTimeRows(learner, 90061); }, 5));
    TfMoyProgress progress;
    progress.openOn(TfMoyProgress::AllTimeTab);
    line("the all-time tab shown again, painted",
         bestShown(&progress, [&progress] { progress.sBitBtnShowStatClick(); }, 5), 200);
    Statistics::PeriodFigures period;
    line("the period's figures, all days",
         best([&] { period = Statistics::ReadPeriodFigures(learner, allDays); }, 5));
    progress.openOn(TfMoyProgress::TrainersTab);
    auto *pages = progress.findChild<QTabWidget *>(u"sPageControl2"_s);
    for (int tab = 0; tab < 4; ++tab) {
        pages->setCurrentIndex(tab);
        const double refresh = bestShown(&progress, [&progress] { progress.sBitBtn_all_daysClick(); }, 5);
        const QByteArray what = "all days refreshed, painted, on the tab " + QByteArray::number(tab + 1) + " of 4 ("
            + QByteArray::number(period.activity.size()) + " answers)";
        line(what.constData(), refresh, 1000);
    }

    std::printf("A line of %lld points:\n", static_cast<long long>(trainer5.score.size()));
    QList<QPointF> points;
    for (qsizetype i = 0; i < trainer5.score.size(); ++i)
        points.append(QPointF(double(i + 1), trainer5.score[i]));
    // Each in a chart on the screen, as the page shows it.
    const auto shownLine = [](QChartView &view) {
        auto *series = new QLineSeries;
        view.chart()->addSeries(series);
        view.chart()->createDefaultAxes();
        view.resize(900, 500);
        view.show();
        return series;
    };
    QChartView oneCallView;
    QLineSeries *inOneCall = shownLine(oneCallView);
    line("set in one call (replace), painted",
         bestShown(&oneCallView, [&] { inOneCall->replace(points); }, 5));
    QChartView oneByOneView;
    QLineSeries *oneByOne = shownLine(oneByOneView);
    const int sample = 2000;
    const double appended = bestShown(&oneByOneView, [&] {
        oneByOne->clear();
        for (int i = 0; i < sample; ++i)
            oneByOne->append(points[i]);
    }, 1);
    const QByteArray what = "appended one by one: the first " + QByteArray::number(sample) + " (not used)";
    line(what.constData(), appended);
    return 0;
}
