#include "online/mac_address.h"
#include "online/usage_report.h"
#include "shell/program_values.h"

#include <QRegularExpression>
#include <QTest>

using namespace Qt::StringLiterals;

using Counters = std::array<int, 17>;

namespace {

QList<TrainerTimes> noTrainers()
{
    return QList<TrainerTimes>(11);
}

QString tuple(const QString &code, int seconds)
{
    return u"(%1$s, '"_s + code + u"', '"_s + QString::number(seconds) + u"')"_s;
}

NetworkInterfaceDescription interface(bool up, bool loopback, const QString &address)
{
    return {up, loopback, address};
}

} // namespace

class TestUsageReport : public QObject
{
    Q_OBJECT

private slots:
    void durationList_data()
    {
        QTest::addColumn<QList<TrainerTimes>>("trainers");
        QTest::addColumn<Counters>("counters");
        QTest::addColumn<QString>("expected");

        QTest::newRow("nothing used") << noTrainers() << Counters{} << QString();

        Counters someAreas{};
        someAreas[0] = 12;  // f01
        someAreas[7] = 300; // f08
        someAreas[16] = 4;  // f17
        QTest::newRow("the main window's areas only, zeros left out")
            << noTrainers() << someAreas
            << QStringList{tuple(u"f01"_s, 12), tuple(u"f08"_s, 300), tuple(u"f17"_s, 4)}.join(u", "_s);

        // Trainers by number, 10 after 9 and not after 1; all game pages before any description
        // page, then the settings and statistics pages, then the areas.
        QList<TrainerTimes> trainers = noTrainers();
        trainers[0] = {5, 1, 0, 2};   // trainer 1
        trainers[1] = {0, 0, 7, 0};   // trainer 2
        trainers[9] = {30, 0, 0, 0};  // trainer 10
        trainers[10] = {9, 3, 4, 6};  // trainer 11
        Counters areas{};
        areas[10] = 60; // f11
        QTest::newRow("every kind of page, in order")
            << trainers << areas
            << QStringList{tuple(u"t1"_s, 5),  tuple(u"t10"_s, 30), tuple(u"t11"_s, 9), tuple(u"a1"_s, 1),
                           tuple(u"a11"_s, 3), tuple(u"se2"_s, 7),  tuple(u"se11"_s, 4), tuple(u"st1"_s, 2),
                           tuple(u"st11"_s, 6), tuple(u"f11"_s, 60)}
                   .join(u", "_s);
    }

    void durationList()
    {
        QFETCH(QList<TrainerTimes>, trainers);
        QFETCH(Counters, counters);
        QFETCH(QString, expected);
        QCOMPARE(UsageReport::DurationList(trainers, counters), expected);
    }

    // The report's seven fields, in the script's order and formats.
    void fields_data()
    {
        QTest::addColumn<QVariant>("gender");
        QTest::addColumn<QString>("code");
        QTest::newRow("never given") << QVariant() << u"2"_s;
        QTest::newRow("female") << QVariant(1) << u"1"_s;
        QTest::newRow("male") << QVariant(0) << u"0"_s;
    }

    void fields()
    {
        QFETCH(QVariant, gender);
        QFETCH(QString, code);
        const QDateTime start(QDate(2024, 3, 1), QTime(9, 5, 7));
        const QDateTime sent(QDate(2024, 3, 1), QTime(11, 30, 0));
        const FormFields fields = UsageReport::Fields(u"00-1A-2B-3C-4D-5E"_s, gender, start, sent, u"0001,0003,"_s,
                                                      tuple(u"f08"_s, 3));
        const FormFields expected = {{u"M"_s, u"00-1A-2B-3C-4D-5E"_s},
                                     {u"AV"_s, QString::fromLatin1(Program::Version)},
                                     {u"G"_s, code},
                                     {u"date_time_start"_s, u"2024-03-01 09:05:07"_s},
                                     {u"date_time_send"_s, u"2024-03-01 11:30:00"_s},
                                     {u"ac"_s, u"0001,0003,"_s},
                                     {u"jD"_s, u"(%1$s, 'f08', '3')"_s}};
        QCOMPARE(fields, expected);
    }

    void macAddress_data()
    {
        QTest::addColumn<QList<NetworkInterfaceDescription>>("interfaces");
        QTest::addColumn<QString>("expected");
        const auto loopback = interface(true, true, u"00:00:00:00:00:00"_s);
        const auto ethernet = interface(true, false, u"00:1a:2b:3c:4d:5e"_s);
        QTest::newRow("after the loopback, in capitals") << QList{loopback, ethernet} << u"00-1A-2B-3C-4D-5E"_s;
        QTest::newRow("an interface that is down is passed over")
            << QList{interface(false, false, u"52:54:00:12:34:56"_s), ethernet} << u"00-1A-2B-3C-4D-5E"_s;
        QTest::newRow("a tunnel without an address is passed over")
            << QList{loopback, interface(true, false, QString()), ethernet} << u"00-1A-2B-3C-4D-5E"_s;
        QTest::newRow("an all-zero address is passed over")
            << QList{interface(true, false, u"00:00:00:00:00:00"_s), ethernet} << u"00-1A-2B-3C-4D-5E"_s;
        QTest::newRow("an address of eight bytes is passed over")
            << QList{interface(true, false, u"00:11:22:33:44:55:66:77"_s), ethernet} << u"00-1A-2B-3C-4D-5E"_s;
        QTest::newRow("the first that qualifies")
            << QList{ethernet, interface(true, false, u"f0:de:f1:00:00:01"_s)} << u"00-1A-2B-3C-4D-5E"_s;
        QTest::newRow("only the loopback") << QList{loopback} << u"mac not found"_s;
        QTest::newRow("no interface") << QList<NetworkInterfaceDescription>{} << u"mac not found"_s;
    }

    void macAddress()
    {
        QFETCH(QList<NetworkInterfaceDescription>, interfaces);
        QFETCH(QString, expected);
        QCOMPARE(MacAddressOf(interfaces), expected);
    }

    // This machine's address, whatever its interfaces, is one of the two forms.
    void machineAddressHasTheForm()
    {
        const QString address = GetMACAddress();
        QVERIFY2(address == u"mac not found"_s
                     || QRegularExpression(u"^[0-9A-F]{2}(-[0-9A-F]{2}){5}$"_s).match(address).hasMatch(),
                 qPrintable(address));
    }
};

QTEST_GUILESS_MAIN(TestUsageReport)
#include "tst_usage_report.moc"
