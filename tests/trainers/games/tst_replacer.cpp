#include "trainers/games/replacer.h"

#include <QTest>

using namespace Qt::StringLiterals;
using Replacer::Alphabet;

Q_DECLARE_METATYPE(Replacer::Alphabet)

namespace {

bool isCyrillic(QChar c)
{
    return c.unicode() >= 0x0400 && c.unicode() <= 0x04FF;
}

bool isDevanagari(QChar c)
{
    return c.unicode() >= 0x0900 && c.unicode() <= 0x097F;
}

// The text brought from one level to another a level at a time, as the slider's arrows move it.
QString stepped(QString text, int from, int to, Alphabet alphabet)
{
    for (int level = from; level != to;) {
        level += to > from ? 1 : -1;
        text = Replacer::AtLevel(text, level, alphabet);
    }
    return text;
}

} // namespace

class TestReplacer : public QObject
{
    Q_OBJECT

private slots:
    // A source is written in its alphabet and becomes Devanagari, a word-initial one keeping its
    // space; the digits are the only sources shared by both alphabets.
    void everyPairIsWrittenInItsScripts_data()
    {
        QTest::addColumn<int>("level");
        for (int level = 1; level <= Replacer::MaxLevel; ++level)
            QTest::addRow("level %d", level) << level;
    }

    void everyPairIsWrittenInItsScripts()
    {
        QFETCH(int, level);
        const QList<Replacer::Pair> cyrillic = Replacer::PairsOf(level, Alphabet::Cyrillic);
        const QList<Replacer::Pair> latin = Replacer::PairsOf(level, Alphabet::Latin);
        QVERIFY(!cyrillic.isEmpty());
        QCOMPARE(latin.size(), cyrillic.size());
        for (qsizetype i = 0; i < cyrillic.size(); ++i) {
            const QString where = u"level %1, %2 / %3"_s.arg(level).arg(cyrillic[i].source, latin[i].source);
            QCOMPARE(latin[i].devanagari, cyrillic[i].devanagari);
            const QString target = cyrillic[i].devanagari;
            const bool initial = target.startsWith(u' ');
            QVERIFY2(cyrillic[i].source.startsWith(u' ') == initial && latin[i].source.startsWith(u' ') == initial,
                     qPrintable(where));
            QVERIFY2(std::all_of(target.begin() + (initial ? 1 : 0), target.end(), isDevanagari), qPrintable(where));
            for (QChar c : cyrillic[i].source.mid(initial ? 1 : 0)) {
                QVERIFY2(level == 11 ? c.isDigit() && c.unicode() < 128 : isCyrillic(c), qPrintable(where));
            }
            for (QChar c : latin[i].source.mid(initial ? 1 : 0)) {
                QVERIFY2(c.unicode() < 128 && (level == 11 ? c.isDigit() : c.isLower()), qPrintable(where));
            }
        }
    }

    // The syllables of the higher levels are the consonants of the lower ones with the level's
    // vowel: the source its consonant's spelling and the vowel, the Devanagari its consonant and
    // the vowel's sign.
    void syllablesAreTheirConsonantWithTheSign_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<QString>("cyrillicVowel");
        QTest::addColumn<QString>("latinVowel");
        QTest::addColumn<QString>("sign");
        QTest::newRow("e") << 12 << u"е"_s << u"e"_s << u"े"_s;
        QTest::newRow("o") << 13 << u"о"_s << u"o"_s << u"ो"_s;
        QTest::newRow("i") << 14 << u"и"_s << u"i"_s << u"ि"_s;
        QTest::newRow("u") << 15 << u"у"_s << u"u"_s << u"ु"_s;
    }

    void syllablesAreTheirConsonantWithTheSign()
    {
        QFETCH(int, level);
        QFETCH(QString, cyrillicVowel);
        QFETCH(QString, latinVowel);
        QFETCH(QString, sign);
        // The consonants as levels 1 to 7 write them with the vowel a ("я" is й with it).
        auto consonant = [](const QString &syllable, Alphabet alphabet) {
            for (int lower = 1; lower <= 7; ++lower) {
                for (const Replacer::Pair &pair : Replacer::PairsOf(lower, alphabet)) {
                    if (pair.source == syllable || (syllable == u"йа"_s && pair.source == u"я"_s))
                        return pair.devanagari;
                }
            }
            return QString();
        };
        for (const Replacer::Pair &pair : Replacer::PairsOf(level, Alphabet::Cyrillic)) {
            QVERIFY2(pair.source.endsWith(cyrillicVowel), qPrintable(pair.source));
            const QString stem = pair.source.chopped(cyrillicVowel.size());
            QCOMPARE(pair.devanagari, consonant(stem + u"а"_s, Alphabet::Cyrillic) + sign);
        }
        for (const Replacer::Pair &pair : Replacer::PairsOf(level, Alphabet::Latin)) {
            QVERIFY2(pair.source.endsWith(latinVowel), qPrintable(pair.source));
            const QString stem = pair.source.chopped(latinVowel.size());
            QCOMPARE(pair.devanagari, consonant(stem + u"a"_s, Alphabet::Latin) + sign);
        }
    }

    void texts_data()
    {
        QTest::addColumn<Alphabet>("alphabet");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("level");
        QTest::addColumn<QString>("expected");
        QTest::newRow("рама") << Alphabet::Cyrillic << u"рама"_s << 1 << u"रम"_s;
        QTest::newRow("рама taken back") << Alphabet::Cyrillic << u"रम"_s << 0 << u"рама"_s;
        QTest::newRow("word-initial vowels, not the text's first")
            << Alphabet::Cyrillic << u"а мама и арка"_s << 9 << u"а मम и अрक"_s;
        QTest::newRow("a diphthong before its vowel")
            << Alphabet::Cyrillic << u"с аистом"_s << 9 << u"с ऐстом"_s;
        QTest::newRow("a word after a no-break space is not word-initial")
            << Alphabet::Cyrillic << u"и\u00A0арка и арка"_s << 10 << u"и\u00A0арक इ अрक"_s;
        QTest::newRow("digits, in numbers too")
            << Alphabet::Cyrillic << u"в 2018 году, 7 и 9"_s << 11 << u"в २०१८ году, ७ इ ९"_s;
        QTest::newRow("digits taken back") << Alphabet::Latin << u"२०१८"_s << 10 << u"2018"_s;
        QTest::newRow("море") << Alphabet::Cyrillic << u"море"_s << 15 << u"मोरे"_s;
        QTest::newRow("море taken back at once") << Alphabet::Cyrillic << u"मोरे"_s << 0 << u"море"_s;
        QTest::newRow("й with a vowel") << Alphabet::Cyrillic << u"йога, моя"_s << 13 << u"योग, मोय"_s;
        QTest::newRow("ha is taken before sha") << Alphabet::Latin << u"shahi"_s << 7 << u"sहhi"_s;
        QTest::newRow("Latin syllables") << Alphabet::Latin << u"chitat' devanagari"_s << 15
                                          << u"चितt' देवनगरि"_s;
        QTest::newRow("case matters") << Alphabet::Latin << u"Rama"_s << 1 << u"Raम"_s;
    }

    void texts()
    {
        QFETCH(Alphabet, alphabet);
        QFETCH(QString, text);
        QFETCH(int, level);
        QFETCH(QString, expected);
        QCOMPARE(Replacer::AtLevel(text, level, alphabet), expected);
    }

    void samples_data()
    {
        QTest::addColumn<Alphabet>("alphabet");
        QTest::newRow("Cyrillic") << Alphabet::Cyrillic;
        QTest::newRow("Latin") << Alphabet::Latin;
    }

    // Each level has something to replace in the sample, and the levels taken back give the
    // sample again.
    void samples()
    {
        QFETCH(Alphabet, alphabet);
        const QString sample = Replacer::SampleText(alphabet);
        QVERIFY(sample.size() > 1000);
        QCOMPARE(sample.count(u"\n\n"_s), 4);
        QString text = sample;
        for (int level = 1; level <= Replacer::MaxLevel; ++level) {
            const QString next = Replacer::AtLevel(text, level, alphabet);
            QVERIFY2(next != text, qPrintable(u"level %1"_s.arg(level)));
            text = next;
        }
        QCOMPARE(Replacer::AtLevel(text, 0, alphabet), sample);
    }

    // A jump of several levels (Home, End, Page Up, Page Down, a click on the groove) gives the
    // text the single steps give.
    void jumpsGiveWhatStepsGive()
    {
        QFETCH(Alphabet, alphabet);
        const QString sample = Replacer::SampleText(alphabet);
        for (int from = 0; from <= Replacer::MaxLevel; ++from) {
            const QString start = stepped(sample, 0, from, alphabet);
            for (int to = 0; to <= Replacer::MaxLevel; ++to) {
                if (Replacer::AtLevel(start, to, alphabet) != stepped(start, from, to, alphabet))
                    QFAIL(qPrintable(u"from %1 to %2"_s.arg(from).arg(to)));
            }
        }
    }

    void jumpsGiveWhatStepsGive_data() { samples_data(); }

    void lists_data()
    {
        QTest::addColumn<Alphabet>("alphabet");
        QTest::addColumn<int>("level");
        QTest::addColumn<QString>("list");
        QTest::newRow("none") << Alphabet::Cyrillic << 0 << QString();
        QTest::newRow("first") << Alphabet::Latin << 1 << u"ra → र, ma → म, ka → क, na → न"_s;
        QTest::newRow("word-initial on a line of their own")
            << Alphabet::Cyrillic << 8
            << u"ра → र, ма → म, ка → क, на → न, ва → व, ла → ल, са → स, ча → च, та → त, ба → ब, "
               "ха → ह, га → ग, да → द, я → य, па → प, ша → श, \rаи → ऐ, ау → औ"_s;
        QTest::newRow("signs, Cyrillic") << Alphabet::Cyrillic << 15
                                         << u"6 → ६, 7 → ७, 8 → ८, 9 → ९, 0 → ०, \r"
                                            "зависимая гласная «е», зависимая гласная «о», "
                                            "зависимая гласная «и», зависимая гласная «у»"_s;
        QTest::newRow("signs, Latin") << Alphabet::Latin << 15
                                      << u"6 → ६, 7 → ७, 8 → ८, 9 → ९, 0 → ०, \r"
                                         "зависимая гласная «e», зависимая гласная «o», "
                                         "зависимая гласная «i», зависимая гласная «u»"_s;
    }

    void lists()
    {
        QFETCH(Alphabet, alphabet);
        QFETCH(int, level);
        QFETCH(QString, list);
        const QString made = Replacer::ListAt(level, alphabet);
        if (level < Replacer::MaxLevel)
            QCOMPARE(made, list);
        else
            QVERIFY2(made.endsWith(list), qPrintable(made));
    }
};

QTEST_APPLESS_MAIN(TestReplacer)
#include "tst_replacer.moc"
