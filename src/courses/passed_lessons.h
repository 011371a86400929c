#pragma once

#include <QList>
#include <QSqlDatabase>
#include <QString>

// The rows of courses_data that say a lesson of a course is passed: named "kakie_uroki_proidenni_"
// followed by the lesson's number as the program writes it (no leading zero, no space), in any
// letter case, with the value "True" in any letter case.
// Only lessons 1 to lessonCount count; page 0 ("О курсе") is stored as "False" and never counts.
// Both throw DatabaseError when the profile database refuses the query.
namespace PassedLessons {

// The numbers of the passed lessons, ascending, each once.
QList<int> Numbers(int idUser, int idCourse, int lessonCount);
// How many lessons are passed.
int Count(int idUser, int idCourse, int lessonCount);
// The same on another connection to a profile database (a command's read-only one).
QList<int> Numbers(const QSqlDatabase &db, int idUser, int idCourse, int lessonCount);
int Count(const QSqlDatabase &db, int idUser, int idCourse, int lessonCount);

// The name of the row that marks a page passed: "kakie_uroki_proidenni_" + page.
QString RowName(int page);

} // namespace PassedLessons
