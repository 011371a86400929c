#include "script/from_devanagari.h"
#include "script/into_devanagari.h"
#include "trainers/games/ligatures.h"

#include <QSet>
#include <QTest>

using namespace Qt::StringLiterals;

class TestLigatures : public QObject
{
    Q_OBJECT

private slots:
    // A button for every consonant of the conjuncts and no other, and each button's IAST caption
    // reads back as its letter, so that every conjunct can be answered right.
    void buttonsAnswerEveryConsonant()
    {
        QString buttons = Ligatures::ButtonLetters();
        QString consonants = Ligatures::Consonants();
        QCOMPARE(buttons.size(), 33);
        QCOMPARE(QSet<QChar>(buttons.begin(), buttons.end()).size(), 33);
        std::sort(buttons.begin(), buttons.end());
        std::sort(consonants.begin(), consonants.end());
        QCOMPARE(buttons, consonants);
        for (QChar letter : Ligatures::ButtonLetters()) {
            const QString caption = DevanagariToIast(QString(letter));
            QVERIFY2(caption != QString(letter), qPrintable(caption));
            QCOMPARE(IastToDevanagari(caption), QString(letter));
            QCOMPARE(DevanagariToIast(caption), caption); // a second start keeps the caption
        }
    }

    // The conjuncts are two or three consonants of the set joined by viramas.
    void conjunctsAreTwoOrThreeConsonants()
    {
        QSet<int> counts;
        for (int i = 0; i < 300; ++i) {
            const QString ligature = Ligatures::Next();
            QVERIFY2(ligature.size() == 3 || ligature.size() == 5, qPrintable(ligature));
            for (int at = 0; at < ligature.size(); ++at) {
                if (at % 2)
                    QCOMPARE(ligature[at], QChar(0x094D));
                else
                    QVERIFY2(Ligatures::Consonants().contains(ligature[at]), qPrintable(ligature));
            }
            counts.insert(Ligatures::SlotCount(ligature));
        }
        QCOMPARE(counts, (QSet<int>{2, 3}));
    }

    void grading_data()
    {
        QTest::addColumn<QString>("ligature");
        QTest::addColumn<QStringList>("filled");
        QTest::addColumn<bool>("right");
        QTest::addColumn<QString>("answer");
        QTest::newRow("क्ष") << u"क्ष"_s << QStringList{u"ka"_s, u"ṣa"_s} << true << u"क्ष"_s;
        QTest::newRow("क्ष turned round") << u"क्ष"_s << QStringList{u"ṣa"_s, u"ka"_s} << false << u"ष्क"_s;
        QTest::newRow("two equal consonants") << u"त्त"_s << QStringList{u"ta"_s, u"ta"_s} << true << u"त्त"_s;
        QTest::newRow("three") << u"स्त्र"_s << QStringList{u"sa"_s, u"ta"_s, u"ra"_s} << true << u"स्त्र"_s;
        QTest::newRow("three, the last wrong")
            << u"स्त्र"_s << QStringList{u"sa"_s, u"ta"_s, u"la"_s} << false << u"स्त्ल"_s;
        QTest::newRow("two letters of three") << u"स्त्र"_s << QStringList{u"sa"_s, u"ta"_s, QString()} << false
                                              << u"स्त्"_s;
        QTest::newRow("a third slot of a pair is not read")
            << u"ज्ञ"_s << QStringList{u"ja"_s, u"ña"_s, u"ka"_s} << true << u"ज्ञ"_s;
        QTest::newRow("nasals") << u"ङ्ग"_s << QStringList{u"ṅa"_s, u"ga"_s} << true << u"ङ्ग"_s;
        QTest::newRow("sibilants told apart") << u"श्च"_s << QStringList{u"ṣa"_s, u"ca"_s} << false << u"ष्च"_s;
    }

    void grading()
    {
        QFETCH(QString, ligature);
        QFETCH(QStringList, filled);
        QFETCH(bool, right);
        QFETCH(QString, answer);
        const Ligatures::Verdict verdict = Ligatures::Grade(ligature, filled);
        QCOMPARE(verdict.right, right);
        QCOMPARE(verdict.answer, answer);
        QCOMPARE(verdict.matter, ligature);
        QCOMPARE(verdict.rightAnswer, right ? answer : QString());
        QCOMPARE(verdict.wrongAnswer, right ? QString() : answer);
    }

    void correction()
    {
        QCOMPARE(Ligatures::Correction(u"क्ष"_s), u"Правильная\rлигатура:\rkṣa"_s);
        QCOMPARE(Ligatures::Correction(u"स्त्र"_s), u"Правильная\rлигатура:\rstra"_s);
    }
};

QTEST_APPLESS_MAIN(TestLigatures)
#include "tst_ligatures.moc"
