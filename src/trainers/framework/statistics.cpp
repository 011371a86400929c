#include "trainers/framework/statistics.h"

#include "courses/course.h"
#include "courses/passed_lessons.h"
#include "script/descending_text_compare.h"
#include "script/sound_classes.h"
#include "store/database_module.h"
#include "store/period.h"
#include "store/sqlite_engine.h"
#include "trainers/framework/trainer_catalogue.h"

#include <QHash>
#include <QMap>
#include <QSqlQuery>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace Statistics {

namespace {

QString inPeriod()
{
    return InPeriod.toString();
}

TArrValues withDays(TArrValues values, const Days &days)
{
    return values + PeriodValues(days.first, days.last);
}

// Class keys as the learner reads them. A key that needs a comma before it ("ghosha",
// "talavya") is a term at the start of a text too, where the comma that split it off is gone.
QString asTerms(const QString &text)
{
    return ClassKeysToTerms(u',' + text).mid(1);
}

// The same texts come back answer after answer; each is turned into terms once.
class TermCache
{
public:
    QString operator()(const QString &text)
    {
        auto found = m_terms.constFind(text);
        if (found == m_terms.cend())
            found = m_terms.insert(text, asTerms(text));
        return *found;
    }

private:
    QHash<QString, QString> m_terms;
};

// Names of the trainers a query meets, each read once.
class TrainerNames
{
public:
    explicit TrainerNames(const QSqlDatabase &db) : m_db(db) {}
    QString operator()(int trainer)
    {
        auto found = m_names.constFind(trainer);
        if (found == m_names.cend())
            found = m_names.insert(trainer, TrainerName(m_db, trainer));
        return *found;
    }

private:
    QSqlDatabase m_db;
    QHash<int, QString> m_names;
};

QString percentRight(int right, int wrong)
{
    return right + wrong > 0 ? QString::number(right * 100 / (right + wrong)) : u"-"_s;
}

QString twoDigits(qint64 value)
{
    return u"%1"_s.arg(qlonglong(value), 2, 10, QChar(u'0'));
}

// Right and wrong answers per trainer.
struct Answers
{
    int right = 0;
    int wrong = 0;
    int all() const { return right + wrong; }
};

// A right answer has is_correct 1; every other answer counts as wrong, so that right and wrong
// always add up to the answers.
QMap<int, Answers> answersPerTrainer(const Source &source, const QString &condition, const TArrValues &values)
{
    QMap<int, Answers> answers;
    const std::unique_ptr<QSqlQuery> query = TDBM::GetMyQuery(
        source.db,
        u"select id_trainer, sum(is_correct = 1), count(*) from trainers_stat where id_user = :iu"_s
            + condition + u" group by id_trainer"_s,
        TArrValues{source.learner} + values);
    while (query->next()) {
        Answers &trainer = answers[query->value(0).toInt()];
        trainer.right = query->value(1).toInt();
        trainer.wrong = query->value(2).toInt() - trainer.right;
    }
    return answers;
}

} // namespace

QDate AllDaysFirst()
{
    return QDate(1989, 1, 6);
}

Days DaysOf(Period period, const QDate &today)
{
    switch (period) {
    case Period::Today: return {today, today};
    case Period::Yesterday: return {today.addDays(-1), today.addDays(-1)};
    case Period::Week: return {today.addDays(-(today.dayOfWeek() % 7)), today}; // Sunday is day 7
    case Period::Month: return {QDate(today.year(), today.month(), 1), today};
    case Period::Quarter: return {QDate(today.year(), (today.month() - 1) / 3 * 3 + 1, 1), today};
    case Period::Year: return {today.addDays(-365), today};
    case Period::AllDays: return {AllDaysFirst(), today};
    case Period::Custom: return {today, today};
    }
    return {today, today};
}

QList<int> LevelTrainers()
{
    QList<int> level;
    for (const TrainerCatalogue::Trainer &trainer : TrainerCatalogue::Trainers()) {
        if (trainer.active)
            level.append(trainer.number);
    }
    return level;
}

bool HasStatistics(int trainer)
{
    return trainer >= 1 && trainer <= TrainerCatalogue::Trainers().size()
        && TrainerCatalogue::Of(trainer).hasStatisticsPage;
}

QString TrainerName(const QSqlDatabase &db, int trainer)
{
    if (trainer >= 1 && trainer <= TrainerCatalogue::Trainers().size())
        return TrainerCatalogue::Of(trainer).name;
    const std::unique_ptr<QSqlQuery> query =
        TDBM::GetMyQuery(db, u"select trainer_name from trainers where id = :it"_s, {trainer});
    if (query->next() && !query->value(0).toString().isEmpty())
        return query->value(0).toString();
    return u"Тренажёр №%1"_s.arg(trainer);
}

QString ShownDateTime(const QString &stored)
{
    // The stored form, "yyyy-MM-dd HH:mm:ss.zzz", is rearranged rather than parsed: a journal of a
    // year holds tens of thousands of dates.
    if (stored.size() >= 19 && stored[4] == u'-' && stored[7] == u'-'
        && (stored[10] == u' ' || stored[10] == u'T') && stored[13] == u':' && stored[16] == u':') {
        QString shown;
        shown.reserve(19);
        shown.append(QStringView(stored).mid(8, 2)).append(u'.');
        shown.append(QStringView(stored).mid(5, 2)).append(u'.');
        shown.append(QStringView(stored).left(4)).append(u' ');
        shown.append(QStringView(stored).mid(11, 8));
        return shown;
    }
    const QDateTime moment = DateTimeFromDatabase(stored);
    return moment.isValid() ? moment.toString(u"dd.MM.yyyy HH:mm:ss"_s) : stored;
}

QString TotalTimeText(qint64 seconds)
{
    seconds = std::max<qint64>(0, seconds);
    // The hours take three places, so that a space comes before them.
    return twoDigits(seconds / 86400) + u" дней "_s + u"%1"_s.arg(twoDigits(seconds % 86400 / 3600), 3)
        + u" часов "_s + twoDigits(seconds % 3600 / 60) + u" минут "_s + twoDigits(seconds % 60)
        + u" секунд "_s;
}

QString ShareText(qint64 part, qint64 whole)
{
    if (whole <= 0)
        return u"0%"_s;
    return QString::number(qRound64(100.0 * double(part) / double(whole))) + u'%';
}

QString JournalLine::rightText() const
{
    return right ? u"Да"_s : u"Нет"_s;
}

QList<Slice> TrainerFigures::answerSlices() const
{
    return {{u"Правильные"_s, right}, {u"Ошибки"_s, wrong}};
}

TrainerFigures ReadTrainerFigures(const Source &source, int trainer, const Days &days)
{
    TrainerFigures figures;
    // One reading gives the counts, the journal, the line and the errors, in time order.
    const std::unique_ptr<QSqlQuery> query = TDBM::GetMyQuery(
        source.db,
        u"select date_in, matter, user_input, is_correct, wrong_answer from trainers_stat "
        "where id_user = :iu and id_trainer = :it and "_s
            + inPeriod() + u" order by date_in asc"_s,
        withDays({source.learner, trainer}, days));
    TermCache terms;
    QMap<QString, int> letters;
    int score = 0;
    while (query->next()) {
        JournalLine line;
        line.number = int(figures.journal.size()) + 1;
        line.dateTime = ShownDateTime(query->value(0).toString());
        line.matter = query->value(1).toString();
        line.input = terms(query->value(2).toString());
        line.right = query->value(3).toInt() == 1;
        if (line.right) {
            ++figures.right;
            ++score;
        } else {
            ++figures.wrong;
            --score;
            // An empty piece, a missing value or what follows a trailing comma is no letter.
            const QString wrong = query->value(4).toString();
            for (QStringView piece : QStringView(wrong).split(u',')) {
                if (!piece.isEmpty())
                    ++letters[piece.toString()];
            }
        }
        figures.journal.append(line);
        figures.score.append(score);
    }

    for (auto it = letters.cbegin(); it != letters.cend(); ++it)
        figures.errors.append({terms(it.key()), it.value()});
    // Counts as numbers, the largest first; equal counts by their lines "count=letter" from Я to А.
    std::stable_sort(figures.errors.begin(), figures.errors.end(), [](const ErrorCount &a, const ErrorCount &b) {
        if (a.count != b.count)
            return a.count > b.count;
        return DescendingTextCompare(u"%1=%2"_s.arg(a.count).arg(a.letter), u"%1=%2"_s.arg(b.count).arg(b.letter)) < 0;
    });
    return figures;
}

ErrorSlices SliceErrors(const QList<ErrorCount> &ranking, int shownCount, bool withRest)
{
    ErrorSlices pie;
    int rest = 0;
    for (qsizetype i = 0; i < ranking.size(); ++i) {
        if (i < shownCount)
            pie.slices.append({ranking[i].letter, ranking[i].count});
        else
            rest += ranking[i].count;
    }
    if (withRest)
        pie.rest = rest;
    return pie;
}

int ShownErrorCount(int radioItem)
{
    switch (radioItem) {
    case 1: return 10;
    case 2: return 15;
    default: return 5;
    }
}

QList<int> LabelledPoints(int count, int labels)
{
    QList<int> points;
    if (count <= 0)
        return points;
    if (count <= labels || labels < 2) {
        for (int i = 0; i < std::min(count, std::max(labels, 1)); ++i)
            points.append(i);
        return points;
    }
    for (int i = 0; i < labels; ++i)
        points.append(int(qint64(i) * (count - 1) / (labels - 1)));
    return points;
}

QList<AllTimeRow> ReadAllTimeRows(const Source &source, qint64 totalSeconds)
{
    int coursesPassed = 0;
    int lessonsPassed = 0;
    const QList<int> lessons = CourseLessonCounts();
    for (int course = 0; course < lessons.size(); ++course) {
        const int passed = PassedLessons::Count(source.db, source.learner, course, lessons[course]);
        lessonsPassed += passed;
        if (passed == lessons[course])
            ++coursesPassed;
    }

    const QMap<int, Answers> answers = answersPerTrainer(source, QString(), {});
    Answers all;
    int mostUsed = 0;
    for (auto it = answers.cbegin(); it != answers.cend(); ++it) {
        all.right += it->right;
        all.wrong += it->wrong;
        // The map runs from the lowest number up: a tie stays with the lower trainer.
        if (mostUsed == 0 || it->all() > answers.value(mostUsed).all())
            mostUsed = it.key();
    }

    QList<AllTimeRow> rows;
    rows.append({AllTimeRow::Course, u"Пройдено курсов "_s, QString::number(coursesPassed)});
    rows.append({AllTimeRow::Course, u"Пройдено уроков (в курсах) "_s, QString::number(lessonsPassed)});
    rows.append({AllTimeRow::Trainer, u"Пройдено этапов (в тренажёрах) "_s, QString::number(all.all())});
    const QList<int> level = LevelTrainers();
    for (int trainer : level) {
        rows.append({AllTimeRow::Trainer, u"Пройдено этапов в «"_s + TrainerName(source.db, trainer) + u'»',
                     QString::number(answers.value(trainer).all())});
    }
    rows.append({AllTimeRow::Trainer, u"Соотношение правильных и неправильных ответов во всех тренажёрах"_s,
                 u"%1/%2"_s.arg(all.right).arg(all.wrong)});
    rows.append({AllTimeRow::Trainer, u"Самый часто используемый тренажёр "_s,
                 mostUsed == 0 ? u"-"_s : TrainerName(source.db, mostUsed)});
    for (int trainer : level) {
        const Answers in = answers.value(trainer);
        rows.append({AllTimeRow::Trainer,
                     u"Соотношение правильных и неправильных ответов в «"_s + TrainerName(source.db, trainer) + u'»',
                     u"%1/%2"_s.arg(in.right).arg(in.wrong)});
    }
    rows.append({AllTimeRow::Clock, u"Общее время проведённое за программой"_s, TotalTimeText(totalSeconds)});
    return rows;
}

PeriodFigures ReadPeriodFigures(const Source &source, const Days &days)
{
    PeriodFigures figures;
    TrainerNames names(source.db);
    const QMap<int, Answers> answers =
        answersPerTrainer(source, u" and "_s + inPeriod(), PeriodValues(days.first, days.last));

    const QList<int> level = LevelTrainers();
    for (qsizetype i = 0; i < level.size(); ++i) {
        const int trainer = level[i];
        const Answers in = answers.value(trainer);
        figures.comparison.append({int(i) + 1, names(trainer), in.right, in.wrong, percentRight(in.right, in.wrong)});
        if (in.all() > 0)
            figures.errorShares.append({names(trainer), in.wrong * 100 / in.all()});
    }
    Answers all;
    for (const Answers &in : answers) {
        all.right += in.right;
        all.wrong += in.wrong;
    }
    figures.comparison.append(
        {int(level.size()) + 1, u"Все тренажёры"_s, all.right, all.wrong, percentRight(all.right, all.wrong)});

    QList<int> used = answers.keys();
    // The most used first; a tie goes to the lower trainer number.
    std::stable_sort(used.begin(), used.end(),
                     [&answers](int a, int b) { return answers.value(a).all() > answers.value(b).all(); });
    for (int trainer : used)
        figures.activitySlices.append({names(trainer), answers.value(trainer).all()});

    const std::unique_ptr<QSqlQuery> query = TDBM::GetMyQuery(
        source.db,
        u"select id_trainer, date_in from trainers_stat where id_user = :iu and "_s + inPeriod()
            + u" order by date_in desc"_s,
        withDays({source.learner}, days));
    figures.activity.reserve(all.all());
    while (query->next()) {
        figures.activity.append({int(figures.activity.size()) + 1, ShownDateTime(query->value(1).toString()),
                                 names(query->value(0).toInt())});
    }
    return figures;
}

QList<AnswerRecord> ReadAnswerRecords(const Source &source, int trainer, const Days &days)
{
    TArrValues values{source.learner};
    if (trainer != 0)
        values.append(trainer);
    const std::unique_ptr<QSqlQuery> query = TDBM::GetMyQuery(
        source.db,
        u"select date_in, id_trainer, matter, user_input, right_answer, wrong_answer, translit_sys, is_correct "
        "from trainers_stat where id_user = :iu"_s
            + (trainer != 0 ? u" and id_trainer = :it"_s : QString()) + u" and "_s + inPeriod()
            + u" order by date_in asc"_s,
        withDays(values, days));
    QList<AnswerRecord> records;
    while (query->next()) {
        records.append({query->value(0).toString(), query->value(1).toInt(), query->value(2), query->value(3),
                        query->value(4), query->value(5), query->value(6), query->value(7)});
    }
    return records;
}

} // namespace Statistics
