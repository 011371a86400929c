#pragma once

#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QVariant>

// Every figure the statistics show, from the clock and the answer records: the trainer statistics
// page, the "Мой прогресс" window and samvidra-stats all take them from here. Reading functions
// throw DatabaseError when the profile database refuses a query.
namespace Statistics {

// The eight period buttons: seven periods that end today, and the days the learner gives.
enum class Period { Today, Yesterday, Week, Month, Quarter, Year, AllDays, Custom };

// Whole days, from the first to the last, both included.
struct Days
{
    QDate first;
    QDate last;
};

// The first day of "Все дни", before any record: 6 January 1989.
QDate AllDaysFirst();

// The days of a period that ends today; a week starts on the most recent Sunday, "Год" is today
// less 365 days. Custom has no days of its own: it gives today alone.
Days DaysOf(Period period, const QDate &today);

// Whose records, and through which connection: the program's working connection, or a read-only
// one of samvidra-stats.
struct Source
{
    QSqlDatabase db;
    int learner = 0;
};

// The trainers with experience and levels, in the order of the list: their position there is their
// number in the overall statistics.
QList<int> LevelTrainers();
// Whether the trainer writes answer records, so that it has a statistics page.
bool HasStatistics(int trainer);
// A trainer's name: from the catalogue for trainers 1 to 11; a trainer of a later version that
// left records in the profile is named as its `trainers` row names it.
QString TrainerName(const QSqlDatabase &db, int trainer);

// A stored date and time as the statistics show it: "dd.MM.yyyy HH:mm:ss".
QString ShownDateTime(const QString &stored);
// Days, hours, minutes and seconds: "01 дней  01 часов 01 минут 01 секунд " for 90061.
QString TotalTimeText(qint64 seconds);
// A slice's share of the whole, as its mark shows it: "77%".
QString ShareText(qint64 part, qint64 whole);

// A piece of a chart: its label and its size.
struct Slice
{
    QString label;
    int value = 0;
};

// --- The trainer statistics page -------------------------------------------------------------

struct JournalLine
{
    int number = 0;       // from 1, in time order
    QString dateTime;     // as shown
    QString matter;       // what the task was about
    QString input;        // what the learner gave, class keys as terms
    bool right = false;
    QString rightText() const; // "Да" / "Нет"
};

struct ErrorCount
{
    QString letter; // class keys as terms
    int count = 0;
};

struct TrainerFigures
{
    int right = 0;
    int wrong = 0;
    QList<JournalLine> journal; // every answer of the period, in time order
    QList<int> score;           // the running score after each answer of the journal: +1 right, -1 wrong
    QList<ErrorCount> errors;   // the wrong letters, most frequent first

    // Марката says there is nothing to show exactly when the period has no answer.
    bool hasData() const { return !journal.isEmpty(); }
    // "Правильные" and "Ошибки", in that order.
    QList<Slice> answerSlices() const;
};

TrainerFigures ReadTrainerFigures(const Source &source, int trainer, const Days &days);

// The error pie: the first shownCount letters of the ranking, and "Остальные" for the rest when
// asked and there is any.
struct ErrorSlices
{
    QList<Slice> slices;
    int rest = 0; // the size of "Остальные"; 0: no such slice
};
ErrorSlices SliceErrors(const QList<ErrorCount> &ranking, int shownCount, bool withRest);
// The 5, 10 or 15 letters of the radio items 0, 1 and 2.
int ShownErrorCount(int radioItem);

// The points of a line of count points that carry their date as an axis label: about `labels` of
// them, evenly spread, the first and the last included.
QList<int> LabelledPoints(int count, int labels = 10);

// --- "Мой прогресс" --------------------------------------------------------------------------

struct AllTimeRow
{
    enum Icon { Course, Trainer, Clock };
    Icon icon = Trainer;
    QString caption;
    QString result;
};

// The 22 rows of "Общая статистика", all time. totalSeconds is the learner's time in the program.
QList<AllTimeRow> ReadAllTimeRows(const Source &source, qint64 totalSeconds);

struct ComparisonRow
{
    int number = 0; // 1 to 8 for the level trainers, 9 for "Все тренажёры"
    QString name;
    int right = 0;
    int wrong = 0;
    QString percent; // right × 100 div (right + wrong), or "-" without answers
};

struct ActivityLine
{
    int number = 0; // from 1, newest first
    QString dateTime;
    QString trainerName;
};

struct PeriodFigures
{
    QList<ComparisonRow> comparison; // nine rows
    QList<Slice> errorShares;        // per level trainer with answers: its % of wrong answers
    QList<ActivityLine> activity;    // newest first
    QList<Slice> activitySlices;     // answers per trainer, most first; ties to the lower number
};

PeriodFigures ReadPeriodFigures(const Source &source, const Days &days);

// --- The records themselves, for a spreadsheet ------------------------------------------------

struct AnswerRecord
{
    QString dateTime; // as stored: "yyyy-MM-dd HH:mm:ss.zzz"
    int trainer = 0;
    QVariant matter; // the text columns: null where nothing was stored
    QVariant userInput;
    QVariant rightAnswer;
    QVariant wrongAnswer;
    QVariant translitSys;
    QVariant isCorrect;
};

// The learner's answer records of the period, oldest first, of one trainer, or of all with 0.
QList<AnswerRecord> ReadAnswerRecords(const Source &source, int trainer, const Days &days);

} // namespace Statistics
