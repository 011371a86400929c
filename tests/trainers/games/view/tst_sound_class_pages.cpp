/*
 * Drives the two sound-classification trainer pages, 7 and 8, through the real main window the way
 * a learner would. Each test signs in afresh, opens a page from its card, asks a chosen letter,
 * and clicks choices or letter buttons. It then checks the labels, clouds and colours, the one row
 * written to trainers_stat, the progress bar and the recordings the player was asked to play. A
 * RecordingPlayer installed once for the whole run stands in for sound output, so sounds compare
 * as a list of names, and widgets are found by object name under the trainer tab or a page.
 */
#include "script/letter_generators.h"
#include "script/letter_sounds.h"
#include "shell/line_breaks.h"
#include "shell/program_values.h"
#include "shell/view/speech_cloud.h"
#include "store/record_access.h"
#include "trainers/framework/view/trenirovki_tab.h"
#include "trainers/games/find_sound.h"
#include "trainers/games/mouth_pictures.h"
#include "trainers/games/sound_classes.h"
#include "trainers/games/view/frame_t7_game.h"
#include "trainers/games/view/frame_t8_game.h"
#include "trainers/games/view/game_parts.h"
#include "trainers/games/view/sound_class_pages.h"

#include "app/app_fixture.h"

#include <QCheckBox>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlQuery>
#include <QSvgRenderer>
#include <QTabWidget>
#include <QTest>
#include <QTextDocument>

using namespace Qt::StringLiterals;
using ClassifySound::Group;

namespace {

// Appends every recording name handed to play, in call order, so a test can compare exactly what
// would have been heard; init empties the list before each test.
class RecordingPlayer : public LetterSoundPlayer
{
public:
    void play(const QString &recording) override { played.append(recording); }
    QStringList played;
};

// The text a rich-text label shows.
QString shown(const QLabel *label)
{
    // Plain-text labels come back unchanged. Rich text is parsed so tags and entities drop out and
    // only the visible words remain, e.g. markup holding "&lt;b" reads as "<b".
    if (label->textFormat() != Qt::RichText)
        return label->text();
    QTextDocument document;
    document.setHtml(label->text());
    return document.toPlainText();
}

// One trainers_stat row. The four text columns stay QVariant so a SQL NULL can be told apart from
// text; the two integer columns are converted when read.
struct Record
{
    QVariant matter, userInput, rightAnswer, wrongAnswer;
    int translitSys = -1;
    int isCorrect = -1;
};

// Reads every statistics row for one trainer number in insertion order, through the program's own
// query helper; the tests expect exactly one row after a single answer.
QList<Record> records(int trainer)
{
    QList<Record> found;
    const std::unique_ptr<QSqlQuery> rows = TDBM::GetMyQuery(
        u"select matter, user_input, right_answer, wrong_answer, translit_sys, is_correct from trainers_stat "
        "where id_trainer = :t order by rowid"_s, {trainer});
    while (rows->next())
        found.append({rows->value(0), rows->value(1), rows->value(2), rows->value(3), rows->value(4).toInt(),
                      rows->value(5).toInt()});
    return found;
}

// A text column as stored, "NULL" for a null: an empty text is never stored.
QString column(const QVariant &value)
{
    // Turning a null into the word NULL lets a single string comparison cover both filled and
    // absent columns.
    return value.isNull() ? u"NULL"_s : value.toString();
}

// Maps an expected empty key list to "NULL" to match column, e.g. a right answer with no wrong
// keys expects wrong_answer to read "NULL".
QString stored(const QString &text)
{
    return text.isEmpty() ? u"NULL"_s : text;
}

// Object names of the seven choice groups, in the order type, length, kind, manner, breath, voice,
// place; the expected enabled lists in typeOpensTheGroups are written in this order.
const char *const groupNames[] = {"RadioGroup_t7_TipBukvy", "RadioGroup_t7_glasnie", "RadioGroup_t7_prostye_diftongi",
                                  "RadioGroup_t7_soglasnie", "RadioGroup_t7_prana", "RadioGroup_t7_ghosha",
                                  "RadioGroup_t7_varga"};

} // namespace

class TestSoundClassPages : public QObject
{
    Q_OBJECT

private:
    // Rebuilt by signIn for every test and dropped in cleanup, so page pointers obtained in one
    // test are never valid in the next.
    std::unique_ptr<AppFixture> app;
    // Outlives every fixture because it is installed once in initTestCase while fixtures come and
    // go.
    RecordingPlayer player;

    // Looked up on each call because the main window is replaced for every test.
    TTrenirovkiTab *tab() { return app->mainWindow->findChild<TTrenirovkiTab *>(); }
    template<typename T>
    T *find(const QString &name) { return tab()->findChild<T *>(name); }
    template<typename T>
    T *in(QWidget *page, const QString &name) { return page->findChild<T *>(name); }
    QLabel *label(QWidget *page, const QString &name) { return in<QLabel>(page, name); }
    // isVisible is true only when the widget and all its ancestors are shown, so a cloud on a
    // hidden page reads as closed.
    bool cloudShows(QWidget *page, const QString &cloud) { return in<QWidget>(page, cloud)->isVisible(); }

    // Builds a new fixture and types the name into the login window, first pressing the
    // new-profile button when the name field is hidden. It submits with Return and switches the
    // main window to page index 1, where the trainer cards are.
    void signIn(const QString &name)
    {
        // Resetting first keeps two fixtures from existing at the same time.
        app.reset();
        app = std::make_unique<AppFixture>();
        app->openWindows();
        auto *field = app->in<QLineEdit>(app->login.get(), "sEdit_UsrName");
        if (!field->isVisible())
            QTest::mouseClick(app->in<QPushButton>(app->login.get(), "sButton_new_profile"), Qt::LeftButton);
        TypeText(field, name);
        QTest::keyClick(field, Qt::Key_Return);
        app->mainWindow->pages()->setCurrentIndex(1);
    }

    template<typename Page>
    Page *open(int trainer)
    {
        // Card buttons are named by trainer number, e.g. trainer 7 gives sBitBtn_t7_start.
        QPushButton *start = find<QPushButton>(u"sBitBtn_t%1_start"_s.arg(trainer));
        // QVERIFY returns from the function it sits in, so it runs inside a lambda returning void;
        // a failure is recorded, yet open still clicks and returns.
        [&] { QVERIFY(start->isEnabled()); }();
        QTest::mouseClick(start, Qt::LeftButton);
        // Gives null if no page of that type exists under the tab; cardsOpenThePages checks for
        // that.
        return tab()->findChild<Page *>();
    }

    // Asks the letter as if it had been picked.
    template<typename Page>
    void ask(Page *page, const QString &letter)
    {
        page->askLetter(letter);
        // The global last-picked letter is set to the asked one too, so it agrees with what the
        // page shows.
        LastPickedLetter() = letter;
    }

    // Chooses the item with that key in its group by clicking it, as the learner does.
    void choose(TFrame_t7_game *page, Group group, const QString &key)
    {
        // Clicks the item whose index matches the key's position in ChoicesOf, so the group's
        // items must follow that order; a key not in the group clicks nothing.
        const QList<SoundClasses::SoundClass> choices = ClassifySound::ChoicesOf(group);
        for (int i = 0; i < choices.size(); ++i) {
            if (choices[i].key == key)
                QTest::mouseClick(page->group(group)->item(i), Qt::LeftButton);
        }
    }

private slots:
    void initTestCase()
    {
        // Registration and the player are set once, before any fixture is built.
        RegisterSoundClassPages();
        SetLetterSoundPlayer(&player);
    }

    void init()
    {
        signIn(u"Вера"_s);
        player.played.clear();
    }

    void cleanup() { app.reset(); }

    // The cards open both pages, and their statistics with them.
    void cardsOpenThePages()
    {
        // Both statistics buttons are enabled before any answer is given.
        for (int trainer : {7, 8})
            QVERIFY(find<QPushButton>(u"sBitBtn_t%1_stats"_s.arg(trainer))->isEnabled());

        auto *t7 = open<TFrame_t7_game>(7);
        QVERIFY(t7 && t7->isVisible());
        QCOMPARE(label(t7, u"sLabel_title"_s)->text(), u"Классификация звуков санскрита"_s);
        // The board letter must come from the classification pool and equal the page's own
        // letter().
        QVERIFY(SoundClasses::Pool().contains(label(t7, u"sLabel_tablo"_s)->text()));
        QCOMPARE(label(t7, u"sLabel_tablo"_s)->text(), t7->letter());
        QCOMPARE(label(t7, u"sLabel_oblako_samvidra"_s)->text(),
                 u"Вера, назовите мне, к каким категориям относится этот звук?"_s);
        // The bar counts answers out of 16, so it starts at 0 and reads 1 after one answer in the
        // later tests.
        QCOMPARE(in<QProgressBar>(t7, u"sGauge_progress"_s)->text(), u"0 / 16 опыта"_s);
        for (const auto &[name, hint] : {std::pair{u"sImage_samvidra"_s, u"Самвидра"_s},
                                         std::pair{u"sImage_tilaman"_s, u"Шрила Тиламан"_s},
                                         std::pair{u"sImage_orisana"_s, u"Шрила Орисан"_s},
                                         std::pair{u"Image_shuka_close"_s, u"Шука"_s},
                                         std::pair{u"Image_shuka_open"_s, u"Шука"_s}})
            QCOMPARE(in<QWidget>(t7, name)->toolTip(), hint);
        // Before any answer, all three clouds are closed.
        QVERIFY(!cloudShows(t7, u"sImage_oblako_orisani"_s));
        QVERIFY(!cloudShows(t7, u"Image_oblako_tilaman"_s));
        QVERIFY(!cloudShows(t7, u"Image_shuka_oblako"_s));
        const QString first = t7->letter();

        // Going back to the cards is needed before the second card can be pressed.
        QTest::mouseClick(find<QPushButton>(u"sBitBtn_t_back"_s), Qt::LeftButton);
        auto *t8 = open<TFrame_t8_game>(8);
        QVERIFY(t8 && t8->isVisible());
        QVERIFY(!t7->isVisible());
        QCOMPARE(label(t8, u"sLabel_title"_s)->text(), u"Определение звука по классификациям"_s);
        // Two letters in a row differ, whichever trainer asks.
        QVERIFY(t8->letter() != first);
        for (const auto &[name, hint] : {std::pair{u"sImage_samvidra"_s, u"Самвидра"_s},
                                         std::pair{u"sImage_malchik"_s, u"Кумара"_s},
                                         std::pair{u"Image_shuka_close"_s, u"Шука"_s}})
            QCOMPARE(in<QWidget>(t8, name)->toolTip(), hint);
        // Each letter of ButtonLetters has a button named by its 1-based position, e.g. the first
        // letter is on sBitBtn1.
        const QString letters = FindSound::ButtonLetters();
        for (int i = 0; i < letters.size(); ++i) {
            auto *button = in<QPushButton>(t8, u"sBitBtn%1"_s.arg(i + 1));
            QVERIFY(button && button->isVisible());
            QCOMPARE(button->text(), QString(letters[i]));
        }
        // The result panel and the next button stay hidden until a letter is pressed.
        QVERIFY(!in<QWidget>(t8, u"sPanel2"_s)->isVisible());
        QVERIFY(!in<QWidget>(t8, u"sBitBtn_next_slovo"_s)->isVisible());
    }

    // The type opens its groups; another type closes and clears those it does not ask about.
    void typeOpensTheGroups()
    {
        auto *page = open<TFrame_t7_game>(7);
        auto *check = in<QPushButton>(page, u"sBitBtn_proverit"_s);
        auto *nasal = in<QCheckBox>(page, u"CheckBox_t7_nosovoi"_s);
        // Enabled state of each group, listed in groupNames order.
        const auto enabled = [page] {
            QList<bool> states;
            for (const char *name : groupNames)
                states.append(page->findChild<ChoiceGroup *>(QString::fromLatin1(name))->isEnabled());
            return states;
        };
        // At the start only the type is open, and the nasal box and the check button are off.
        QCOMPARE(enabled(), (QList<bool>{true, false, false, false, false, false, false}));
        QVERIFY(!nasal->isEnabled());
        QVERIFY(!check->isEnabled());

        // A consonant type opens manner, breath, voice and place, plus the nasal box.
        choose(page, Group::Type, u"vyanjana"_s);
        QCOMPARE(enabled(), (QList<bool>{true, false, false, true, true, true, true}));
        QVERIFY(nasal->isEnabled());
        choose(page, Group::Manner, u"sparsha"_s);
        choose(page, Group::Breath, u"alpaprana"_s);
        choose(page, Group::Voice, u"ghosha"_s);
        // With place still unchosen, the check stays off: every open group needs a choice.
        QVERIFY(!check->isEnabled());
        choose(page, Group::Place, u"kanthya"_s);
        QVERIFY(check->isEnabled()); // the nasal box is never required
        QTest::mouseClick(nasal, Qt::LeftButton);
        QVERIFY(nasal->isChecked());

        // Switching to antahstha closes manner and clears its choice but keeps breath, voice,
        // place and the ticked box. Breath stays at index 0, where alpaprana was clicked above.
        choose(page, Group::Type, u"antahstha"_s);
        QCOMPARE(enabled(), (QList<bool>{true, false, false, false, true, true, true}));
        QCOMPARE(page->group(Group::Manner)->itemIndex(), -1);
        QCOMPARE(page->group(Group::Breath)->itemIndex(), 0);
        QVERIFY(nasal->isChecked());
        QVERIFY(check->isEnabled());

        // A vowel type opens length, kind and place, clears breath and voice, and unticks and
        // disables the nasal box.
        choose(page, Group::Type, u"svara"_s);
        QCOMPARE(enabled(), (QList<bool>{true, true, true, false, false, false, true}));
        QVERIFY(!nasal->isEnabled());
        QVERIFY(!nasal->isChecked());
        QCOMPARE(page->group(Group::Breath)->itemIndex(), -1);
        QCOMPARE(page->group(Group::Voice)->itemIndex(), -1);
        QVERIFY(!check->isEnabled());
        choose(page, Group::Length, u"hrasva"_s);
        choose(page, Group::Kind, u"samana"_s);
        QVERIFY(check->isEnabled()); // the place stayed chosen
    }

    // A right and a wrong answer: Самвидра's verdict, the record, Орисан's classification, Тиламан's
    // sūtra and the parrot's picture and sound after a wrong one.
    void classifyALetter_data()
    {
        // rightKeys and wrongKeys are the comma-terminated lists stored for the keys judged right
        // and wrong. picture is the expected classifyIndex of the parrot's picture, and it is only
        // checked on wrong rows.
        QTest::addColumn<QString>("letter");
        QTest::addColumn<QStringList>("choices"); // the keys clicked, "anunasika" for the box
        QTest::addColumn<bool>("right");
        QTest::addColumn<QString>("rightKeys");
        QTest::addColumn<QString>("wrongKeys");
        QTest::addColumn<int>("picture");
        QTest::newRow("क right") << u"क"_s << QStringList{u"vyanjana"_s, u"sparsha"_s, u"alpaprana"_s, u"aghosha"_s, u"kanthya"_s}
                                 << true << u"vyanjana,sparsha,alpaprana,aghosha,kanthya,"_s << QString() << -1;
        QTest::newRow("ङ with its nasal box")
            << u"ङ"_s << QStringList{u"vyanjana"_s, u"sparsha"_s, u"alpaprana"_s, u"ghosha"_s, u"anunasika"_s, u"kanthya"_s}
            << true << u"vyanjana,sparsha,alpaprana,ghosha,anunasika,kanthya,"_s << QString() << -1;
        // Leaving the box out for ङ makes the answer wrong even though no key is listed as wrong;
        // the stored right keys equal the clicked ones.
        QTest::newRow("ङ without it")
            << u"ङ"_s << QStringList{u"vyanjana"_s, u"sparsha"_s, u"alpaprana"_s, u"ghosha"_s, u"kanthya"_s}
            << false << u"vyanjana,sparsha,alpaprana,ghosha,kanthya,"_s << QString() << 1;
        QTest::newRow("ह right") << u"ह"_s << QStringList{u"vyanjana"_s, u"ushman"_s, u"mahaprana"_s, u"ghosha"_s, u"kanthya"_s}
                                 << true << u"vyanjana,ushman,mahaprana,ghosha,kanthya,"_s << QString() << -1;
        // Choosing sparsha for ह moves only that key to the wrong list; the other four stay right.
        QTest::newRow("ह as a stop") << u"ह"_s << QStringList{u"vyanjana"_s, u"sparsha"_s, u"mahaprana"_s, u"ghosha"_s, u"kanthya"_s}
                                     << false << u"vyanjana,mahaprana,ghosha,kanthya,"_s << u"sparsha,"_s << 0;
        QTest::newRow("व dantya") << u"व"_s << QStringList{u"antahstha"_s, u"alpaprana"_s, u"ghosha"_s, u"dantya"_s}
                                  << false << u"antahstha,alpaprana,ghosha,"_s << u"dantya,"_s << 16;
        QTest::newRow("ऐ short") << u"ऐ"_s << QStringList{u"svara"_s, u"hrasva"_s, u"sandhyakshara"_s, u"kanthatalavya"_s}
                                 << false << u"svara,sandhyakshara,kanthatalavya,"_s << u"hrasva,"_s << 12;
        QTest::newRow("अ right") << u"अ"_s << QStringList{u"svara"_s, u"hrasva"_s, u"samana"_s, u"kanthya"_s}
                                 << true << u"svara,hrasva,samana,kanthya,"_s << QString() << -1;
    }

    void classifyALetter()
    {
        QFETCH(QString, letter);
        QFETCH(QStringList, choices);
        QFETCH(bool, right);
        QFETCH(QString, rightKeys);
        QFETCH(QString, wrongKeys);
        QFETCH(int, picture);
        auto *page = open<TFrame_t7_game>(7);
        ask(page, letter);
        QCOMPARE(label(page, u"sLabel_tablo"_s)->text(), letter);
        for (const QString &key : choices) {
            if (key == u"anunasika"_s) {
                QTest::mouseClick(in<QCheckBox>(page, u"CheckBox_t7_nosovoi"_s), Qt::LeftButton);
                continue;
            }
            // The class's group name is turned into a Group by its position in the list, e.g.
            // "place" at index 6.
            const QString group = SoundClasses::FindClass(key)->group;
            const QStringList groups = {u"type"_s, u"length"_s, u"kind"_s, u"manner"_s, u"breath"_s, u"voice"_s, u"place"_s};
            choose(page, Group(groups.indexOf(group)), key);
        }
        auto *check = in<QPushButton>(page, u"sBitBtn_proverit"_s);
        QVERIFY(check->isEnabled());
        QTest::mouseClick(check, Qt::LeftButton);

        QLabel *samvidra = label(page, u"sLabel_oblako_samvidra"_s);
        // The verdict changes wording with the result, is green (0,128,0) or red (255,0,0) and is
        // bold.
        QCOMPARE(samvidra->text(), (right ? u"Верно! Продолжайте, Вера."_s : u"Неверно! Продолжайте, Вера."_s));
        QCOMPARE(samvidra->palette().color(QPalette::WindowText), right ? QColor(0, 128, 0) : QColor(255, 0, 0));
        QVERIFY(samvidra->font().bold());

        const QList<Record> written = records(7);
        QCOMPARE(written.size(), 1);
        QCOMPARE(column(written[0].matter), letter);
        // The expected input is the clicked keys joined with a trailing comma. For the box row,
        // the key at index 4 of six moves to size−2 = 4, so the data's own order already holds.
        QStringList input = choices;
        if (input.contains(u"anunasika"_s)) // the box is written between the voice and the place
            input.move(input.indexOf(u"anunasika"_s), input.size() - 2);
        QCOMPARE(column(written[0].userInput), input.join(u',') + u',');
        QCOMPARE(column(written[0].rightAnswer), stored(rightKeys));
        QCOMPARE(column(written[0].wrongAnswer), stored(wrongKeys));
        QCOMPARE(written[0].translitSys, 0);
        QCOMPARE(written[0].isCorrect, right ? 1 : 0);
        QCOMPARE(in<QProgressBar>(page, u"sGauge_progress"_s)->text(), u"1 / 16 опыта"_s);

        // The answer is locked until the next letter.
        for (const char *name : groupNames)
            QVERIFY(!page->findChild<ChoiceGroup *>(QString::fromLatin1(name))->isEnabled());
        // The nasal box is locked along with the groups.
        QVERIFY(!in<QCheckBox>(page, u"CheckBox_t7_nosovoi"_s)->isEnabled());
        // After checking, the check button gives way to the next-letter button.
        QVERIFY(!check->isVisible());
        QVERIFY(in<QPushButton>(page, u"sBitBtn_next_slovo"_s)->isVisible());

        // A wrong answer opens all three clouds and the open-mouth picture; a right one leaves
        // them closed and plays nothing.
        QCOMPARE(cloudShows(page, u"sImage_oblako_orisani"_s), !right);
        QCOMPARE(cloudShows(page, u"Image_oblako_tilaman"_s), !right);
        QCOMPARE(cloudShows(page, u"Image_shuka_oblako"_s), !right);
        QCOMPARE(in<QWidget>(page, u"Image_shuka_open"_s)->isVisible(), !right);
        if (right) {
            QVERIFY(player.played.isEmpty());
            return;
        }
        // The classification is compared as plain text against RightAnswer parsed the same way, so
        // only the visible words must match, not the markup.
        QLabel *orisan = label(page, u"sLabel_oblako_orisani"_s);
        QCOMPARE(orisan->textFormat(), Qt::RichText);
        QTextDocument expected;
        expected.setHtml(ClassifySound::RightAnswer(letter));
        QCOMPARE(shown(orisan), expected.toPlainText());
        // The Devanagari in it is in the learner's face.
        QVERIFY(orisan->text().contains(u"font-family: '%1'"_s.arg(TrainerFont)));
        // The expected sutra is passed through RichLineBreaks before parsing, so the comparison
        // includes its line breaks.
        QTextDocument sutra;
        sutra.setHtml(RichLineBreaks(ClassifySound::Sutra(letter)));
        QCOMPARE(shown(label(page, u"sLabel_oblako_tilamani"_s)), sutra.toPlainText());
        auto *shuka = page->findChild<ShukaWithPicture *>();
        // The picture must exist before its index and caption are read.
        QVERIFY(shuka->shownPicture());
        QCOMPARE(shuka->shownPicture()->classifyIndex, picture);
        QCOMPARE(label(page, u"sLabel_shuka_oblako"_s)->text(), shuka->shownPicture()->caption);
        // Exactly one recording is played on a wrong answer: the asked letter's sound.
        QCOMPARE(player.played, QStringList{LetterSoundName(letter)});
    }

    // "Следующая буква" starts afresh: no choice anywhere, the nasal box unticked, only the type open.
    void nextLetterClearsEverything()
    {
        auto *page = open<TFrame_t7_game>(7);
        // For ङ, mahaprana and talavya make a wrong answer, so the clouds open and there is state
        // to clear.
        ask(page, u"ङ"_s);
        choose(page, Group::Type, u"vyanjana"_s);
        choose(page, Group::Manner, u"sparsha"_s);
        choose(page, Group::Breath, u"mahaprana"_s);
        choose(page, Group::Voice, u"ghosha"_s);
        choose(page, Group::Place, u"talavya"_s);
        QTest::mouseClick(in<QCheckBox>(page, u"CheckBox_t7_nosovoi"_s), Qt::LeftButton);
        QTest::mouseClick(in<QPushButton>(page, u"sBitBtn_proverit"_s), Qt::LeftButton);
        QVERIFY(cloudShows(page, u"Image_shuka_oblako"_s));

        QTest::mouseClick(in<QPushButton>(page, u"sBitBtn_next_slovo"_s), Qt::LeftButton);
        // A different letter follows, and the board shows it.
        QVERIFY(page->letter() != u"ङ"_s);
        QCOMPARE(label(page, u"sLabel_tablo"_s)->text(), page->letter());
        for (const char *name : groupNames) {
            auto *group = page->findChild<ChoiceGroup *>(QString::fromLatin1(name));
            QCOMPARE(group->itemIndex(), -1);
            // Every group is cleared, and only the type group stays enabled.
            QCOMPARE(group->isEnabled(), group == page->group(Group::Type));
        }
        auto *nasal = in<QCheckBox>(page, u"CheckBox_t7_nosovoi"_s);
        QVERIFY(!nasal->isChecked());
        QVERIFY(!nasal->isEnabled());
        auto *check = in<QPushButton>(page, u"sBitBtn_proverit"_s);
        QVERIFY(check->isVisible());
        QVERIFY(!check->isEnabled());
        QVERIFY(!in<QWidget>(page, u"sBitBtn_next_slovo"_s)->isVisible());
        QVERIFY(!cloudShows(page, u"sImage_oblako_orisani"_s));
        QVERIFY(!cloudShows(page, u"Image_oblako_tilaman"_s));
        QVERIFY(!cloudShows(page, u"Image_shuka_oblako"_s));
        QVERIFY(in<QWidget>(page, u"Image_shuka_close"_s)->isVisible());
        QCOMPARE(label(page, u"sLabel_oblako_samvidra"_s)->text(),
                 u"Вера, назовите мне, к каким категориям относится этот звук?"_s);
    }

    // "Настройки" shows the "звук" box; unticked, the parrot shows the mouth without a sound.
    void soundOnlyWhileTicked()
    {
        auto *page = open<TFrame_t8_game>(8);
        // The settings button toggles the sound box and adds a colon to its own text while the box
        // shows; the box starts ticked.
        auto *settings = in<QPushButton>(page, u"sLabel_settings"_s);
        auto *sound = in<QCheckBox>(page, u"sCheckBox_settings_zvuk"_s);
        QVERIFY(!sound->isVisible());
        QVERIFY(sound->isChecked());
        QTest::mouseClick(settings, Qt::LeftButton);
        QVERIFY(sound->isVisible());
        QCOMPARE(settings->text(), u"Настройки:"_s);
        // Unticks sound, then hides the settings again.
        QTest::mouseClick(sound, Qt::LeftButton);
        QTest::mouseClick(settings, Qt::LeftButton);
        QVERIFY(!sound->isVisible());
        QCOMPARE(settings->text(), u"Настройки"_s);

        ask(page, u"क"_s);
        // Any press opens the parrot's cloud; with the box unticked, the player still receives no
        // recording.
        QTest::mouseClick(page->letterButton(u"ग"_s), Qt::LeftButton);
        QVERIFY(cloudShows(page, u"Image_shuka_oblako"_s));
        QVERIFY(player.played.isEmpty());
    }

    // Trainer 8: the description, the pressed letter graded and recorded, the boy with the letter
    // asked and the parrot with its mouth; "Следующая буква" brings the buttons back.
    void findALetter_data()
    {
        QTest::addColumn<QString>("asked");
        QTest::addColumn<QString>("pressed");
        QTest::newRow("right") << u"म"_s << u"म"_s;
        QTest::newRow("ऐ for ए") << u"ए"_s << u"ऐ"_s;
    }

    void findALetter()
    {
        QFETCH(QString, asked);
        QFETCH(QString, pressed);
        // A row is right exactly when the pressed letter is the asked one.
        const bool right = asked == pressed;
        auto *page = open<TFrame_t8_game>(8);
        ask(page, asked);
        QLabel *samvidra = label(page, u"sLabel_oblako_samvidra"_s);
        QCOMPARE(samvidra->textFormat(), Qt::RichText);
        QTextDocument task;
        // The task is built from the name and the asked letter and compared as plain text.
        task.setHtml(FindSound::Task(u"Вера"_s, asked));
        QCOMPARE(shown(samvidra), task.toPlainText());

        QTest::mouseClick(page->letterButton(pressed), Qt::LeftButton);
        QTextDocument feedback;
        feedback.setHtml(FindSound::Feedback(u"Вера"_s, asked, right));
        QCOMPARE(shown(samvidra), feedback.toPlainText());
        // The verdict colour appears only in the markup, as a hex code.
        QVERIFY(samvidra->text().contains(right ? u"#0ab906"_s : u"#db2727"_s));
        const QList<Record> written = records(8);
        QCOMPARE(written.size(), 1);
        // matter stores the asked letter's key list, not the letter. The pressed letter fills
        // user_input and one of right_answer or wrong_answer, leaving the other NULL.
        QCOMPARE(column(written[0].matter), SoundClasses::KeyList(asked));
        QCOMPARE(column(written[0].userInput), pressed);
        QCOMPARE(column(written[0].rightAnswer), right ? pressed : u"NULL"_s);
        QCOMPARE(column(written[0].wrongAnswer), right ? u"NULL"_s : pressed);
        QCOMPARE(written[0].translitSys, 0);
        QCOMPARE(written[0].isCorrect, right ? 1 : 0);
        QCOMPARE(in<QProgressBar>(page, u"sGauge_progress"_s)->text(), u"1 / 16 опыта"_s);

        // After a press, the button panel gives way to the result panel.
        QVERIFY(!in<QWidget>(page, u"sPanel1"_s)->isVisible());
        QVERIFY(in<QWidget>(page, u"sPanel2"_s)->isVisible());
        QCOMPARE(label(page, u"sLabel_bukva_malchika"_s)->text(), asked);
        auto *shuka = page->findChild<ShukaWithPicture *>();
        // The mouth picture is the asked letter's, whichever letter was pressed.
        QCOMPARE(shuka->shownPicture(), MouthPictures::OfLetter(asked));
        QVERIFY(cloudShows(page, u"Image_shuka_oblako"_s));
        QCOMPARE(player.played, QStringList{LetterSoundName(asked)});
        auto *next = in<QPushButton>(page, u"sBitBtn_next_slovo"_s);
        QVERIFY(next->isVisible());

        QTest::mouseClick(next, Qt::LeftButton);
        // Next asks a different letter and restores the buttons.
        QVERIFY(page->letter() != asked);
        QVERIFY(in<QWidget>(page, u"sPanel1"_s)->isVisible());
        QVERIFY(!in<QWidget>(page, u"sPanel2"_s)->isVisible());
        QVERIFY(!next->isVisible());
        QVERIFY(!cloudShows(page, u"Image_shuka_oblako"_s));
    }

    // The learner's name goes into Самвидра's rich-text cloud as typed, not as markup. The sign-in
    // window refuses such signs in a new name; a profile's name from elsewhere may hold them.
    void nameShowsAsTyped()
    {
        // The name is replaced after sign-in and before the page opens. "<b" must read literally
        // in both the task and the verdict, so it has to be escaped in the markup.
        SignedInUserName = u"Ann<b"_s;
        auto *page = open<TFrame_t8_game>(8);
        ask(page, u"क"_s);
        QLabel *samvidra = label(page, u"sLabel_oblako_samvidra"_s);
        QVERIFY(shown(samvidra).startsWith(u"Ann<b, определите звук"_s));
        QTest::mouseClick(page->letterButton(u"क"_s), Qt::LeftButton);
        QVERIFY(shown(samvidra).startsWith(u"Верно! Продолжайте, Ann<b."_s));
    }

    // The Devanagari of both pages is in the learner's face under the program's style sheet: the
    // letter large, the choices and the keys at a size read without effort.
    void devanagariInTheLearnersFace()
    {
        auto *t7 = open<TFrame_t7_game>(7);
        // QFontInfo reports the font actually matched, so the family check fails if that face does
        // not resolve.
        QFontInfo board(label(t7, u"sLabel_tablo"_s)->font());
        QCOMPARE(board.family(), TrainerFont);
        QVERIFY(board.pointSize() >= 60);
        // A place choice stands for all choice items; 14 points is the minimum.
        QFontInfo choice(t7->group(Group::Place)->item(0)->font());
        QCOMPARE(choice.family(), TrainerFont);
        QVERIFY(choice.pointSize() >= 14);
        QTest::mouseClick(find<QPushButton>(u"sBitBtn_t_back"_s), Qt::LeftButton);
        auto *t8 = open<TFrame_t8_game>(8);
        // The first key stands for all of trainer 8's letter buttons.
        QFontInfo key(in<QPushButton>(t8, u"sBitBtn1"_s)->font());
        QCOMPARE(key.family(), TrainerFont);
        QVERIFY(key.pointSize() >= 14);
        QFontInfo boy(label(t8, u"sLabel_bukva_malchika"_s)->font());
        QVERIFY(boy.pointSize() >= 60);
    }

    // Every picture of the mouth is carried and draws.
    void mouthPicturesDraw()
    {
        // Each mouth picture must load from its resource path with a 200 by 200 view box; a
        // failure message names the picture.
        for (const MouthPictures::Picture &picture : MouthPictures::All()) {
            QSvgRenderer renderer(MouthPictures::ResourcePath(picture.name));
            QVERIFY2(renderer.isValid(), qPrintable(picture.name));
            QCOMPARE(renderer.viewBox(), QRect(0, 0, 200, 200));
        }
    }
};

// Builds the application, runs every private slot as a test, and pulls in the meta-object code
// needed for a Q_OBJECT class defined in a .cpp file.
QTEST_MAIN(TestSoundClassPages)
#include "tst_sound_class_pages.moc"
