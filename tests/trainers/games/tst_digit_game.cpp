#include "trainers/games/trainer3_game.h"

#include <QRegularExpression>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// The Devanagari digit of a value, written out from the code points rather than by the program's
// conversions, which the grading relies on.
QString devanagari(int value)
{
    return QString(QChar(0x0966 + value));
}

} // namespace

class TestDigitGame : public QObject
{
    Q_OBJECT

private slots:
    // Every digit asked, its value typed and another digit typed: the verdict, the digit Орисан
    // names and every value of the record.
    void everyDigit_data()
    {
        QTest::addColumn<QString>("digit");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("right");
        QTest::addColumn<QString>("rightDigit");
        QTest::addColumn<QVariant>("rightLetters");
        QTest::addColumn<QVariant>("wrongLetters");
        const QString digits = QString::fromUtf16(Trainer3Game::Digits);
        QCOMPARE(digits.size(), 10);
        for (int i = 0; i < digits.size(); ++i) {
            const int value = (i + 1) % 10; // one to nine, then zero
            const QString digit = digits.mid(i, 1);
            QCOMPARE(digit, devanagari(value));
            const QString name = QString::number(value);
            QTest::addRow("%s right", qPrintable(name))
                << digit << name << true << name << QVariant(digit) << QVariant(QString());
            // The digit that looks most like it in Devanagari is the learner's likely slip: ९ and ६.
            const int other = value == 9 ? 6 : (value + 1) % 10;
            QTest::addRow("%s as %d", qPrintable(name), other)
                << digit << QString::number(other) << false << name << QVariant(QString())
                << QVariant(digit + u',' + devanagari(other));
        }
    }

    void everyDigit()
    {
        QFETCH(QString, digit);
        QFETCH(QString, typed);
        QFETCH(bool, right);
        QFETCH(QString, rightDigit);
        QFETCH(QVariant, rightLetters);
        QFETCH(QVariant, wrongLetters);
        const Trainer3Game::Verdict verdict = Trainer3Game::Grade(digit, typed);
        QCOMPARE(verdict.right, right);
        QCOMPARE(verdict.rightDigit, rightDigit);
        QCOMPARE(verdict.record.size(), 6);
        QCOMPARE(verdict.record[0].toString(), digit);
        QCOMPARE(verdict.record[1].toString(), typed);
        QCOMPARE(verdict.record[2].toString(), rightLetters.toString());
        QCOMPARE(verdict.record[3].toString(), wrongLetters.toString());
        QCOMPARE(verdict.record[4].toInt(), 8);
        QCOMPARE(verdict.record[5].toBool(), right);
    }

    // The box's pattern takes one ordinary digit and nothing else.
    void answerPattern_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("taken");
        for (int value = 0; value < 10; ++value)
            QTest::addRow("%d", value) << QString::number(value) << true;
        QTest::newRow("plus") << u"+"_s << false;
        QTest::newRow("minus") << u"-"_s << false;
        QTest::newRow("Latin letter") << u"a"_s << false;
        QTest::newRow("Cyrillic letter") << u"д"_s << false;
        QTest::newRow("Devanagari digit") << u"९"_s << false;
        QTest::newRow("Arabic-Indic digit") << u"٣"_s << false;
        QTest::newRow("two digits") << u"12"_s << false;
        QTest::newRow("blank") << u" "_s << false;
    }

    void answerPattern()
    {
        QFETCH(QString, typed);
        QFETCH(bool, taken);
        const QRegularExpression pattern(QRegularExpression::anchoredPattern(Trainer3Game::AnswerPattern()));
        QCOMPARE(pattern.match(typed).hasMatch(), taken);
    }
};

QTEST_MAIN(TestDigitGame)
#include "tst_digit_game.moc"
