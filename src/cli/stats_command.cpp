/*
 * Prints a learner's statistics from the profile database as text, without changing the database.
 * RunStats calls run, which reads the options, works out the period's days, opens the first
 * profile database found read-only and picks the learner. It then prints one of three outputs: the
 * CSV answer journal, one trainer's statistics page, or the "Мой прогресс" summary. Wrong use
 * gives status 2 and a hint to read the help; a missing or failing database gives status 1.
 * RunStats turns a DatabaseError from any query into status 1 and closes the named connection on
 * every path.
 */
#include "cli/stats_command.h"

#include "shell/clock.h"
#include "store/database_error.h"
#include "store/database_module.h"
#include "store/sqlite_engine.h"
#include "trainers/framework/statistics.h"

#include <QFileInfo>
#include <QSqlQuery>

#include <optional>

using namespace Qt::StringLiterals;
using Statistics::Period;

namespace {

// The same name is used to open the connection in run and to close it in RunStats, so every call
// starts from a freshly opened connection.
const QString connectionName = u"samvidra-stats"_s;

// Printed with status 0 for --help or -h, before any other argument is checked.
const char usage[] =
    "Использование: samvidra-stats --learner ИМЯ [--learner-id ID] [--trainer N]\n"
    "                              [--period today|yesterday|week|month|quarter|year|all|ОТ..ДО]\n"
    "                              [--errors 5|10|15] [--rest] [--today ГГГГ-ММ-ДД]\n"
    "                              [--journal [--csv]]\n"
    "Показывает статистику ученика из базы профилей программы, не меняя её:\n"
    "без --trainer то, что показывает окно «Мой прогресс», с --trainer N — страница\n"
    "статистики тренажёра N. Период по умолчанию — today; ОТ и ДО — даты ГГГГ-ММ-ДД,\n"
    "оба дня входят в период. --errors и --rest — параметры диаграммы ошибок.\n"
    "--journal выводит строки журнала, с --csv — записи ответов за период в CSV.\n";

// status becomes the outcome's exit status; every failure made in this file uses 2, meaning wrong
// use.
struct Failure
{
    int status;
    QString message;
};

// Unset options keep these defaults: the period today, the 5 most frequent errors, and no rest
// slice.
struct Options
{
    QString learner;
    std::optional<int> learnerId;
    std::optional<int> trainer;
    QString period = u"today"_s;
    int errors = 5;
    bool rest = false;
    std::optional<QDate> today;
    bool journal = false;
    bool csv = false;
};

// Reads the options; a failure is wrong use.
std::optional<Failure> readOptions(const QList<QByteArray> &arguments, Options &options)
{
    // Names already seen, used to reject duplicates; "--errors=10" followed by "--errors 5" counts
    // as the same option twice.
    QStringList given;
    for (int i = 0; i < arguments.size(); ++i) {
        const QString argument = QString::fromUtf8(arguments[i]);
        QString name = argument;
        std::optional<QString> value;
        // "--name=value" is split at the first '=', so "--errors=10" gives the name "--errors" and
        // the value "10"; an argument without "--" stays whole and fails as unknown.
        if (const qsizetype equals = argument.indexOf(u'='); argument.startsWith(u"--"_s) && equals > 0) {
            name = argument.left(equals);
            value = argument.mid(equals + 1);
        }
        static const QStringList withValue = {u"--learner"_s, u"--learner-id"_s, u"--trainer"_s,
                                              u"--period"_s, u"--errors"_s, u"--today"_s};
        static const QStringList flags = {u"--rest"_s, u"--journal"_s, u"--csv"_s};
        // Bare values that do not follow an option needing one land here and are reported as
        // unknown.
        if (!withValue.contains(name) && !flags.contains(name))
            return Failure{2, u"неизвестный параметр «%1»"_s.arg(argument)};
        if (given.contains(name))
            return Failure{2, u"параметр %1 указан дважды"_s.arg(name)};
        given.append(name);
        if (flags.contains(name)) {
            // A flag given in the "=value" form, such as "--rest=1", is refused.
            if (value)
                return Failure{2, u"параметр %1 не принимает значения"_s.arg(name)};
            options.rest |= name == u"--rest"_s;
            options.journal |= name == u"--journal"_s;
            options.csv |= name == u"--csv"_s;
            continue;
        }
        if (!value) {
            // The next argument is taken as the value even if it starts with "--", so "--learner
            // --rest" names a learner "--rest".
            if (i + 1 >= arguments.size())
                return Failure{2, u"после %1 нужно значение"_s.arg(name)};
            value = QString::fromUtf8(arguments[++i]);
        }
        bool isNumber = false;
        if (name == u"--learner"_s) {
            options.learner = *value;
        } else if (name == u"--learner-id"_s) {
            options.learnerId = value->toInt(&isNumber);
            if (!isNumber)
                return Failure{2, u"--learner-id: «%1» не номер ученика"_s.arg(*value)};
        } else if (name == u"--trainer"_s) {
            options.trainer = value->toInt(&isNumber);
            if (!isNumber)
                return Failure{2, u"--trainer: «%1» не номер тренажёра"_s.arg(*value)};
        } else if (name == u"--period"_s) {
            // The period text is checked later by daysOf, against the date chosen as today.
            options.period = *value;
        } else if (name == u"--errors"_s) {
            options.errors = value->toInt(&isNumber);
            // Only 5, 10 or 15 are accepted; anything else, numeric or not, is wrong use.
            if (!isNumber || (options.errors != 5 && options.errors != 10 && options.errors != 15))
                return Failure{2, u"--errors: диаграмма ошибок показывает 5, 10 или 15 самых частых, а не «%1»"_s.arg(*value)};
        } else if (name == u"--today"_s) {
            options.today = QDate::fromString(*value, Qt::ISODate);
            if (!options.today->isValid())
                return Failure{2, u"--today: «%1» не дата ГГГГ-ММ-ДД"_s.arg(*value)};
        }
    }
    // These checks run only after every argument is read, so a missing learner is reported before
    // a bad trainer number.
    if (options.learner.isEmpty() && !options.learnerId)
        return Failure{2, u"не указан ученик: --learner ИМЯ или --learner-id ID"_s};
    if (options.csv && !options.journal)
        return Failure{2, u"--csv выводит журнал: укажите и --journal"_s};
    if (options.trainer && (*options.trainer < 1 || *options.trainer > 11))
        return Failure{2, u"нет тренажёра №%1: тренажёры программы — с 1 по 11"_s.arg(*options.trainer)};
    // The trainer number is checked against 1 to 11 first, so HasStatistics only sees numbers in
    // that range.
    if (options.trainer && !Statistics::HasStatistics(*options.trainer))
        return Failure{2, u"у тренажёра №%1 нет статистики: он не записывает ответы"_s.arg(*options.trainer)};
    return std::nullopt;
}

// Turns the period text into inclusive days: a named period goes to Statistics::DaysOf relative to
// today, and anything else must be exactly "FROM..TO" with two ISO dates. On failure it returns
// nothing and writes the message into *problem.
std::optional<Statistics::Days> daysOf(const QString &period, const QDate &today, QString *problem)
{
    static const QList<std::pair<QString, Period>> named = {
        {u"today"_s, Period::Today},     {u"yesterday"_s, Period::Yesterday}, {u"week"_s, Period::Week},
        {u"month"_s, Period::Month},     {u"quarter"_s, Period::Quarter},     {u"year"_s, Period::Year},
        {u"all"_s, Period::AllDays},
    };
    for (const auto &[name, value] : named) {
        if (period == name)
            return Statistics::DaysOf(value, today);
    }
    // Text with more than one "..", or with none, does not give two ends and gets the general
    // message.
    const QStringList ends = period.split(u".."_s);
    if (ends.size() == 2) {
        const QDate first = QDate::fromString(ends[0], Qt::ISODate);
        const QDate last = QDate::fromString(ends[1], Qt::ISODate);
        // Equal ends are allowed and give a one-day period.
        if (first.isValid() && last.isValid() && first <= last)
            return Statistics::Days{first, last};
        // Two valid dates in the wrong order get their own message; one unreadable end falls
        // through to the general one.
        if (first.isValid() && last.isValid()) {
            *problem = u"--period: начало периода «%1» позже его конца"_s.arg(period);
            return std::nullopt;
        }
    }
    *problem = u"--period: неизвестный период «%1»: today, yesterday, week, month, quarter, year, all "
               "или ГГГГ-ММ-ДД..ГГГГ-ММ-ДД"_s.arg(period);
    return std::nullopt;
}

// The learner the options name: by name, by id, or by both.
std::optional<int> findLearner(const QSqlDatabase &db, const Options &options, Failure *failure)
{
    // Every learner is read in id order, so the lists of names and ids in the messages come out in
    // that order.
    const std::unique_ptr<QSqlQuery> query = TDBM::GetMyQuery(db, u"select id, username from users order by id"_s, {});
    QList<int> named;
    QStringList names;
    bool idFound = false;
    while (query->next()) {
        const int id = query->value(0).toInt();
        const QString name = query->value(1).toString();
        names.append(name);
        // Every learner with the given name is collected, because names need not be unique.
        if (!options.learner.isEmpty() && name == options.learner)
            named.append(id);
        if (options.learnerId && id == *options.learnerId)
            idFound = idFound || options.learner.isEmpty() || name == options.learner;
    }
    // An id, when given, decides alone; a name alone must match exactly one learner. For example,
    // with two learners named "X" with ids 1 and 2, "--learner X" fails and lists "1, 2", while
    // adding "--learner-id 2" picks the second one.
    if (options.learnerId) {
        if (idFound)
            return *options.learnerId;
        *failure = {2, options.learner.isEmpty()
                           ? u"нет ученика с номером %1"_s.arg(*options.learnerId)
                           : u"у ученика «%1» нет номера %2"_s.arg(options.learner).arg(*options.learnerId)};
        return std::nullopt;
    }
    if (named.size() == 1)
        return named.first();
    if (named.isEmpty()) {
        *failure = {2, u"нет ученика «%1»; ученики в базе: %2"_s.arg(options.learner,
                                                                          names.isEmpty() ? u"(нет)"_s : names.join(u", "_s))};
        return std::nullopt;
    }
    QStringList ids;
    for (int id : named)
        ids.append(QString::number(id));
    *failure = {2, u"ученик «%1» в базе не один, их номера: %2; выберите одного: --learner-id"_s.arg(options.learner,
                                                                                                   ids.join(u", "_s))};
    return std::nullopt;
}

qint64 storedTotalTime(const Statistics::Source &source)
{
    const std::unique_ptr<QSqlQuery> query = TDBM::GetMyQuery(
        source.db, u"select setting_value from users_settings where id_user = :iu and UCase(setting_name) = :key"_s,
        {source.learner, u"VAR_OBSHEE_VREMYA"_s});
    // With no such setting it returns 0, and text that does not read as a number also gives 0.
    return query->next() ? query->value(0).toString().trimmed().toLongLong() : 0;
}

QString shownDay(const QDate &day)
{
    return day.toString(u"dd.MM.yyyy"_s);
}

// A field is quoted only when it holds a comma, a quote or a line break, and inner quotes are
// doubled: a"b becomes "a""b".
QString csvField(const QString &text)
{
    if (!text.contains(u',') && !text.contains(u'"') && !text.contains(u'\n') && !text.contains(u'\r'))
        return text;
    QString quoted = text;
    quoted.replace(u"\""_s, u"\"\""_s);
    return u'"' + quoted + u'"';
}

QString csvJournal(const Statistics::Source &source, int trainer, const Statistics::Days &days)
{
    const QList<Statistics::AnswerRecord> records = Statistics::ReadAnswerRecords(source, trainer, days);
    QHash<int, QString> names;
    // Lines end in CRLF, and the header names each column in the order of the fields below.
    QString out = u"number,date_in,id_trainer,trainer,matter,user_input,right_answer,wrong_answer,translit_sys,is_correct\r\n"_s;
    int number = 0;
    for (const Statistics::AnswerRecord &record : records) {
        // Each trainer's name is looked up once and then reused from names for the following
        // records.
        if (!names.contains(record.trainer))
            names.insert(record.trainer, Statistics::TrainerName(source.db, record.trainer));
        const QStringList fields = {
            QString::number(++number), record.dateTime.left(19), QString::number(record.trainer),
            names.value(record.trainer), record.matter.toString(), record.userInput.toString(),
            record.rightAnswer.toString(), record.wrongAnswer.toString(), record.translitSys.toString(),
            record.isCorrect.toString(),
        };
        QStringList quoted;
        for (const QString &field : fields)
            quoted.append(csvField(field));
        out += quoted.join(u',') + u"\r\n"_s;
    }
    return out;
}

QString slicesText(const QList<Statistics::Slice> &slices)
{
    // The total of all slices is the base for each slice's share, so the printed shares are
    // relative to the slices given.
    qint64 whole = 0;
    for (const Statistics::Slice &slice : slices)
        whole += slice.value;
    QString out;
    for (const Statistics::Slice &slice : slices)
        out += u"  %1\t%2\t%3\n"_s.arg(slice.label).arg(slice.value).arg(Statistics::ShareText(slice.value, whole));
    return out;
}

QString trainerPage(const Statistics::Source &source, const QString &learnerName, int trainer,
                    const Statistics::Days &days, const Options &options)
{
    const Statistics::TrainerFigures figures = Statistics::ReadTrainerFigures(source, trainer, days);
    // With --journal only the journal lines are printed, and none of the summary sections.
    if (options.journal) {
        QString out = u"id\tДата и время\t  Получено\t  Введённый ответ\t  Правильно?\n"_s;
        for (const Statistics::JournalLine &line : figures.journal)
            out += u"%1\t%2\t%3\t%4\t%5\n"_s.arg(line.number).arg(line.dateTime, line.matter, line.input, line.rightText());
        return out;
    }
    QString out = u"Статистика по тренажёру №%1\n%2\n"_s.arg(trainer).arg(Statistics::TrainerName(source.db, trainer));
    out += u"Ученик: %1 (id %2)\nПериод: %3 – %4\n"_s.arg(learnerName).arg(source.learner).arg(shownDay(days.first),
                                                                                              shownDay(days.last));
    out += u"\nОбщая диаграмма\n"_s;
    if (figures.hasData())
        out += slicesText(figures.answerSlices());
    else
        out += u"  Данных нет, пройдите хотябы несколько этапов в тренажёре, чтобы мы могли подготовить для вас "
               "статистику или выберите другую дату.\n"_s;

    // The error pie keeps the options.errors most frequent errors; the rest of the count is
    // appended as one "Остальные" slice only when it is above zero.
    const Statistics::ErrorSlices pie = Statistics::SliceErrors(figures.errors, options.errors, options.rest);
    QList<Statistics::Slice> slices = pie.slices;
    if (pie.rest > 0)
        slices.append({u"Остальные"_s, pie.rest});
    out += u"\nДиаграмма ошибок (%1 самых частых%2)\n"_s.arg(options.errors).arg(options.rest ? u" и остальные"_s : QString());
    out += slicesText(slices);
    out += u"\nОшибки по числу\n"_s;
    for (const Statistics::ErrorCount &error : figures.errors)
        out += u"  %1\t%2\n"_s.arg(error.letter).arg(error.count);

    out += u"\nГрафик правильных ответов — точек: %1, последнее значение: %2\n"_s.arg(figures.score.size())
               .arg(figures.score.isEmpty() ? 0 : figures.score.last());
    // The same index reads the date from journal and the value from score, so the figures must
    // keep the two lists in step.
    for (int i : Statistics::LabelledPoints(int(figures.score.size())))
        out += u"  %1\t%2\t%3\n"_s.arg(i + 1).arg(figures.journal[i].dateTime).arg(figures.score[i]);
    out += u"\nЖурнал — строк: %1 (сами строки: --journal)\n"_s.arg(figures.journal.size());
    return out;
}

QString progressWindow(const Statistics::Source &source, const QString &learnerName, const Statistics::Days &days,
                       const Options &options)
{
    const Statistics::PeriodFigures figures = Statistics::ReadPeriodFigures(source, days);
    // As in trainerPage, --journal prints only the activity lines.
    if (options.journal) {
        QString out = u"id\t  Дата и время\t  Название тренажёра\n"_s;
        for (const Statistics::ActivityLine &line : figures.activity)
            out += u"%1\t%2\t%3\n"_s.arg(line.number).arg(line.dateTime, line.trainerName);
        return out;
    }
    QString out = u"Мой прогресс\nУченик: %1 (id %2)\n\nОбщая статистика\n"_s.arg(learnerName).arg(source.learner);
    // The stored total time feeds the all-time rows, which do not depend on the chosen period.
    for (const Statistics::AllTimeRow &row : Statistics::ReadAllTimeRows(source, storedTotalTime(source)))
        out += u"  %1\t%2\n"_s.arg(row.caption, row.result);
    out += u"\nПериод: %1 – %2\n\nСравнительная таблица\n"_s.arg(shownDay(days.first), shownDay(days.last));
    out += u"  id\t  Название тренажёра\tПравильных ответов\tНеправильных ответов\t% правильных ответов\n"_s;
    for (const Statistics::ComparisonRow &row : figures.comparison)
        out += u"  %1\t%2\t%3\t%4\t%5\n"_s.arg(row.number).arg(row.name).arg(row.right).arg(row.wrong).arg(row.percent);
    out += u"\nДиаграмма активности\n"_s + slicesText(figures.activitySlices);
    out += u"\nДиаграмма с наибольшим % ошибок\n"_s;
    for (const Statistics::Slice &slice : figures.errorShares)
        out += u"  %1\t%2%\n"_s.arg(slice.label).arg(slice.value);
    out += u"\nЖурнал последней активности — строк: %1 (сами строки: --journal)\n"_s.arg(figures.activity.size());
    return out;
}

StatsOutcome failed(int status, const QString &message)
{
    // The message goes to the error text with the program's name in front; only status 2 adds the
    // line pointing to --help.
    return {status, {}, (u"samvidra-stats: "_s + message + u'\n').toUtf8()
                            + (status == 2 ? QByteArray("Справка: samvidra-stats --help\n") : QByteArray())};
}

StatsOutcome run(const QList<QByteArray> &arguments, const QString &profilesFolder)
{
    // --help and -h must appear as whole arguments, and they win over any other argument,
    // including wrong ones.
    if (arguments.contains("--help") || arguments.contains("-h"))
        return {0, QByteArray(usage), {}};
    Options options;
    if (const std::optional<Failure> failure = readOptions(arguments, options))
        return failed(failure->status, failure->message);
    // --today replaces the clock's date, which makes every named period computable for a fixed
    // day.
    const QDate today = options.today.value_or(Clock::today());
    QString problem;
    const std::optional<Statistics::Days> days = daysOf(options.period, today, &problem);
    if (!days)
        return failed(2, problem);

    QString path;
    // The first candidate whose file exists is used; the later ones are not tried.
    for (const QString &candidate : ProfileDatabaseCandidates(profilesFolder)) {
        if (DatabaseFileExists(candidate)) {
            path = candidate;
            break;
        }
    }
    if (path.isEmpty())
        return failed(1, u"не найдена база профилей samvidra.mdb (искал в %1 и в папках выше)"_s.arg(profilesFolder));
    QString error;
    if (!OpenReadOnlyDatabaseConnection(connectionName, path, &error))
        return failed(1, u"не удалось открыть базу профилей %1: %2"_s.arg(path, error));

    // false: takes the connection opened above without trying to open it again.
    const QSqlDatabase db = QSqlDatabase::database(connectionName, false);
    Failure failure{0, {}};
    const std::optional<int> learner = findLearner(db, options, &failure);
    if (!learner)
        return failed(failure.status, failure.message);
    const std::unique_ptr<QSqlQuery> name = TDBM::GetMyQuery(db, u"select username from users where id = :iu"_s, {*learner});
    // The id was just found in users, so this row is expected; an empty name is printed if it is
    // not there.
    const QString learnerName = name->next() ? name->value(0).toString() : QString();
    const Statistics::Source source{db, *learner};
    QString out;
    // CSV output wins over both pages; readOptions already ensures that --csv comes with
    // --journal. Without --trainer, csvJournal is given 0 as the trainer.
    if (options.journal && options.csv)
        out = csvJournal(source, options.trainer.value_or(0), *days);
    else if (options.trainer)
        out = trainerPage(source, learnerName, *options.trainer, *days, options);
    else
        out = progressWindow(source, learnerName, *days, options);
    return {0, out.toUtf8(), {}};
}

} // namespace

// Wraps run so that a DatabaseError thrown by any query becomes a status-1 outcome instead of
// leaving this function.
StatsOutcome RunStats(const QList<QByteArray> &arguments, const QString &profilesFolder)
{
    StatsOutcome outcome;
    try {
        outcome = run(arguments, profilesFolder);
    } catch (const DatabaseError &error) {
        outcome = failed(1, u"база профилей не ответила: "_s + error.message());
    }
    // Runs after success, failure or a caught error alike, so no connection stays registered under
    // connectionName between calls.
    CloseDatabaseConnection(connectionName);
    return outcome;
}
