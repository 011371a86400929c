/*
 * Tests the articulation trainer's page inside a full application fixture. Before each test, init
 * logs in a fresh profile named Вера and switches to the trainings tab. Each test then opens the
 * page through its card and drives it with mouse clicks or direct slot calls. A recording player
 * collects the names of letter recordings instead of playing them, and answerRecords reads graded
 * answers back from the trainers_stat table. Seeding the random source and clearing the last
 * picked letter in init keeps the page's letter sequence the same on every run.
 */
#include "script/from_devanagari.h"
#include "script/letter_generators.h"
#include "script/letter_sounds.h"
#include "shell/program_values.h"
#include "shell/random_source.h"
#include "store/record_access.h"
#include "trainers/framework/view/trenirovki_tab.h"
#include "trainers/games/mouth_pictures.h"
#include "trainers/games/trainer5_game.h"
#include "trainers/games/view/frame_t5_game.h"
#include "trainers/games/view/game_parts.h"

#include "app/app_fixture.h"

#include <QCheckBox>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSqlQuery>
#include <QSvgWidget>
#include <QTabWidget>
#include <QTest>
#include <QTextDocument>

using namespace Qt::StringLiterals;

namespace {

// Stands in for the letter-sound player. It is installed once for the whole run and emptied in
// init, so played holds only the current test's recordings, in the order they were asked for.
class RecordingPlayer : public LetterSoundPlayer
{
public:
    void play(const QString &recording) override { played.append(recording); }
    QStringList played;
};

// The text a rich-text label shows, its line breaks as "\n".
QString shown(const QLabel *label)
{
    // Parsing the label's text as HTML drops the markup, leaving only what the learner reads.
    QTextDocument document;
    document.setHtml(label->text());
    // A hard line break comes out of toPlainText as QChar::LineSeparator; turning it into "\n"
    // lets the result be compared with ordinary multi-line strings.
    return document.toPlainText().replace(QChar::LineSeparator, u'\n');
}

// The answer records, oldest first: trainer, matter, input, right answer, wrong answer, system,
// whether right; a null as "NULL".
QList<QStringList> answerRecords()
{
    QList<QStringList> records;
    // Ordering by rowid returns the rows in insertion order. The empty list means the query binds
    // no values.
    const std::unique_ptr<QSqlQuery> query = TDBM::GetMyQuery(
        u"select id_trainer, matter, user_input, right_answer, wrong_answer, translit_sys, is_correct "
        "from trainers_stat order by rowid"_s, {});
    while (query->next()) {
        QStringList record;
        // The count of seven must match the seven selected columns.
        for (int i = 0; i < 7; ++i)
            record.append(query->value(i).isNull() ? u"NULL"_s : query->value(i).toString());
        records.append(record);
    }
    return records;
}

} // namespace

class TestArticulationPage : public QObject
{
    Q_OBJECT

private:
    // Created in init and destroyed in cleanup, so every test starts from newly built windows.
    std::unique_ptr<AppFixture> app;
    RecordingPlayer player;

    TTrenirovkiTab *tab() { return app->mainWindow->findChild<TTrenirovkiTab *>(); }
    template<typename T = QWidget>
    T *in(QWidget *page, const QString &name) { return page->findChild<T *>(name); }
    QLabel *label(QWidget *page, const QString &name) { return in<QLabel>(page, name); }
    // isVisible is true only when the widget and all its ancestors are shown, so a hidden page
    // also makes its children read as hidden.
    bool shows(QWidget *page, const QString &name) { return in(page, name)->isVisible(); }

    TFrame_t5_game *open()
    {
        // The 5 here is the trainer number that answerRecords reports in its first column.
        return app->startTrainer<TFrame_t5_game>(5);
    }

    void ask(TFrame_t5_game *page, const QString &letter)
    {
        page->askLetter(letter);
        // Forces the page onto a chosen letter and stores it as the last picked letter too, so a
        // later "Следующая буква" is compared against this letter.
        LastPickedLetter() = letter;
    }

private slots:
    void initTestCase() { SetLetterSoundPlayer(&player); }

    void init()
    {
        // A fixed seed makes the page's first letter and every following letter repeat from run to
        // run.
        RandomSource::instance().seed(108);
        LastPickedLetter().clear();
        player.played.clear();
        app = std::make_unique<AppFixture>();
        app->openWindows();
        auto *field = app->in<QLineEdit>(app->login.get(), "sEdit_UsrName");
        // When the name field is hidden, clicking "sButton_new_profile" reveals it before typing.
        if (!field->isVisible())
            QTest::mouseClick(app->in<QPushButton>(app->login.get(), "sButton_new_profile"), Qt::LeftButton);
        TypeText(field, u"Вера"_s);
        QTest::keyClick(field, Qt::Key_Return);
        // Switches the main window to its second page, where the trainer cards are.
        app->mainWindow->pages()->setCurrentIndex(1);
    }

    void cleanup() { app.reset(); }

    // The card opens the page asking a letter, large in the learner's face, with its IAST; the
    // pictures wait for a click, everything else of an answer is hidden.
    void cardOpensThePage()
    {
        QVERIFY(tab()->findChild<QPushButton *>(u"sBitBtn_t5_stats"_s)->isEnabled());
        TFrame_t5_game *page = open();
        QVERIFY(page);
        QCOMPARE(label(page, u"sLabel_title"_s)->text(), u"Правильное расположение языка"_s);
        const QString letter = page->letter();
        // Letters is a UTF-16 array, so it is converted before the membership check.
        QVERIFY(QString::fromUtf16(Trainer5Game::Letters).contains(letter));
        QCOMPARE(label(page, u"sLabel_tablo"_s)->text(), letter);
        QCOMPARE(label(page, u"sLabel_tablo_iast"_s)->text(), u"IAST: "_s + DevanagariToIast(letter));
        QVERIFY(shows(page, u"sLabel_tablo_iast"_s));
        QCOMPARE(label(page, u"sLabel_oblako_samvidra"_s)->text(), u"Вера, выберите правильную артикуляцию"_s);
        QCOMPARE(in<QProgressBar>(page, u"sGauge_progress"_s)->text(), u"0 / 16 опыта"_s);
        for (int picture = 1; picture <= 5; ++picture) {
            QPushButton *button = page->picture(picture);
            QCOMPARE(button->objectName(), u"sImage_t5_%1varga"_s.arg(picture));
            QVERIFY(button->isVisible());
            QVERIFY(button->isEnabled());
            QCOMPARE(button->cursor().shape(), Qt::PointingHandCursor);
        }
        for (const QString &hidden : {u"sImage_orisana"_s, u"sImage_oblako_orisani"_s, u"Image_shuka_oblako"_s,
                                      u"sBitBtn_next_slovo"_s, u"sCheckBox_t5_settings_zvuk"_s,
                                      u"sCheckBox_t5_settings_hint"_s})
            QVERIFY2(!shows(page, hidden), qPrintable(hidden));
        // Both boxes start ticked even while hidden, so sound and the IAST hint are on by default.
        QVERIFY(in<QCheckBox>(page, u"sCheckBox_t5_settings_zvuk"_s)->isChecked());
        QVERIFY(in<QCheckBox>(page, u"sCheckBox_t5_settings_hint"_s)->isChecked());
        QCOMPARE(in<QPushButton>(page, u"sLabel_t5_settings"_s)->text(), u"Настройки"_s);
        const QFontInfo board(label(page, u"sLabel_tablo"_s)->font());
        QCOMPARE(board.family(), TrainerFont);
        QVERIFY(board.pointSize() >= 60);
    }

    // A choice: Самвидра's verdict, the record and the point, the letter's recording; after a right
    // one the pictures stay and cannot be clicked again, after a wrong one Орисан describes the
    // letter and the parrot shows the right picture in their place.
    void choose_data()
    {
        QTest::addColumn<QString>("letter");
        QTest::addColumn<int>("picture");
        // An empty string marks a right choice. For example, ठ on picture 4 is wrong, and the
        // parrot then shows "cerebral".
        QTest::addColumn<QString>("parrot"); // the picture the parrot shows after a wrong choice
        QTest::newRow("म lips") << u"म"_s << 5 << QString();
        QTest::newRow("आ throat") << u"आ"_s << 1 << QString();
        QTest::newRow("ठ teeth") << u"ठ"_s << 4 << u"cerebral"_s;
        QTest::newRow("ह palate") << u"ह"_s << 2 << u"throat_open"_s;
        QTest::newRow("क lips") << u"क"_s << 5 << u"throat_closure"_s;
        QTest::newRow("ई throat") << u"ई"_s << 1 << u"palatal"_s;
    }

    void choose()
    {
        QFETCH(QString, letter);
        QFETCH(int, picture);
        QFETCH(QString, parrot);
        const bool right = parrot.isEmpty();
        TFrame_t5_game *page = open();
        ask(page, letter);
        QTest::mouseClick(page->picture(picture), Qt::LeftButton);

        QLabel *samvidra = label(page, u"sLabel_oblako_samvidra"_s);
        QCOMPARE(samvidra->text(), right ? u"Верно\nПродолжайте!"_s : u"Неверно\nПродолжайте!"_s);
        QVERIFY(samvidra->font().bold());
        QCOMPARE(samvidra->palette().color(QPalette::WindowText), right ? QColor(0, 128, 0) : QColor(255, 0, 0));
        // For the "म lips" row this is "म,5varga", stored as the right answer and NULL as the
        // wrong one.
        const QString answer = u"%1,%2varga"_s.arg(letter).arg(picture);
        // For the "ठ teeth" row, the expected row is {"5", "ठ", "4varga", "NULL", "ठ,4varga", "0",
        // "0"}.
        QCOMPARE(answerRecords(), (QList<QStringList>{{u"5"_s, letter, u"%1varga"_s.arg(picture),
                                                        right ? answer : u"NULL"_s, right ? u"NULL"_s : answer,
                                                        u"0"_s, right ? u"1"_s : u"0"_s}}));
        QCOMPARE(in<QProgressBar>(page, u"sGauge_progress"_s)->text(), u"1 / 16 опыта"_s);
        QCOMPARE(player.played, QStringList{LetterSoundName(letter)});
        QVERIFY(shows(page, u"sBitBtn_next_slovo"_s));
        QCOMPARE(shows(page, u"sImage_orisana"_s), !right);
        QCOMPARE(shows(page, u"sImage_oblako_orisani"_s), !right);
        QCOMPARE(shows(page, u"Image_shuka_oblako"_s), !right);
        auto *shuka = page->findChild<ShukaWithPicture *>();
        for (int other = 1; other <= 5; ++other) {
            QPushButton *button = page->picture(other);
            // After a right choice the pictures stay but are disabled with an arrow cursor; after
            // a wrong one they are hidden.
            QCOMPARE(button->isVisible(), right);
            if (right) {
                QVERIFY(!button->isEnabled());
                QCOMPARE(button->cursor().shape(), Qt::ArrowCursor);
            }
            // Only one choice is graded.
            page->sImage_t5_vargaClick(other);
        }
        QCOMPARE(answerRecords().size(), 1);
        if (right) {
            QVERIFY(!shuka->shownPicture());
        } else {
            QVERIFY(shuka->shownPicture());
            QCOMPARE(shuka->shownPicture()->name, parrot);
            QLabel *orisan = label(page, u"sLabel_oblako_orisani"_s);
            // The description's "\r" breaks become "\n" so it matches what shown returns.
            QCOMPARE(shown(orisan), Trainer5Game::Description(letter).replace(u'\r', u'\n'));
            QVERIFY(orisan->text().contains(u"font-family: '%1'"_s.arg(TrainerFont)));
        }

        // "Следующая буква" asks afresh.
        QTest::mouseClick(in<QPushButton>(page, u"sBitBtn_next_slovo"_s), Qt::LeftButton);
        // The next letter must differ from the one just answered, which ask stored as the last
        // picked letter.
        QVERIFY(page->letter() != letter);
        QVERIFY(!shows(page, u"sBitBtn_next_slovo"_s));
        QVERIFY(!shows(page, u"sImage_oblako_samvidra"_s));
        QVERIFY(!shows(page, u"sImage_orisana"_s));
        QVERIFY(!shows(page, u"sImage_oblako_orisani"_s));
        QVERIFY(!shows(page, u"Image_shuka_oblako"_s));
        // Moving to the next letter also clears the parrot's picture.
        QVERIFY(!shuka->shownPicture());
        for (int other = 1; other <= 5; ++other) {
            QVERIFY(page->picture(other)->isVisible());
            QVERIFY(page->picture(other)->isEnabled());
        }
    }

    // Picture 1 shows the open throat for ह, अ and आ, the closure for every other letter.
    void firstPictureFollowsTheLetter_data()
    {
        QTest::addColumn<QString>("letter");
        QTest::addColumn<QString>("picture");
        QTest::newRow("ह") << u"ह"_s << u"throat_open"_s;
        QTest::newRow("अ") << u"अ"_s << u"throat_open"_s;
        QTest::newRow("आ") << u"आ"_s << u"throat_open"_s;
        QTest::newRow("क") << u"क"_s << u"throat_closure"_s;
        QTest::newRow("ङ") << u"ङ"_s << u"throat_closure"_s;
        QTest::newRow("म") << u"म"_s << u"throat_closure"_s;
    }

    void firstPictureFollowsTheLetter()
    {
        QFETCH(QString, letter);
        QFETCH(QString, picture);
        TFrame_t5_game *page = open();
        ask(page, letter);
        // Each picture button holds an SVG drawing whose accessible description is the caption of
        // the mouth picture it shows. Picture 5 stays labial for every letter.
        const auto *drawing = page->picture(1)->findChild<QSvgWidget *>();
        QCOMPARE(drawing->accessibleDescription(), MouthPictures::Named(picture)->caption);
        QCOMPARE(page->picture(5)->findChild<QSvgWidget *>()->accessibleDescription(),
                 MouthPictures::Named(u"labial"_s)->caption);
    }

    // "Настройки" shows and hides both boxes; unticked, "звук" keeps the recording silent and
    // "подсказки IAST" hides the IAST line for every new letter.
    void settings()
    {
        TFrame_t5_game *page = open();
        auto *link = in<QPushButton>(page, u"sLabel_t5_settings"_s);
        auto *sound = in<QCheckBox>(page, u"sCheckBox_t5_settings_zvuk"_s);
        auto *hint = in<QCheckBox>(page, u"sCheckBox_t5_settings_hint"_s);
        // Opening the settings adds a colon to the link's text; closing it removes the colon.
        QTest::mouseClick(link, Qt::LeftButton);
        QVERIFY(sound->isVisible());
        QVERIFY(hint->isVisible());
        QCOMPARE(link->text(), u"Настройки:"_s);

        QTest::mouseClick(sound, Qt::LeftButton);
        QTest::mouseClick(hint, Qt::LeftButton);
        QVERIFY(!shows(page, u"sLabel_tablo_iast"_s));
        // With the hint unticked, even a newly asked letter keeps the IAST line hidden.
        ask(page, u"ठ"_s);
        QVERIFY(!shows(page, u"sLabel_tablo_iast"_s));
        QTest::mouseClick(page->picture(3), Qt::LeftButton);
        QTest::mouseClick(in<QPushButton>(page, u"sBitBtn_next_slovo"_s), Qt::LeftButton);
        // Answers a second letter, picked by the seeded random source after "Следующая буква", so
        // grading still happens with the sound off.
        QTest::mouseClick(page->picture(1), Qt::LeftButton);
        // No recording is played for either answer while "звук" is unticked.
        QVERIFY(player.played.isEmpty());
        QVERIFY(!shows(page, u"sLabel_tablo_iast"_s));
        // Both answers are still recorded with the sound off.
        QCOMPARE(answerRecords().size(), 2);

        // Ticking the hint again shows the IAST line at once, without waiting for a new letter.
        QTest::mouseClick(hint, Qt::LeftButton);
        QVERIFY(shows(page, u"sLabel_tablo_iast"_s));
        QTest::mouseClick(link, Qt::LeftButton);
        QVERIFY(!sound->isVisible());
        QVERIFY(!hint->isVisible());
        QCOMPARE(link->text(), u"Настройки"_s);
    }

    // "О тренажёре" opens a plain message.
    void about()
    {
        TFrame_t5_game *page = open();
        QTest::mouseClick(in<QPushButton>(page, u"sLabel_t5_about"_s), Qt::LeftButton);
        // The fixture captures message boxes instead of showing them, so exactly one must have
        // been raised.
        QCOMPARE(app->messages.messages.size(), 1);
        QCOMPARE(app->messages.messages[0].text, Trainer5Game::About());
        QCOMPARE(app->messages.messages[0].caption, u"О тренажёре"_s);
    }

    // Two letters in a row always differ.
    void neverTheSameLetterTwice()
    {
        TFrame_t5_game *page = open();
        QString previous = page->letter();
        // Calls the slot directly 80 times, comparing each letter only with the one just before
        // it.
        for (int i = 0; i < 80; ++i) {
            page->sBitBtn_next_slovoClick();
            QVERIFY(page->letter() != previous);
            previous = page->letter();
        }
    }
};

// The moc include is needed because the Q_OBJECT test class is declared in this source file.
QTEST_MAIN(TestArticulationPage)
#include "tst_articulation_page.moc"
