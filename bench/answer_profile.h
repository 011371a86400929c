#pragma once

// The profile database at the size of a learner of two years, which the benchmarks of the
// statistics read: 200,000 answer records of learner 1 over the eleven trainers (about 18,000 each),
// a third of them wrong, dated through 2025 and 2026, beside other learners of 10,000 records each.

#include "store/database_module.h"
#include "store/sqlite_engine.h"

#include <QDateTime>
#include <QRandomGenerator>
#include <QSqlQuery>

namespace AnswerProfile {

inline const QDateTime start(QDate(2025, 1, 1), QTime(8, 0));
inline constexpr qint64 twoYearsSeconds = 2 * 365 * 24 * 3600;

inline void fill(int learners, int mainRecords, int otherRecords)
{
    using namespace Qt::StringLiterals;
    QRandomGenerator random(2026);
    QSqlDatabase db = TDBM::connection();
    db.transaction();
    for (int i = 0; i < learners; ++i)
        TDBM::ExecMyQuery(u"insert into users(username, gender, send_stat) values(:un, 1, 0)"_s,
                          {u"Ученик %1"_s.arg(i + 1)});
    QSqlQuery insert(db);
    insert.prepare(u"insert into trainers_stat (id_user, id_trainer, date_in, matter, user_input, "
                   "right_answer, wrong_answer, translit_sys, is_correct) values (?, ?, ?, ?, ?, ?, ?, ?, ?)"_s);
    for (int user = 1; user <= learners; ++user) {
        const int records = user == 1 ? mainRecords : otherRecords;
        for (int r = 0; r < records; ++r) {
            const bool right = random.bounded(3) != 0;
            insert.addBindValue(user);
            insert.addBindValue(1 + random.bounded(11));
            insert.addBindValue(DatabaseDateTime(start.addSecs(random.bounded(twoYearsSeconds))));
            insert.addBindValue(u"कृष्ण"_s);
            insert.addBindValue(u"kṛṣṇa"_s);
            insert.addBindValue(u"क,ृ,ष,्,ण"_s);
            insert.addBindValue(right ? QString() : u"ृ"_s);
            insert.addBindValue(4);
            insert.addBindValue(right ? 1 : 0);
            insert.exec();
        }
    }
    db.commit();
}

} // namespace AnswerProfile
