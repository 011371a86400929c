#include "store/sqlite_engine.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QUrl>

#include <sqlite3.h>

using namespace Qt::StringLiterals;

namespace {

// A shared connection waits this long for another copy of the program to finish writing; the
// upgrade waits a little for copies that are reading or writing at the moment it starts.
constexpr int sharedBusyTimeoutMs = 3000;
constexpr int exclusiveBusyTimeoutMs = 1000;
// Marks files made by the program.
constexpr int applicationId = 0x53616D76; // "Samv"

void upperCase(sqlite3_context *context, int, sqlite3_value **values)
{
    if (sqlite3_value_type(values[0]) == SQLITE_NULL) {
        sqlite3_result_null(context);
        return;
    }
    const auto *chars = static_cast<const QChar *>(sqlite3_value_text16(values[0]));
    const int bytes = sqlite3_value_bytes16(values[0]);
    const QString upper = QString(chars, bytes / 2).toUpper();
    sqlite3_result_text16(context, upper.utf16(), static_cast<int>(upper.size() * 2),
                          SQLITE_TRANSIENT);
}

void dateValue(sqlite3_context *context, int, sqlite3_value **values)
{
    if (sqlite3_value_type(values[0]) == SQLITE_NULL) {
        sqlite3_result_null(context);
        return;
    }
    const auto *text = reinterpret_cast<const char *>(sqlite3_value_text(values[0]));
    const int bytes = sqlite3_value_bytes(values[0]);
    sqlite3_result_text(context, text, std::min(bytes, 10), SQLITE_TRANSIENT);
}

sqlite3 *handleOf(const QSqlDatabase &db)
{
    const QVariant handle = db.driver()->handle();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return nullptr;
    return *static_cast<sqlite3 *const *>(handle.constData());
}

bool registerFunctions(const QSqlDatabase &db)
{
    sqlite3 *handle = handleOf(db);
    if (!handle)
        return false;
    // Each function takes its text in the encoding it reads, so that the engine converts nothing.
    return sqlite3_create_function_v2(handle, "UCase", 1, SQLITE_UTF16 | SQLITE_DETERMINISTIC, nullptr,
                                      upperCase, nullptr, nullptr, nullptr) == SQLITE_OK
        && sqlite3_create_function_v2(handle, "DateValue", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC,
                                      nullptr, dateValue, nullptr, nullptr, nullptr) == SQLITE_OK;
}

bool run(QSqlDatabase &db, const QString &statement, QString *error)
{
    QSqlQuery query(db);
    if (query.exec(statement))
        return true;
    *error = query.lastError().text();
    return false;
}

// PRAGMA quick_check finds what damage an interrupted write or a foreign hand can leave in the
// pages, in a fraction of the time of the full integrity check, which also compares every index
// with its table.
bool passesQuickCheck(QSqlDatabase &db, const QString &path, QString *error)
{
    QSqlQuery check(db);
    if (!check.exec(u"PRAGMA quick_check"_s)) {
        *error = check.lastError().text();
        return false;
    }
    QStringList problems;
    while (check.next())
        problems.append(check.value(0).toString());
    if (problems == QStringList{u"ok"_s})
        return true;
    *error = u"файл \"%1\" повреждён: %2"_s.arg(path, problems.mid(0, 3).join(u"; "_s));
    return false;
}

// Writing the program's mark gives a new or empty file its header, so that it is a database even
// before it has a table. A mark that a later commit will write to the disk with everything else
// need not reach it by itself.
bool markAsDatabase(const QString &path, QString *error, bool durable = true)
{
    const QString connectionName = u"samvidra-create"_s;
    bool marked = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_s, connectionName);
        db.setDatabaseName(path);
        if (!db.open())
            *error = db.lastError().text();
        else
            marked = (durable || run(db, u"PRAGMA synchronous = OFF"_s, error))
                && run(db, u"PRAGMA application_id = %1"_s.arg(applicationId), error);
        db.close();
    }
    QSqlDatabase::removeDatabase(connectionName);
    return marked;
}

QString busyText(const QString &engineText)
{
    if (engineText.contains(u"locked"_s) || engineText.contains(u"busy"_s))
        return u"база профилей занята другой копией программы (%1)"_s.arg(engineText);
    return engineText;
}

} // namespace

bool OpenDatabaseConnection(const QString &connectionName, const QString &path, ConnectionMode mode,
                            QString *error)
{
    if (!QFileInfo::exists(path)) {
        *error = u"Файл базы данных \"%1\" не найден"_s.arg(path);
        return false;
    }

    bool opened = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_s, connectionName);
        // Opened as an address so that the engine never makes a new file in place of a missing one.
        db.setDatabaseName(QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded) + u"?mode=rw"_s);
        db.setConnectOptions(u"QSQLITE_OPEN_URI;QSQLITE_BUSY_TIMEOUT=%1"_s.arg(
            mode == ConnectionMode::Shared ? sharedBusyTimeoutMs : exclusiveBusyTimeoutMs));
        if (!db.open()) {
            *error = db.lastError().text();
        } else if (!registerFunctions(db)) {
            *error = u"не удалось подготовить соединение с базой данных"_s;
        } else if (run(db, u"PRAGMA foreign_keys = ON"_s, error)
                   && run(db, u"PRAGMA synchronous = FULL"_s, error)
                   && run(db, u"PRAGMA cache_size = -16384"_s, error)
                   // The first read rolls back what a crash left half-written, from the journal;
                   // a file that is no database shows itself here.
                   && run(db, u"SELECT count(*) FROM sqlite_master"_s, error)
                   // What is damaged beyond that shows in the pages. The upgrade's exclusive
                   // connection leaves the check to the working connection that follows it at
                   // every start, so that a large profile is read through once, not twice.
                   && (mode == ConnectionMode::Exclusive || passesQuickCheck(db, path, error))) {
            opened = mode == ConnectionMode::Shared
                || (run(db, u"PRAGMA locking_mode = EXCLUSIVE"_s, error)
                    && run(db, u"BEGIN EXCLUSIVE"_s, error) && run(db, u"COMMIT"_s, error));
        }
        if (!opened) {
            *error = busyText(*error);
            db.close();
        }
    }
    if (!opened)
        QSqlDatabase::removeDatabase(connectionName);
    return opened;
}

bool OpenReadOnlyDatabaseConnection(const QString &connectionName, const QString &path, QString *error)
{
    if (!QFileInfo::exists(path)) {
        *error = u"Файл базы данных \"%1\" не найден"_s.arg(path);
        return false;
    }
    bool opened = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_s, connectionName);
        db.setDatabaseName(QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded) + u"?mode=ro"_s);
        db.setConnectOptions(u"QSQLITE_OPEN_URI;QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=%1"_s.arg(sharedBusyTimeoutMs));
        if (!db.open())
            *error = db.lastError().text();
        else if (!registerFunctions(db))
            *error = u"не удалось подготовить соединение с базой данных"_s;
        else
            opened = run(db, u"SELECT count(*) FROM sqlite_master"_s, error);
        if (!opened) {
            *error = busyText(*error);
            db.close();
        }
    }
    if (!opened)
        QSqlDatabase::removeDatabase(connectionName);
    return opened;
}

bool DatabaseAcceptsWrites(const QSqlDatabase &connection, QString *error)
{
    QSqlDatabase db = connection;
    // Setting the schema cookie to its own value writes the first page, which needs both the file
    // and, for the journal, its folder; rolled back, it leaves the file as it was.
    QSqlQuery version(db);
    if (!version.exec(u"PRAGMA user_version"_s) || !version.next()) {
        *error = version.lastError().text();
        return false;
    }
    const QString rewrite = u"PRAGMA user_version = %1"_s.arg(version.value(0).toInt());
    version.finish();
    if (!run(db, u"BEGIN IMMEDIATE"_s, error))
        return false;
    const bool written = run(db, rewrite, error);
    QString ignored;
    run(db, u"ROLLBACK"_s, &ignored);
    return written;
}

bool BeginWriteTransaction(QSqlDatabase &db, QString *error)
{
    return run(db, u"BEGIN IMMEDIATE"_s, error);
}

void CloseDatabaseConnection(const QString &connectionName)
{
    {
        QSqlDatabase db = QSqlDatabase::database(connectionName, false);
        if (db.isValid())
            db.close();
    }
    QSqlDatabase::removeDatabase(connectionName);
}

bool DatabaseFileExists(const QString &path)
{
    const QFileInfo file(path);
    return file.exists() && file.size() > 0;
}

bool CreateEmptyDatabaseFile(const QString &path, QString *error,
                             const std::function<bool(const QString &temporaryPath, QString *error)> &prepare)
{
    const QFileInfo existing(path);
    if (existing.exists() && existing.size() > 0) {
        *error = u"файл \"%1\" уже существует"_s.arg(path);
        return false;
    }
    // An empty file is a database not made yet; the engine's locks let two copies that find it at
    // the same moment both make it one.
    if (existing.exists())
        return markAsDatabase(path, error);

    // Made under a name of its own and renamed into place whole, so that neither another copy of
    // the program nor the start after a crash ever finds a file half made.
    const QString temporary = u"%1.%2.new"_s.arg(path).arg(QRandomGenerator::global()->generate(), 8, 16,
                                                           QLatin1Char('0'));
    if (!markAsDatabase(temporary, error, !prepare) || (prepare && !prepare(temporary, error))) {
        QFile::remove(temporary);
        QFile::remove(temporary + u"-journal"_s);
        return false;
    }
    // Renaming never replaces a file: when another copy has just made the database, it is kept.
    QFile made(temporary);
    if (made.rename(path))
        return true;
    const QString refusal = made.errorString();
    made.remove();
    if (QFileInfo::exists(path)) // another copy was quicker
        return DatabaseFileExists(path) || markAsDatabase(path, error);
    *error = refusal;
    return false;
}

QString DatabaseDateTime(const QDateTime &moment)
{
    return moment.toString(u"yyyy-MM-dd HH:mm:ss.zzz"_s);
}

QDateTime DateTimeFromDatabase(const QVariant &stored)
{
    const QString text = stored.toString();
    QDateTime moment = QDateTime::fromString(text, u"yyyy-MM-dd HH:mm:ss.zzz"_s);
    if (!moment.isValid())
        moment = QDateTime::fromString(text, Qt::ISODateWithMs);
    return moment;
}
