#include "script/letter_sounds.h"
#include "trainers/games/mouth_pictures.h"
#include "trainers/games/trainer5_game.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

const QString aspirateNote = u"Обратите внимание, что при произношении придыхательных слогов звук «ха» произносится "
                             "горлом. Это очень важно знать, особенно при произношении мантр."_s;

// The letters as the trainer teaches them, written out here once more by hand: the picture where
// each is formed (1 throat to 5 lips), the picture the parrot shows, the recording, the syllable
// the learner hears, and whether the letter is an aspirated stop or a long vowel.
struct Row
{
    QString letter;
    int picture;
    QString parrot; // the picture of the mouth by its name
    QString sound;
    QString syllable;
    bool aspirated;
    bool lengthened;
};

const QList<Row> rows = {
    {u"म"_s, 5, u"labial"_s, u"MA"_s, u"ма"_s, false, false},
    {u"फ"_s, 5, u"labial"_s, u"PHA"_s, u"пха"_s, true, false},
    {u"भ"_s, 5, u"labial"_s, u"BHA"_s, u"бха"_s, true, false},
    {u"ब"_s, 5, u"labial"_s, u"BA"_s, u"ба"_s, false, false},
    {u"प"_s, 5, u"labial"_s, u"PA"_s, u"па"_s, false, false},
    {u"न"_s, 4, u"dental"_s, u"NA"_s, u"на"_s, false, false},
    {u"ल"_s, 4, u"dental"_s, u"LA"_s, u"ла"_s, false, false},
    {u"स"_s, 4, u"dental"_s, u"SA"_s, u"са"_s, false, false},
    {u"त"_s, 4, u"dental"_s, u"TA"_s, u"та"_s, false, false},
    {u"द"_s, 4, u"dental"_s, u"DA"_s, u"да"_s, false, false},
    {u"ध"_s, 4, u"dental"_s, u"DHA"_s, u"дха"_s, true, false},
    {u"थ"_s, 4, u"dental"_s, u"THA"_s, u"тха"_s, true, false},
    {u"झ"_s, 2, u"palatal"_s, u"JHA"_s, u"джха"_s, true, false},
    {u"छ"_s, 2, u"palatal"_s, u"CHA"_s, u"чха"_s, true, false},
    {u"ज"_s, 2, u"palatal"_s, u"JA"_s, u"джа"_s, false, false},
    {u"च"_s, 2, u"palatal"_s, u"CA"_s, u"ча"_s, false, false},
    {u"श"_s, 2, u"palatal"_s, u"SHA"_s, u"ша"_s, false, false},
    {u"य"_s, 2, u"palatal"_s, u"YA"_s, u"йа"_s, false, false},
    {u"ङ"_s, 1, u"throat_closure"_s, u"GNA"_s, u"на"_s, false, false},
    {u"ख"_s, 1, u"throat_closure"_s, u"KHA"_s, u"кха"_s, true, false},
    {u"घ"_s, 1, u"throat_closure"_s, u"GHA"_s, u"гха"_s, true, false},
    {u"ग"_s, 1, u"throat_closure"_s, u"GA"_s, u"га"_s, false, false},
    {u"ह"_s, 1, u"throat_open"_s, u"HA"_s, u"ха"_s, false, false},
    {u"क"_s, 1, u"throat_closure"_s, u"K1A"_s, u"ка"_s, false, false},
    {u"ञ"_s, 2, u"palatal"_s, u"JNA"_s, u"на"_s, false, false},
    {u"ण"_s, 3, u"cerebral"_s, u"N3A"_s, u"на"_s, false, false},
    {u"र"_s, 3, u"cerebral"_s, u"RA"_s, u"ра"_s, false, false},
    {u"ऋ"_s, 3, u"cerebral"_s, u"R2"_s, u"р"_s, false, false},
    {u"ॠ"_s, 3, u"cerebral"_s, u"R3"_s, u"р"_s, false, true},
    {u"ष"_s, 3, u"cerebral"_s, u"S2A"_s, u"ша"_s, false, false},
    {u"ड"_s, 3, u"cerebral"_s, u"D2A"_s, u"да"_s, false, false},
    {u"ट"_s, 3, u"cerebral"_s, u"T2A"_s, u"та"_s, false, false},
    {u"ठ"_s, 3, u"cerebral"_s, u"T2HA"_s, u"тха"_s, true, false},
    {u"ढ"_s, 3, u"cerebral"_s, u"D2HA"_s, u"дха"_s, true, false},
    {u"उ"_s, 5, u"labial"_s, u"U"_s, u"у"_s, false, false},
    {u"ऊ"_s, 5, u"labial"_s, u"UU"_s, u"у"_s, false, true},
    {u"इ"_s, 2, u"palatal"_s, u"I"_s, u"и"_s, false, false},
    {u"ई"_s, 2, u"palatal"_s, u"II"_s, u"и"_s, false, true},
    {u"अ"_s, 1, u"throat_open"_s, u"A"_s, u"а"_s, false, false},
    {u"आ"_s, 1, u"throat_open"_s, u"AA"_s, u"а"_s, false, true},
};

} // namespace

class TestArticulationGame : public QObject
{
    Q_OBJECT

private slots:
    // The table above holds every letter asked, and no other.
    void everyLetterIsAsked()
    {
        QString letters;
        for (const Row &row : rows)
            letters += row.letter;
        QCOMPARE(letters, QString::fromUtf16(Trainer5Game::Letters));
        for (const QString &notAsked : {u"व"_s, u"ए"_s, u"ऐ"_s, u"ओ"_s, u"औ"_s})
            QVERIFY(!letters.contains(notAsked));
    }

    // Every letter with every picture: the verdict and the record; the parrot's picture, the
    // recording, and the description's form.
    void everyLetter_data()
    {
        QTest::addColumn<int>("row");
        for (int i = 0; i < rows.size(); ++i)
            QTest::addRow("%s", qPrintable(rows[i].letter)) << i;
    }

    void everyLetter()
    {
        QFETCH(int, row);
        const Row &r = rows[row];
        const QStringList codes = {u"1varga"_s, u"2varga"_s, u"3varga"_s, u"4varga"_s, u"5varga"_s};
        for (int picture = 1; picture <= 5; ++picture) {
            const bool right = picture == r.picture;
            QCOMPARE(Trainer5Game::IsRight(r.letter, picture), right);
            const QString answer = r.letter + u',' + codes[picture - 1];
            const TArrValues record = Trainer5Game::Record(r.letter, picture);
            QCOMPARE(record.size(), 6);
            QCOMPARE(record[0].toString(), r.letter);
            QCOMPARE(record[1].toString(), codes[picture - 1]);
            QCOMPARE(record[2].toString(), right ? answer : QString());
            QCOMPARE(record[3].toString(), right ? QString() : answer);
            QCOMPARE(record[4].toInt(), 0);
            QCOMPARE(record[5].toBool(), right);
        }
        // Picture 1 shows the open throat for the sounds made with it, the closure otherwise.
        QCOMPARE(Trainer5Game::PictureName(r.letter, 1),
                 r.parrot == u"throat_open"_s ? u"throat_open"_s : u"throat_closure"_s);

        const MouthPictures::Picture *parrot = MouthPictures::ByArticulationIndex(Trainer5Game::ParrotPicture(r.letter));
        QVERIFY(parrot);
        QCOMPARE(parrot->name, r.parrot);
        QCOMPARE(Trainer5Game::SoundOf(r.letter), r.sound);
        QCOMPARE(LetterSoundName(r.letter), r.sound); // the program carries the recording

        const QString description = Trainer5Game::Description(r.letter);
        QVERIFY(description.startsWith(r.letter + u" – "_s));
        const QStringList parts = description.split(u"\r\r"_s);
        QCOMPARE(parts.size(), r.aspirated ? 3 : 2);
        QVERIFY(parts[0].endsWith(u" звук."_s));
        QVERIFY(parts[1].startsWith(u"Произношение: "_s));
        QVERIFY2(parts[1].contains(u"«%1»"_s.arg(r.syllable)), qPrintable(parts[1]));
        QCOMPARE(parts[1].contains(u"долго произносится"_s), r.lengthened);
        QCOMPARE(parts[0].contains(u"долгий (दीर्घ)"_s), r.lengthened);
        // A sentence ends with its period, unless the note follows a sentence ending on the picture.
        if (r.aspirated) {
            QCOMPARE(parts[2], aspirateNote);
            QVERIFY(parts[1].endsWith(u"выше"_s) || parts[1].endsWith(u"Смотрите картинку выше."_s));
        } else {
            QVERIFY(parts[1].endsWith(u'.'));
        }
        QVERIFY(!description.contains(u'\n'));
    }

    // The descriptions written out in full.
    void descriptions_data()
    {
        QTest::addColumn<QString>("letter");
        QTest::addColumn<QString>("description");
        QTest::newRow("र") << u"र"_s
                          << u"र – полугласный (अन्तःस्था) церебральный (मूर्धन्य) звонкий (घोष) непридыхательный "
                             "(अल्पप्राण) звук.\r\rПроизношение: кончик языка прижимается к вершине, к самой высшей "
                             "точке полости рта и произносится звук «ра», как показано на картинке выше."_s;
        QTest::newRow("ठ") << u"ठ"_s
                          << u"ठ – согласный (व्यञ्जन) церебральный (मूर्धन्य) смычный (स्पर्श) глухой (अघोष) "
                             "придыхательный (महाप्राण) звук.\r\rПроизношение: кончик языка прижимается к вершине, к "
                             "самой высшей точке полости рта и произносится звук «тха», как показано на картинке "
                             "выше\r\r"_s + aspirateNote;
        QTest::newRow("म") << u"म"_s
                          << u"म – согласный (व्यञ्जन) губной (ओष्ठ्य) смычный (स्पर्श) звонкий (घोष) носовой "
                             "(अनुस्वार) непридыхательный (अल्पप्राण) звук.\r\rПроизношение: звук «ма» произносится "
                             "между верхней и нижней губой. Смотрите картинку выше."_s;
        QTest::newRow("ङ") << u"ङ"_s
                          << u"ङ – согласный (व्यञ्जन) горловой (कण्ठ्य) смычный (स्पर्श) звонкий (घोष) носовой "
                             "(अनुस्वार) непридыхательный (अल्पप्राण) звук.\r\rПроизношение: задняя часть языка "
                             "прижимается к заднему (мягкому) нёбу и произносится звук «на». Смотрите картинку выше."_s;
        QTest::newRow("ह") << u"ह"_s
                          << u"ह – согласный (व्यञ्जन) горловой (कण्ठ्य) звонкий (घोष) придыхательный (सोष्मन् "
                             "महाप्राण) звук.\r\rПроизношение: звук идёт из глубины горла и произносится звук «ха», "
                             "как показано на картинке выше."_s;
        QTest::newRow("ढ") << u"ढ"_s
                          << u"ढ – согласный (व्यञ्जन) церебральный (मूर्धन्य) звонкий (घोष) придыхательный "
                             "(महाप्राण) звук.\r\rПроизношение: кончик языка прижимается к вершине, к самой высшей "
                             "точке полости рта и произносится звук «дха», как показано на картинке выше\r\r"_s
                             + aspirateNote;
        QTest::newRow("थ") << u"थ"_s
                          << u"थ – согласный (व्यञ्जन) зубной (दन्त्य) смычный (स्पर्श) глухой (अघोष) придыхательный "
                             "(महाप्राण) звук.\r\rПроизношение: кончик языка ставится за зубы и произносится звук "
                             "«тха». Смотрите картинку выше.\r\r"_s + aspirateNote;
        QTest::newRow("आ") << u"आ"_s
                          << u"आ – гласный (स्वर) горловой (कण्ठ्य) долгий (दीर्घ) звук.\r\rПроизношение: звук идёт "
                             "из глубины горла и долго произносится звук «а», как показано на картинке выше."_s;
        QTest::newRow("ई") << u"ई"_s
                          << u"ई – гласный (स्वर) палатальный (तालुज, तालव्य) долгий (दीर्घ) звук.\r\rПроизношение: "
                             "средняя часть спинки языка поднимается к твёрдому нёбу, не касаясь его, и долго "
                             "произносится звук «и». Смотрите картинку выше."_s;
        QTest::newRow("ऊ") << u"ऊ"_s
                          << u"ऊ – гласный (स्वर) губной (ओष्ठ्य) долгий (दीर्घ) звук.\r\rПроизношение: звук «у» долго "
                             "произносится между верхней и нижней губой. Смотрите картинку выше."_s;
        QTest::newRow("छ") << u"छ"_s
                          << u"छ – согласный (व्यञ्जन) палатальный (तालुज, तालव्य) смычный (स्पर्श) глухой (अघोष) "
                             "придыхательный (महाप्राण) звук.\r\rПроизношение: средняя часть спинки языка "
                             "прижимается к вершине, к самой высшей точке полости рта и произносится звук «чха», как "
                             "показано на картинке выше\r\r"_s + aspirateNote;
        QTest::newRow("not asked") << u"व"_s << QString();
    }

    void descriptions()
    {
        QFETCH(QString, letter);
        QFETCH(QString, description);
        QCOMPARE(Trainer5Game::Description(letter), description);
    }

    // Picture 1 of ह, अ and आ is the open throat; the pictures 2 to 5 are the same for every letter.
    void picturesShown()
    {
        const QStringList others = {u"palatal"_s, u"cerebral"_s, u"dental"_s, u"labial"_s};
        for (QChar letter : QString::fromUtf16(Trainer5Game::Letters)) {
            for (int picture = 2; picture <= 5; ++picture)
                QCOMPARE(Trainer5Game::PictureName(letter, picture), others[picture - 2]);
            QVERIFY(MouthPictures::Named(Trainer5Game::PictureName(letter, 1)));
        }
    }

    // "О тренажёре" names the five letters not asked with their IAST and Russian readings.
    void aboutNamesTheLettersNotAsked()
    {
        const QString about = Trainer5Game::About();
        for (const QString &letter : {u"व (va, «ва»)"_s, u"ए (e, «э»)"_s, u"ऐ (ai, «аи»)"_s, u"ओ (o, «о»)"_s,
                                      u"औ (au, «ау»)"_s})
            QVERIFY2(about.contains(letter), qPrintable(letter));
    }
};

QTEST_MAIN(TestArticulationGame)
#include "tst_articulation_game.moc"
