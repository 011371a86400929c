#pragma once

#include <QList>
#include <QPair>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariant>

using ReceivedForm = QList<QPair<QString, QString>>;

// The forms the test site has kept for one script ("/metrika/samvidra/feedback.php"), oldest
// first, each as its fields in the order they came. Read from the site's database file while the
// site runs.
inline QList<ReceivedForm> ReceivedForms(const QString &database, const QString &script)
{
    const QString connection = QStringLiteral("received_forms");
    QList<ReceivedForm> forms;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(database);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (db.open()) {
            QSqlQuery query(db);
            query.prepare(QStringLiteral("select p.id, f.name, f.value from posts p join fields f on f.post_id = p.id "
                                         "where p.script = ? order by p.id, f.position"));
            query.addBindValue(script);
            query.exec();
            qint64 post = -1;
            while (query.next()) {
                if (query.value(0).toLongLong() != post) {
                    post = query.value(0).toLongLong();
                    forms.append(ReceivedForm());
                }
                forms.back().append({query.value(1).toString(), query.value(2).toString()});
            }
        }
    }
    QSqlDatabase::removeDatabase(connection);
    return forms;
}
