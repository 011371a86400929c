#include "trainers/framework/statistics.h"
#include "trainers/framework/trainer_catalogue.h"

#include "support/statistics_profile.h"
#include "trainers_fixture.h"

#include <QTest>

using namespace Qt::StringLiterals;
using Statistics::Days;
using Statistics::Period;

namespace {

QString errorsText(const QList<Statistics::ErrorCount> &errors)
{
    QStringList shown;
    for (const Statistics::ErrorCount &error : errors)
        shown.append(u"%1 %2"_s.arg(error.letter).arg(error.count));
    return shown.join(u", "_s);
}

QString slicesText(const QList<Statistics::Slice> &slices)
{
    QStringList shown;
    for (const Statistics::Slice &slice : slices)
        shown.append(u"%1 %2"_s.arg(slice.label).arg(slice.value));
    return shown.join(u", "_s);
}

QString name(int trainer)
{
    return TrainerCatalogue::Of(trainer).name;
}

const QDate wednesday = StatisticsProfile::today();

} // namespace

Q_DECLARE_METATYPE(Statistics::Period)

class TestStatistics : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TrainersFixture> fixture;
    Statistics::Source vera() const { return {TDBM::connection(), fixture->vera}; }

private slots:
    void init()
    {
        fixture = std::make_unique<TrainersFixture>();
        StatisticsProfile::write(TDBM::connection(), fixture->vera, fixture->arjuna);
    }
    void cleanup() { fixture.reset(); }

    void periods_data()
    {
        QTest::addColumn<QDate>("today");
        QTest::addColumn<Period>("period");
        QTest::addColumn<QDate>("first");
        QTest::addColumn<QDate>("last");
        QTest::newRow("today") << wednesday << Period::Today << wednesday << wednesday;
        QTest::newRow("yesterday") << wednesday << Period::Yesterday << QDate(2024, 5, 14) << QDate(2024, 5, 14);
        QTest::newRow("yesterday of 1 March, leap year") << QDate(2024, 3, 1) << Period::Yesterday
                                                         << QDate(2024, 2, 29) << QDate(2024, 2, 29);
        QTest::newRow("week from Sunday, on a Wednesday") << wednesday << Period::Week << QDate(2024, 5, 12) << wednesday;
        QTest::newRow("week on a Sunday") << QDate(2024, 5, 12) << Period::Week << QDate(2024, 5, 12) << QDate(2024, 5, 12);
        QTest::newRow("week on a Saturday") << QDate(2024, 5, 18) << Period::Week << QDate(2024, 5, 12) << QDate(2024, 5, 18);
        QTest::newRow("month") << wednesday << Period::Month << QDate(2024, 5, 1) << wednesday;
        QTest::newRow("quarter on 15 May") << wednesday << Period::Quarter << QDate(2024, 4, 1) << wednesday;
        QTest::newRow("quarter on 1 January") << QDate(2024, 1, 1) << Period::Quarter << QDate(2024, 1, 1) << QDate(2024, 1, 1);
        QTest::newRow("quarter on 31 December") << QDate(2024, 12, 31) << Period::Quarter << QDate(2024, 10, 1)
                                                << QDate(2024, 12, 31);
        QTest::newRow("year over 29 February") << wednesday << Period::Year << QDate(2023, 5, 16) << wednesday;
        QTest::newRow("year without one") << QDate(2023, 3, 1) << Period::Year << QDate(2022, 3, 1) << QDate(2023, 3, 1);
        QTest::newRow("all days") << wednesday << Period::AllDays << QDate(1989, 1, 6) << wednesday;
    }

    void periods()
    {
        QFETCH(QDate, today);
        QFETCH(Period, period);
        QFETCH(QDate, first);
        QFETCH(QDate, last);
        const Days days = Statistics::DaysOf(period, today);
        QCOMPARE(days.first, first);
        QCOMPARE(days.last, last);
    }

    // Trainer 1's page over several periods: the counts, the journal, where the line ends, the
    // ranking of the wrong letters, and whether Марката speaks instead of the first pie.
    void trainerPage_data()
    {
        QTest::addColumn<QDate>("first");
        QTest::addColumn<QDate>("last");
        QTest::addColumn<int>("right");
        QTest::addColumn<int>("wrong");
        QTest::addColumn<int>("lastScore");
        QTest::addColumn<QString>("errors");
        QTest::addColumn<QString>("firstDate");
        const Days week = Statistics::DaysOf(Period::Week, wednesday);
        const Days month = Statistics::DaysOf(Period::Month, wednesday);
        const Days quarter = Statistics::DaysOf(Period::Quarter, wednesday);
        const Days year = Statistics::DaysOf(Period::Year, wednesday);
        const Days all = Statistics::DaysOf(Period::AllDays, wednesday);
        QTest::newRow("today: 10 right, 3 wrong") << wednesday << wednesday << 10 << 3 << 7 << u"क 2, ृ 1"_s
                                                  << u"15.05.2024 09:00:00"_s;
        QTest::newRow("yesterday: right answers only") << wednesday.addDays(-1) << wednesday.addDays(-1) << 1 << 0 << 1
                                                       << QString() << u"14.05.2024 18:30:00"_s;
        QTest::newRow("a day without answers") << wednesday.addDays(-2) << wednesday.addDays(-2) << 0 << 0 << 0
                                               << QString() << QString();
        QTest::newRow("week from Sunday") << week.first << week.last << 11 << 4 << 7 << u"क 2, ृ 1, ख 1"_s
                                          << u"12.05.2024 08:00:00"_s;
        QTest::newRow("month") << month.first << month.last << 12 << 5 << 7 << u"क 2, ृ 1, ग 1, ख 1"_s
                               << u"01.05.2024 00:00:00"_s;
        QTest::newRow("quarter") << quarter.first << quarter.last << 13 << 5 << 8 << u"क 2, ृ 1, ग 1, ख 1"_s
                                 << u"30.04.2024 23:59:59"_s;
        QTest::newRow("a day of many errors: counts as numbers")
            << QDate(2024, 3, 20) << QDate(2024, 3, 20) << 1 << 17 << -16
            << u"घ 12, च 10, ङ 9, ट 1, ञ 1, झ 1, ज 1, छ 1"_s << u"20.03.2024 10:00:00"_s;
        QTest::newRow("year: 16 May 2023 in, 15 May out") << year.first << year.last << 14 << 23 << -9
                                                          << u"घ 12, च 10, ङ 9, क 2, ृ 1, ड 1, ट 1, ञ 1, झ 1, ज 1, छ 1, ग 1, ख 1"_s
                                                          << u"16.05.2023 00:00:00"_s;
        QTest::newRow("all days from 6 January 1989") << all.first << all.last << 15 << 24 << -9
                                                      << u"घ 12, च 10, ङ 9, क 2, ृ 1, ड 1, ठ 1, ट 1, ञ 1, झ 1, ज 1, छ 1, ग 1, ख 1"_s
                                                      << u"06.01.1989 12:00:00"_s;
    }

    void trainerPage()
    {
        QFETCH(QDate, first);
        QFETCH(QDate, last);
        QFETCH(int, right);
        QFETCH(int, wrong);
        QFETCH(int, lastScore);
        QFETCH(QString, errors);
        QFETCH(QString, firstDate);
        const Statistics::TrainerFigures figures = Statistics::ReadTrainerFigures(vera(), 1, {first, last});
        QCOMPARE(figures.right, right);
        QCOMPARE(figures.wrong, wrong);
        QCOMPARE(figures.journal.size(), right + wrong);
        QCOMPARE(figures.score.size(), right + wrong);
        QCOMPARE(figures.hasData(), right + wrong > 0);
        QCOMPARE(figures.score.value(figures.score.size() - 1, 0), lastScore);
        QCOMPARE(errorsText(figures.errors), errors);
        QCOMPARE(figures.journal.value(0).dateTime, firstDate);
        for (qsizetype i = 0; i < figures.journal.size(); ++i)
            QCOMPARE(figures.journal[i].number, i + 1);
        QCOMPARE(slicesText(figures.answerSlices()), u"Правильные %1, Ошибки %2"_s.arg(right).arg(wrong));
    }

    // The journal's lines in time order, a record at 23:59:59.999 on its own day, and the line's
    // running score.
    void journalOfToday()
    {
        const Statistics::TrainerFigures figures = Statistics::ReadTrainerFigures(vera(), 1, {wednesday, wednesday});
        const Statistics::JournalLine &firstLine = figures.journal.first();
        QCOMPARE(firstLine.matter, u"राम"_s);
        QCOMPARE(firstLine.input, u"rāma"_s);
        QCOMPARE(firstLine.rightText(), u"Да"_s);
        const Statistics::JournalLine &lastLine = figures.journal.last();
        QCOMPARE(lastLine.number, 13);
        QCOMPARE(lastLine.dateTime, u"15.05.2024 23:59:59"_s);
        QCOMPARE(lastLine.matter, u"गुरु"_s);
        QCOMPARE(lastLine.rightText(), u"Нет"_s);
        QCOMPARE(figures.score, (QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 9, 8, 7}));
    }

    // Class keys read as terms in the journal and among the errors, those written with a comma
    // before them also at the start of a text.
    void classKeysAsTerms()
    {
        const Statistics::TrainerFigures figures = Statistics::ReadTrainerFigures(vera(), 7, {wednesday, wednesday});
        QCOMPARE(figures.right, 3);
        QCOMPARE(figures.wrong, 1);
        QCOMPARE(figures.journal[0].input, u"sparśa,alpaprāṇa,aghoṣa,kaṇṭhya"_s);
        QCOMPARE(figures.journal[3].input, u"ghoṣa,tālavya,1 варга (группа)"_s);
        QCOMPARE(errorsText(figures.errors), u"tālavya 1, ghoṣa 1, 1 варга (группа) 1"_s);
    }

    void errorSlices_data()
    {
        QTest::addColumn<int>("radioItem");
        QTest::addColumn<bool>("withRest");
        QTest::addColumn<QString>("slices");
        QTest::addColumn<int>("rest");
        QTest::newRow("5 of 8") << 0 << false << u"घ 12, च 10, ङ 9, ट 1, ञ 1"_s << 0;
        QTest::newRow("5 of 8 and the rest") << 0 << true << u"घ 12, च 10, ङ 9, ट 1, ञ 1"_s << 3;
        QTest::newRow("10: all 8, no rest") << 1 << true << u"घ 12, च 10, ङ 9, ट 1, ञ 1, झ 1, ज 1, छ 1"_s << 0;
        QTest::newRow("15") << 2 << false << u"घ 12, च 10, ङ 9, ट 1, ञ 1, झ 1, ज 1, छ 1"_s << 0;
    }

    void errorSlices()
    {
        QFETCH(int, radioItem);
        QFETCH(bool, withRest);
        QFETCH(QString, slices);
        QFETCH(int, rest);
        const Statistics::TrainerFigures figures =
            Statistics::ReadTrainerFigures(vera(), 1, {QDate(2024, 3, 20), QDate(2024, 3, 20)});
        const Statistics::ErrorSlices pie =
            Statistics::SliceErrors(figures.errors, Statistics::ShownErrorCount(radioItem), withRest);
        QCOMPARE(slicesText(pie.slices), slices);
        QCOMPARE(pie.rest, rest);
    }

    void labelledPoints_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<QList<int>>("points");
        QTest::newRow("none") << 0 << QList<int>{};
        QTest::newRow("one") << 1 << QList<int>{0};
        QTest::newRow("fewer than ten") << 4 << QList<int>{0, 1, 2, 3};
        QTest::newRow("many: ten, ends included") << 18001 << QList<int>{0, 2000, 4000, 6000, 8000, 10000, 12000, 14000, 16000, 18000};
    }

    void labelledPoints()
    {
        QFETCH(int, count);
        QFETCH(QList<int>, points);
        QCOMPARE(Statistics::LabelledPoints(count), points);
    }

    // "Общая статистика": the 22 rows, their captions to the character.
    void allTimeRows()
    {
        const QList<Statistics::AllTimeRow> rows = Statistics::ReadAllTimeRows(vera(), 90061);
        QStringList shown;
        for (const Statistics::AllTimeRow &row : rows)
            shown.append(row.caption + u'|' + row.result);
        const QStringList expected = {
            u"Пройдено курсов |1"_s,
            u"Пройдено уроков (в курсах) |11"_s,
            u"Пройдено этапов (в тренажёрах) |48"_s,
            u"Пройдено этапов в «С деванагари на кириллицу и другие системы»|40"_s,
            u"Пройдено этапов в «С кириллицы и других систем на деванагари»|0"_s,
            u"Пройдено этапов в «Изучение цифр деванагари»|2"_s,
            u"Пройдено этапов в «Правильное расположение языка»|0"_s,
            u"Пройдено этапов в «Классификация звуков санскрита»|4"_s,
            u"Пройдено этапов в «Определение звука по классификациям»|0"_s,
            u"Пройдено этапов в «Лигатуры»|0"_s,
            u"Пройдено этапов в «Квадрат спарши»|0"_s,
            u"Соотношение правильных и неправильных ответов во всех тренажёрах|22/26"_s,
            u"Самый часто используемый тренажёр |С деванагари на кириллицу и другие системы"_s,
            u"Соотношение правильных и неправильных ответов в «С деванагари на кириллицу и другие системы»|15/25"_s,
            u"Соотношение правильных и неправильных ответов в «С кириллицы и других систем на деванагари»|0/0"_s,
            u"Соотношение правильных и неправильных ответов в «Изучение цифр деванагари»|2/0"_s,
            u"Соотношение правильных и неправильных ответов в «Правильное расположение языка»|0/0"_s,
            u"Соотношение правильных и неправильных ответов в «Классификация звуков санскрита»|3/1"_s,
            u"Соотношение правильных и неправильных ответов в «Определение звука по классификациям»|0/0"_s,
            u"Соотношение правильных и неправильных ответов в «Лигатуры»|0/0"_s,
            u"Соотношение правильных и неправильных ответов в «Квадрат спарши»|0/0"_s,
            u"Общее время проведённое за программой|01 дней  01 часов 01 минут 01 секунд "_s,
        };
        QCOMPARE(shown, expected);
        QCOMPARE(rows.first().icon, Statistics::AllTimeRow::Course);
        QCOMPARE(rows[1].icon, Statistics::AllTimeRow::Course);
        QCOMPARE(rows[2].icon, Statistics::AllTimeRow::Trainer);
        QCOMPARE(rows.last().icon, Statistics::AllTimeRow::Clock);
    }

    // A learner without answers; and a tie of the most used trainers goes to the lower number.
    void allTimeOfANewLearner()
    {
        const int lev = fixture->module->CreateNewUser(u"Лев"_s, 0, false);
        const Statistics::Source source{TDBM::connection(), lev};
        QList<Statistics::AllTimeRow> rows = Statistics::ReadAllTimeRows(source, 0);
        QCOMPARE(rows.size(), 22);
        QCOMPARE(rows[0].result, u"0"_s);
        QCOMPARE(rows[2].result, u"0"_s);
        QCOMPARE(rows[11].result, u"0/0"_s);
        QCOMPARE(rows[12].result, u"-"_s);
        QCOMPARE(rows[21].result, u"00 дней  00 часов 00 минут 00 секунд "_s);
        const Statistics::PeriodFigures period = Statistics::ReadPeriodFigures(source, {QDate(1989, 1, 6), wednesday});
        QCOMPARE(period.comparison.size(), 9);
        for (const Statistics::ComparisonRow &row : period.comparison)
            QCOMPARE(row.percent, u"-"_s);
        QVERIFY(period.activity.isEmpty());
        QVERIFY(period.activitySlices.isEmpty());
        QVERIFY(period.errorShares.isEmpty());

        for (int trainer : {3, 2, 3, 2})
            StatisticsProfile::record(TDBM::connection(), lev, trainer, u"2024-05-15 08:00:00.000"_s, u"x"_s,
                                      u"x"_s, true, {});
        rows = Statistics::ReadAllTimeRows(source, 0);
        QCOMPARE(rows[12].result, name(2));
        const Statistics::PeriodFigures tie = Statistics::ReadPeriodFigures(source, {wednesday, wednesday});
        QCOMPARE(slicesText(tie.activitySlices), u"%1 2, %2 2"_s.arg(name(2), name(3)));
    }

    // The comparison table with whole percentages, the error shares, the activity pie and log, of
    // today and of all days; a trainer of a later version is named by the profile's trainers table.
    void periodFigures_data()
    {
        QTest::addColumn<Period>("period");
        QTest::addColumn<QStringList>("comparison");
        QTest::addColumn<QString>("errorShares");
        QTest::addColumn<QString>("activitySlices");
        QTest::addColumn<int>("activity");
        QTest::addColumn<QString>("newest");
        QTest::addColumn<QString>("oldest");
        const QString later = u"Тренажёр из новой версии"_s;
        QTest::newRow("today") << Period::Today
            << QStringList{u"1|%1|10|3|76"_s.arg(name(1)), u"2|%1|0|0|-"_s.arg(name(2)), u"3|%1|2|0|100"_s.arg(name(3)),
                           u"4|%1|0|0|-"_s.arg(name(5)), u"5|%1|3|1|75"_s.arg(name(7)), u"6|%1|0|0|-"_s.arg(name(8)),
                           u"7|%1|0|0|-"_s.arg(name(9)), u"8|%1|0|0|-"_s.arg(name(11)), u"9|Все тренажёры|17|4|80"_s}
            << u"%1 23, %2 0, %3 25"_s.arg(name(1), name(3), name(7))
            << u"%1 13, %2 4, %3 2, %4 2"_s.arg(name(1), name(7), name(3), later)
            << 21 << u"1|15.05.2024 23:59:59|%1"_s.arg(name(1)) << u"21|15.05.2024 09:00:00|%1"_s.arg(name(1));
        QTest::newRow("all days") << Period::AllDays
            << QStringList{u"1|%1|15|24|38"_s.arg(name(1)), u"2|%1|0|0|-"_s.arg(name(2)), u"3|%1|2|0|100"_s.arg(name(3)),
                           u"4|%1|0|0|-"_s.arg(name(5)), u"5|%1|3|1|75"_s.arg(name(7)), u"6|%1|0|0|-"_s.arg(name(8)),
                           u"7|%1|0|0|-"_s.arg(name(9)), u"8|%1|0|0|-"_s.arg(name(11)), u"9|Все тренажёры|22|25|46"_s}
            << u"%1 61, %2 0, %3 25"_s.arg(name(1), name(3), name(7))
            << u"%1 39, %2 4, %3 2, %4 2"_s.arg(name(1), name(7), name(3), later)
            << 47 << u"1|15.05.2024 23:59:59|%1"_s.arg(name(1)) << u"47|06.01.1989 12:00:00|%1"_s.arg(name(1));
    }

    void periodFigures()
    {
        QFETCH(Period, period);
        QFETCH(QStringList, comparison);
        QFETCH(QString, errorShares);
        QFETCH(QString, activitySlices);
        QFETCH(int, activity);
        QFETCH(QString, newest);
        QFETCH(QString, oldest);
        const Statistics::PeriodFigures figures =
            Statistics::ReadPeriodFigures(vera(), Statistics::DaysOf(period, wednesday));
        QStringList rows;
        for (const Statistics::ComparisonRow &row : figures.comparison)
            rows.append(u"%1|%2|%3|%4|%5"_s.arg(row.number).arg(row.name).arg(row.right).arg(row.wrong).arg(row.percent));
        QCOMPARE(rows, comparison);
        QCOMPARE(slicesText(figures.errorShares), errorShares);
        QCOMPARE(slicesText(figures.activitySlices), activitySlices);
        QCOMPARE(figures.activity.size(), activity);
        const auto line = [](const Statistics::ActivityLine &l) {
            return u"%1|%2|%3"_s.arg(l.number).arg(l.dateTime, l.trainerName);
        };
        QCOMPARE(line(figures.activity.first()), newest);
        QCOMPARE(line(figures.activity.last()), oldest);
    }

    void texts_data()
    {
        QTest::addColumn<qint64>("seconds");
        QTest::addColumn<QString>("time");
        QTest::newRow("nothing") << qint64(0) << u"00 дней  00 часов 00 минут 00 секунд "_s;
        QTest::newRow("90061") << qint64(90061) << u"01 дней  01 часов 01 минут 01 секунд "_s;
        QTest::newRow("1 day 5 h 3 min 7 s") << qint64(86400 + 5 * 3600 + 3 * 60 + 7)
                                              << u"01 дней  05 часов 03 минут 07 секунд "_s;
        QTest::newRow("over 99 days") << qint64(123 * 86400 + 23 * 3600 + 59 * 60 + 59)
                                      << u"123 дней  23 часов 59 минут 59 секунд "_s;
    }

    void texts()
    {
        QFETCH(qint64, seconds);
        QFETCH(QString, time);
        QCOMPARE(Statistics::TotalTimeText(seconds), time);
        QCOMPARE(Statistics::ShownDateTime(u"2024-05-15 23:59:59.999"_s), u"15.05.2024 23:59:59"_s);
        QCOMPARE(Statistics::ShareText(10, 13), u"77%"_s);
        QCOMPARE(Statistics::TrainerName(TDBM::connection(), 12), u"Тренажёр из новой версии"_s);
        QCOMPARE(Statistics::TrainerName(TDBM::connection(), 40), u"Тренажер 40"_s);
        QCOMPARE(Statistics::TrainerName(TDBM::connection(), 200), u"Тренажёр №200"_s);
    }
};

QTEST_MAIN(TestStatistics)
#include "tst_statistics.moc"
