#include "courses/passed_lessons.h"

#include "store/database_module.h"

#include <QSqlQuery>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

const QString rowPrefix = u"kakie_uroki_proidenni_"_s;

// The underscores are escaped because LIKE reads a bare one as "any character"; the engine's
// LIKE ignores the case of these Latin letters, and the value is compared upper-cased, so rows
// written by hand in any letter case count too.
const QString passedRows = u"select param_name from courses_data "
                           "where id_user = :iu and id_course = :ic "
                           "and param_name like 'kakie\\_uroki\\_proidenni\\_%' escape '\\' "
                           "and UCase(param_value) = 'TRUE'"_s;

} // namespace

namespace PassedLessons {

QList<int> Numbers(int idUser, int idCourse, int lessonCount)
{
    return Numbers(TDBM::connection(), idUser, idCourse, lessonCount);
}

QList<int> Numbers(const QSqlDatabase &db, int idUser, int idCourse, int lessonCount)
{
    QList<int> numbers;
    const std::unique_ptr<QSqlQuery> query = TDBM::GetMyQuery(db, passedRows, {idUser, idCourse});
    while (query->next()) {
        // Only the name the program itself would write for a lesson marks it: "…_07" or "…_7 "
        // is another row, which the bookmark's writes would never find again.
        const QString suffix = query->value(0).toString().mid(rowPrefix.size());
        bool isNumber = false;
        const int lesson = suffix.toInt(&isNumber);
        if (isNumber && lesson >= 1 && lesson <= lessonCount && QString::number(lesson) == suffix)
            numbers.append(lesson);
    }
    std::sort(numbers.begin(), numbers.end());
    numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
    return numbers;
}

int Count(int idUser, int idCourse, int lessonCount)
{
    return Count(TDBM::connection(), idUser, idCourse, lessonCount);
}

int Count(const QSqlDatabase &db, int idUser, int idCourse, int lessonCount)
{
    return static_cast<int>(Numbers(db, idUser, idCourse, lessonCount).size());
}

QString RowName(int page)
{
    return rowPrefix + QString::number(page);
}

} // namespace PassedLessons
