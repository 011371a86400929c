#pragma once

#include "store/database_module.h"

#include <QDate>
#include <QSqlQuery>
#include <QString>
#include <QVariant>

// A small profile of answer records written by hand, for the statistics: Вера's answers in
// trainers 1, 3, 7 and in a trainer 12 of a later version, spread around Wednesday 15 May 2024 (a
// leap year), her passed lessons, and another learner's answers that must never show.
//
// Вера in trainer 1:
//   today, 15 May:      10 right (09:00:00 to 09:00:09), then wrong "क,ृ" (10:00:00), "क," (10:00:01)
//                       and "" (23:59:59.999)
//   Tuesday 14 May:     1 right
//   Sunday 12 May:      wrong "ख"            Saturday 11 May: wrong "ग"
//   1 May 00:00:        1 right              30 April 23:59:59.999: 1 right
//   20 March:           1 right, then 17 wrong: 9 × "घ,च,ङ", 1 × "घ,च", 2 × "घ", and "छ", "ज", "झ", "ञ", "ट"
//   15 May 2023 23:59:59.999: wrong "ठ"      16 May 2023 00:00: wrong "ड"
//   6 January 1989 12:00: 1 right            5 January 1989 12:00: wrong "ढ"
// Вера today in trainer 7: 3 right and 1 wrong with class keys (11:00:00 to 11:00:03); in trainer 3:
// 2 right (12:00:00, 12:00:01); in trainer 12: 2 right (13:00:00, 13:00:01).
// Courses: all ten lessons of course 3, lesson 5 of course 1 ("TRUE"), and rows that are no passed
// lesson (page 0 "False", "…_07").
// The other learner: 5 wrong answers "क" in trainer 1 today.
namespace StatisticsProfile {

inline QDate today()
{
    return QDate(2024, 5, 15);
}

inline void record(const QSqlDatabase &db, int user, int trainer, const QString &date, const QVariant &matter,
                   const QVariant &input, bool right, const QVariant &wrong)
{
    QSqlQuery insert(db);
    insert.prepare(QStringLiteral("insert into trainers_stat (id_user, id_trainer, date_in, matter, user_input, "
                                  "right_answer, wrong_answer, translit_sys, is_correct) values (?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    for (const QVariant &value : {QVariant(user), QVariant(trainer), QVariant(date), matter, input,
                                  QVariant(), wrong, QVariant(0), QVariant(right ? 1 : 0)})
        insert.addBindValue(value);
    insert.exec();
}

inline void write(const QSqlDatabase &db, int vera, int other)
{
    using namespace Qt::StringLiterals;
    QSqlDatabase connection = db;
    connection.transaction();
    // A later version names its trainer 12 in the table the upgrade filled with "Тренажер 12".
    QSqlQuery(db).exec(u"update trainers set trainer_name = 'Тренажёр из новой версии' where id = 12"_s);
    const auto t1 = [&db, vera](const QString &date, bool right, const QVariant &wrong = {},
                                const QString &matter = u"राम"_s, const QString &input = u"rāma"_s) {
        record(db, vera, 1, date, matter, input, right, wrong);
    };
    for (int i = 0; i < 10; ++i)
        t1(u"2024-05-15 09:00:0%1.000"_s.arg(i), true);
    t1(u"2024-05-15 10:00:00.000"_s, false, u"क,ृ"_s, u"कृष्ण"_s, u"kṛṣna"_s);
    t1(u"2024-05-15 10:00:01.000"_s, false, u"क,"_s, u"कृष्ण"_s, u"kṛ"_s);
    t1(u"2024-05-15 23:59:59.999"_s, false, u""_s, u"गुरु"_s, u""_s);
    t1(u"2024-05-14 18:30:00.000"_s, true, {}, u"धर्म"_s, u"dharma"_s);
    t1(u"2024-05-12 08:00:00.000"_s, false, u"ख"_s);
    t1(u"2024-05-11 20:00:00.000"_s, false, u"ग"_s);
    t1(u"2024-05-01 00:00:00.000"_s, true);
    t1(u"2024-04-30 23:59:59.999"_s, true);
    int second = 0;
    const auto march = [&second] { return u"2024-03-20 10:00:%1.000"_s.arg(second++, 2, 10, QChar(u'0')); };
    t1(march(), true);
    for (int i = 0; i < 9; ++i)
        t1(march(), false, u"घ,च,ङ"_s);
    t1(march(), false, u"घ,च"_s);
    t1(march(), false, u"घ"_s);
    t1(march(), false, u"घ"_s);
    for (const QString &letter : {u"छ"_s, u"ज"_s, u"झ"_s, u"ञ"_s, u"ट"_s})
        t1(march(), false, letter);
    t1(u"2023-05-15 23:59:59.999"_s, false, u"ठ"_s);
    t1(u"2023-05-16 00:00:00.000"_s, false, u"ड"_s);
    t1(u"1989-01-06 12:00:00.000"_s, true, {}, u"ॐ"_s, u"oṁ"_s);
    t1(u"1989-01-05 12:00:00.000"_s, false, u"ढ"_s);

    for (int i = 0; i < 3; ++i)
        record(db, vera, 7, u"2024-05-15 11:00:0%1.000"_s.arg(i), u"क"_s, u"sparsha,alpaprana,aghosha,kanthya"_s, true, {});
    record(db, vera, 7, u"2024-05-15 11:00:03.000"_s, u"च"_s, u"ghosha,talavya,1varga"_s, false,
           u"ghosha,talavya,1varga"_s);
    record(db, vera, 3, u"2024-05-15 12:00:00.000"_s, u"३"_s, u"3"_s, true, {});
    record(db, vera, 3, u"2024-05-15 12:00:01.000"_s, u"७"_s, u"7"_s, true, {});
    record(db, vera, 12, u"2024-05-15 13:00:00.000"_s, u"?"_s, u"?"_s, true, {});
    record(db, vera, 12, u"2024-05-15 13:00:01.000"_s, u"?"_s, u"?"_s, true, {});
    for (int i = 0; i < 5; ++i)
        record(db, other, 1, u"2024-05-15 09:30:0%1.000"_s.arg(i), u"क"_s, u"ga"_s, false, u"क"_s);

    const auto lesson = [&db, vera](int course, const QString &name, const QString &value) {
        QSqlQuery insert(db);
        insert.prepare(u"insert into courses_data (id_user, id_course, param_name, param_value) values (?, ?, ?, ?)"_s);
        for (const QVariant &v : {QVariant(vera), QVariant(course), QVariant(name), QVariant(value)})
            insert.addBindValue(v);
        insert.exec();
    };
    for (int i = 1; i <= 10; ++i)
        lesson(3, u"KAKIE_UROKI_PROIDENNI_%1"_s.arg(i), u"True"_s);
    lesson(1, u"KAKIE_UROKI_PROIDENNI_5"_s, u"TRUE"_s);
    lesson(1, u"KAKIE_UROKI_PROIDENNI_0"_s, u"False"_s);
    lesson(2, u"KAKIE_UROKI_PROIDENNI_07"_s, u"True"_s);
    connection.commit();
}

} // namespace StatisticsProfile
