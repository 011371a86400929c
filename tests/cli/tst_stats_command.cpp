#include "cli/stats_command.h"
#include "shell/app_paths.h"

#include "store/store_fixture.h"
#include "support/statistics_profile.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

QList<QByteArray> args(const QStringList &list)
{
    QList<QByteArray> result;
    for (const QString &a : list)
        result.append(a.toUtf8());
    return result;
}

QByteArray fileHash(const QString &path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
}

// The lines of the output under a heading, up to the next empty line.
QStringList section(const QByteArray &out, const QString &heading)
{
    const QStringList lines = QString::fromUtf8(out).split(u'\n');
    QStringList found;
    bool inside = false;
    for (const QString &line : lines) {
        if (inside && line.isEmpty())
            break;
        if (inside)
            found.append(line);
        if (line.startsWith(heading))
            inside = true;
    }
    return found;
}

} // namespace

class TestStatsCommand : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<StoreFixture> store;
    QString profiles; // the profiles folder, where the database is
    int vera = 0;

    StatsOutcome run(const QStringList &arguments) { return RunStats(args(arguments), profiles); }

private slots:
    void init()
    {
        store = std::make_unique<StoreFixture>();
        profiles = store->folder.filePath(u"Orvana/Samvidra/Profiles/"_s);
        QDir().mkpath(profiles);
        TAppPaths::SetProfilesFolderInUse(profiles);
        store->startUp();
        vera = store->module->CreateNewUser(u"Вера"_s, 1, false);
        const int other = store->module->CreateNewUser(u"Арджуна"_s, 0, false);
        StatisticsProfile::write(TDBM::connection(), vera, other);
    }

    void cleanup() { store.reset(); }

    void wrongUse_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("message");
        QTest::newRow("no learner") << QStringList{} << u"не указан ученик"_s;
        QTest::newRow("unknown option") << QStringList{u"--learner"_s, u"Вера"_s, u"--trainr"_s, u"1"_s}
                                        << u"неизвестный параметр «--trainr»"_s;
        QTest::newRow("missing value") << QStringList{u"--learner"_s} << u"после --learner нужно значение"_s;
        QTest::newRow("unknown learner, the others named") << QStringList{u"--learner"_s, u"вера"_s}
                                                           << u"нет ученика «вера»; ученики в базе: Вера, Арджуна"_s;
        QTest::newRow("no such id") << QStringList{u"--learner-id"_s, u"99"_s} << u"нет ученика с номером 99"_s;
        QTest::newRow("trainer out of range") << QStringList{u"--learner=Вера"_s, u"--trainer=12"_s}
                                              << u"нет тренажёра №12"_s;
        QTest::newRow("trainer without statistics") << QStringList{u"--learner"_s, u"Вера"_s, u"--trainer"_s, u"6"_s}
                                                    << u"у тренажёра №6 нет статистики"_s;
        QTest::newRow("unknown period") << QStringList{u"--learner"_s, u"Вера"_s, u"--period"_s, u"decade"_s}
                                        << u"неизвестный период «decade»"_s;
        QTest::newRow("period backwards") << QStringList{u"--learner"_s, u"Вера"_s, u"--period"_s, u"2024-05-15..2024-05-14"_s}
                                          << u"начало периода «2024-05-15..2024-05-14» позже его конца"_s;
        QTest::newRow("csv without journal") << QStringList{u"--learner"_s, u"Вера"_s, u"--csv"_s}
                                             << u"укажите и --journal"_s;
        QTest::newRow("errors") << QStringList{u"--learner"_s, u"Вера"_s, u"--errors"_s, u"7"_s} << u"5, 10 или 15"_s;
    }

    void wrongUse()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, message);
        const StatsOutcome outcome = run(arguments);
        QCOMPARE(outcome.status, 2);
        QVERIFY(outcome.out.isEmpty());
        QVERIFY2(QString::fromUtf8(outcome.err).contains(message), outcome.err.constData());
    }

    // A name two learners share: the message names their ids, and --learner-id chooses.
    void sharedName()
    {
        const int second = store->module->CreateNewUser(u"Вера"_s, 1, false);
        StatsOutcome outcome = run({u"--learner"_s, u"Вера"_s});
        QCOMPARE(outcome.status, 2);
        QVERIFY2(QString::fromUtf8(outcome.err).contains(u"их номера: %1, %2"_s.arg(vera).arg(second)), outcome.err.constData());
        outcome = run({u"--learner"_s, u"Вера"_s, u"--learner-id"_s, QString::number(second)});
        QCOMPARE(outcome.status, 0);
        QVERIFY(outcome.out.contains(u"Пройдено этапов (в тренажёрах) \t0\n"_s.toUtf8()));
    }

    // Trainer 1 today: the page's figures as text.
    void trainerPage()
    {
        const StatsOutcome outcome = run({u"--learner"_s, u"Вера"_s, u"--trainer"_s, u"1"_s, u"--today"_s, u"2024-05-15"_s});
        QCOMPARE(outcome.status, 0);
        QCOMPARE(section(outcome.out, u"Общая диаграмма"_s), (QStringList{u"  Правильные\t10\t77%"_s, u"  Ошибки\t3\t23%"_s}));
        QCOMPARE(section(outcome.out, u"Диаграмма ошибок"_s), (QStringList{u"  क\t2\t67%"_s, u"  ृ\t1\t33%"_s}));
        QVERIFY(outcome.out.contains(u"Период: 15.05.2024 – 15.05.2024\n"_s.toUtf8()));
        QVERIFY(outcome.out.contains(u"График правильных ответов — точек: 13, последнее значение: 7\n"_s.toUtf8()));

        // The rest of the errors, and a day without answers.
        const StatsOutcome march = run({u"--learner"_s, u"Вера"_s, u"--trainer"_s, u"1"_s, u"--period"_s,
                                        u"2024-03-20..2024-03-20"_s, u"--rest"_s});
        QCOMPARE(section(march.out, u"Диаграмма ошибок"_s).last(), u"  Остальные\t3\t8%"_s);
        const StatsOutcome monday = run({u"--learner"_s, u"Вера"_s, u"--trainer"_s, u"1"_s, u"--period"_s,
                                         u"2024-05-13..2024-05-13"_s});
        QCOMPARE(section(monday.out, u"Общая диаграмма"_s),
                 QStringList{u"  Данных нет, пройдите хотябы несколько этапов в тренажёре, чтобы мы могли "
                             "подготовить для вас статистику или выберите другую дату."_s});
    }

    // The answer records of a period as CSV: a header, RFC 4180 quoting, CR LF line ends.
    void csvJournal()
    {
        const StatsOutcome outcome = run({u"--learner"_s, u"Вера"_s, u"--trainer"_s, u"7"_s, u"--period"_s, u"all"_s,
                                          u"--today"_s, u"2024-05-15"_s, u"--journal"_s, u"--csv"_s});
        QCOMPARE(outcome.status, 0);
        const QStringList lines = QString::fromUtf8(outcome.out).split(u"\r\n"_s);
        QCOMPARE(lines.size(), 6); // the header, four records and the empty rest after the last line end
        QCOMPARE(lines[0], u"number,date_in,id_trainer,trainer,matter,user_input,right_answer,wrong_answer,translit_sys,is_correct"_s);
        QCOMPARE(lines[1], u"1,2024-05-15 11:00:00,7,Классификация звуков санскрита,क,\"sparsha,alpaprana,aghosha,kanthya\",,,0,1"_s);
        QCOMPARE(lines[4], u"4,2024-05-15 11:00:03,7,Классификация звуков санскрита,च,\"ghosha,talavya,1varga\",,\"ghosha,talavya,1varga\",0,0"_s);
        QVERIFY(lines[5].isEmpty());
    }

    // The tool reads the database of the profiles folder as the program does, while the program
    // has it open, and changes nothing: no byte, no journal file, no folder.
    void readsWithoutChanging()
    {
        const QString database = profiles + u"samvidra.mdb"_s;
        const QByteArray before = fileHash(database);
        const QDateTime modified = QFileInfo(database).lastModified();
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(u"AppData"_s, store->folder.path());
        process.setProcessEnvironment(environment);
        process.start(QStringLiteral(STATS_PROGRAM), {u"--learner"_s, u"Вера"_s, u"--period"_s, u"all"_s});
        QVERIFY(process.waitForFinished(30000));
        QCOMPARE(process.exitCode(), 0);
        const QByteArray out = process.readAllStandardOutput();
        QVERIFY(out.contains(u"Пройдено этапов (в тренажёрах) \t48\n"_s.toUtf8()));
        QCOMPARE(fileHash(database), before);
        QCOMPARE(QFileInfo(database).lastModified(), modified);
        QVERIFY(!QFileInfo::exists(database + u"-journal"_s));

        // Without a database: a clear message, status 1, and nothing made.
        QTemporaryDir empty;
        environment.insert(u"AppData"_s, empty.path() + u"/nobody"_s);
        process.setProcessEnvironment(environment);
        process.start(QStringLiteral(STATS_PROGRAM), {u"--learner"_s, u"Вера"_s});
        QVERIFY(process.waitForFinished(30000));
        QCOMPARE(process.exitCode(), 1);
        QVERIFY(QString::fromUtf8(process.readAllStandardError()).contains(u"не найдена база профилей samvidra.mdb"_s));
        QVERIFY(!QFileInfo::exists(empty.path() + u"/nobody"_s));
    }
};

QTEST_MAIN(TestStatsCommand)
#include "tst_stats_command.moc"
