#include "store/database_module.h"

#include "shell/app_paths.h"
#include "shell/message_routines.h"
#include "store/database_error.h"
#include "store/database_factory.h"
#include "store/record_access.h"
#include "store/sqlite_engine.h"
#include "store/upgrade_script.h"

#include <QCollator>
#include <QDir>
#include <QFileInfo>
#include <QSqlError>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

const QString workingConnection = u"samvidra-working"_s;
TDBM *workingModule = nullptr;

} // namespace

QStringList ProfileDatabaseCandidates(const QString &profilesFolder)
{
    // By the path alone: a folder on the way up need not exist, as where nothing was made yet.
    QStringList candidates;
    QString folder = QDir(profilesFolder).absolutePath();
    while (true) {
        candidates.append(QDir(folder).absoluteFilePath(TDBFM::DatabaseFileName));
        const QString parent = QFileInfo(folder).path();
        if (QDir(folder).isRoot() || parent == folder)
            break;
        folder = parent;
    }
    return candidates;
}

TDBM::TDBM()
{
    workingModule = this;
    if (!open())
        ShowWarning(u"Не найдена база данных. Приложение будет закрыто."_s, u"Ошибка"_s, false);
}

TDBM::~TDBM()
{
    DestroySharedRecordAccess();
    CloseDatabaseConnection(workingConnection);
    if (workingModule == this)
        workingModule = nullptr;
}

TDBM *TDBM::instance()
{
    return workingModule;
}

QSqlDatabase TDBM::connection()
{
    return QSqlDatabase::database(workingConnection, false);
}

bool TDBM::open()
{
    for (const QString &candidate : ProfileDatabaseCandidates(TAppPaths::ProfilesFolderInUse())) {
        if (!DatabaseFileExists(candidate))
            continue;
        QString error;
        if (!OpenDatabaseConnection(workingConnection, candidate, ConnectionMode::Shared, &error)) {
            ShowAppWarning(u"Не удалось подключиться к базе профилей: "_s + error, false);
            return false;
        }
        m_databasePath = candidate;
        // A file the program may not change would lose every minute of the learner's work
        // without a word: the learner hears it at once, with the file to look at.
        if (!DatabaseAcceptsWrites(connection(), &error)) {
            ShowAppWarning(u"В базу профилей \"%1\" нельзя ничего записать (%2).\n\n"
                           "Время занятий, время выхода и новые профили не сохранятся. "
                           "Проверьте права на этот файл и на его папку."_s.arg(candidate, error),
                           false);
        }
        createIndexes();
        CreateSharedRecordAccess();
        LogonUser = 1;
        m_open = true;
        return true;
    }
    return false;
}

// A file made before the indexes gets them at its first opening, in one transaction.
void TDBM::createIndexes()
{
    QSqlDatabase db = connection();
    const bool together = db.transaction();
    for (const QString &statement : ProfileIndexStatements())
        ExecMyQuery(statement, {});
    if (together && !db.commit())
        db.rollback();
}

std::unique_ptr<QSqlQuery> TDBM::GetMyQuery(const QString &sqlText, const TArrValues &params)
{
    return GetMyQuery(connection(), sqlText, params);
}

std::unique_ptr<QSqlQuery> TDBM::GetMyQuery(const QSqlDatabase &db, const QString &sqlText,
                                            const TArrValues &params)
{
    if (!db.isOpen())
        throw DatabaseError(u"нет соединения с базой профилей"_s);
    auto query = std::make_unique<QSqlQuery>(db);
    query->setForwardOnly(true);
    PrepareWithValues(*query, sqlText, params);
    if (!query->exec())
        throw DatabaseError(query->lastError().text());
    return query;
}

bool TDBM::ExecMyQuery(const QString &sqlText, const TArrValues &params)
{
    return ExecMyQuery(connection(), sqlText, params);
}

bool TDBM::ExecMyQuery(const QSqlDatabase &db, const QString &sqlText, const TArrValues &params)
{
    try {
        GetMyQuery(db, sqlText, params);
        return true;
    } catch (const DatabaseError &) {
        return false;
    }
}

QList<TUserRec> TDBM::GetUsersList(TUserListSorting) const
{
    QList<TUserRec> users;
    const std::unique_ptr<QSqlQuery> query = GetMyQuery(u"select * from users order by id"_s, {});
    while (query->next()) {
        TUserRec user;
        user.IdUser = query->value(u"id"_s).toInt();
        user.UserName = query->value(u"username"_s).toString();
        user.Gender = query->value(u"gender"_s);
        user.SendStat = query->value(u"send_stat"_s).toInt();
        user.AutoEnter = query->value(u"auto_enter"_s).toInt();
        users.append(user);
    }
    // The order of a Russian dictionary, which the engine's byte order is not: case aside, ё
    // beside е. Equal names keep the order they were made in.
    QCollator russian(QLocale(QLocale::Russian, QLocale::Russia));
    russian.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(users.begin(), users.end(), [&russian](const TUserRec &a, const TUserRec &b) {
        return russian.compare(a.UserName, b.UserName) < 0;
    });
    return users;
}

bool TDBM::SetActiveUser(int idUser)
{
    LogonUser = idUser;
    LogonUserExt = TUserRec();
    try {
        const bool found = TUserRec::GetInfo(LogonUserExt, idUser);
        if (OnUserActivate)
            OnUserActivate();
        return found;
    } catch (const DatabaseError &) {
        return false;
    }
}

int TDBM::CreateNewUser(const QString &userName, int gender, bool setActiveUser)
{
    const std::unique_ptr<QSqlQuery> insert =
        GetMyQuery(u"insert into users(username, gender, send_stat) values(:un, :g, :ss)"_s,
                   {userName, gender, 0});
    // The id of this insert: the greatest id may be another copy's learner made a moment later.
    const int id = insert->lastInsertId().toInt();
    if (setActiveUser)
        SetActiveUser(id);
    return id;
}
