#pragma once

#include <QDateTime>
#include <QSqlDatabase>
#include <QString>

#include <functional>

// The database engine under the profile database: SQLite through Qt SQL, with what the program's
// statements expect of it.
//
// Every connection has the functions UCase (upper case of a text, Unicode-aware) and DateValue
// (the date part of a stored date and time, "yyyy-MM-dd"), and enforces foreign keys, so that the
// cascades delete a learner's rows with the learner. Commits reach the disk before they return.

enum class ConnectionMode {
    Shared,    // other connections may use the file at the same time
    Exclusive, // keeps every other connection, of this process or another, out until it closes
};

// Opens a connection of the given name on an existing database file and mends what a crash left
// half-written; a shared connection also checks the file's pages (PRAGMA quick_check). On failure
// the connection is removed again and error holds a text for the learner.
bool OpenDatabaseConnection(const QString &connectionName, const QString &path, ConnectionMode mode,
                            QString *error);
// Opens a connection of the given name on an existing database file that reads and never writes:
// it mends nothing, makes nothing and takes no write lock, so that it may read while the program
// runs. It has the functions UCase and DateValue. On failure the connection is removed again and
// error holds a text for the reader.
bool OpenReadOnlyDatabaseConnection(const QString &connectionName, const QString &path, QString *error);
// Whether a write through the connection reaches the file: false, with the engine's answer, for a
// read-only file or a file in a folder where its journal cannot be made. Changes nothing.
bool DatabaseAcceptsWrites(const QSqlDatabase &connection, QString *error);
// Begins a transaction that takes the write lock at once, waiting for another copy's write to end
// as long as the connection's busy time allows, so that it never fails half-way for the lock.
bool BeginWriteTransaction(QSqlDatabase &db, QString *error);
// Closes and forgets the named connection. Every query on it must be gone.
void CloseDatabaseConnection(const QString &connectionName);

// Whether a database file is at the path. An empty file is a database not made yet: a crash or
// another program may leave one, and it is made a database in place.
bool DatabaseFileExists(const QString &path);
// Makes a new, empty database file, or makes an empty file one; false with error's text when it
// cannot.
//
// A file made anew is made under a temporary name and renamed into place whole; prepare, when
// given, first fills it there (a database another copy or a crash may leave half made never
// appears under the real name).
bool CreateEmptyDatabaseFile(const QString &path, QString *error,
                             const std::function<bool(const QString &temporaryPath, QString *error)> &prepare = {});

// The date and time as the database stores them: text that sorts in time order.
QString DatabaseDateTime(const QDateTime &moment);
QDateTime DateTimeFromDatabase(const QVariant &stored);
