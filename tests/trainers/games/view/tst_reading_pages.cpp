/*
 * Tests two reading trainers through the running application. The replacer (trainer 10) rewrites a
 * Cyrillic or Latin text into Devanagari as its slider moves through levels. The ligatures page
 * (trainer 9) has the learner rebuild a conjunct from consonant buttons into two or three slots.
 * Each test gets a fresh fixture logged in as "Вера" and opens a trainer with its start button on
 * the trainers tab. The replacer's text is compared with `stepped`, which applies
 * Replacer::AtLevel one level at a time; graded ligature answers are compared, through `records`,
 * with the trainers_stat rows.
 */
#include "shell/program_values.h"
#include "trainers/framework/view/trenirovki_tab.h"
#include "script/from_devanagari.h"
#include "shell/view/speech_cloud.h"
#include "store/record_access.h"
#include "store/view/user_settings_window.h"
#include "trainers/games/ligatures.h"
#include "trainers/games/replacer.h"
#include "trainers/games/view/frame_t10_game.h"
#include "trainers/games/view/frame_t9_game.h"
#include "trainers/games/view/reading_trainer_pages.h"

#include "app/app_fixture.h"

#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QSqlQuery>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTabWidget>
#include <QTest>
#include <QTextDocument>

using namespace Qt::StringLiterals;
using Replacer::Alphabet;

namespace {

// The text brought from one level to another a level at a time.
QString stepped(QString text, int from, int to, Alphabet alphabet)
{
    // Each pass first moves one level toward the target and then applies AtLevel for the new
    // level, so the target level itself is applied. From 0 to 3 this applies levels 1, 2 and 3;
    // from 3 to 1 it applies 2 and then 1; when from equals to, the text comes back unchanged.
    for (int level = from; level != to;) {
        level += to > from ? 1 : -1;
        text = Replacer::AtLevel(text, level, alphabet);
    }
    return text;
}

// A point on the slider's groove near its right end, where a click moves the slider by a page.
QPoint nearGrooveEnd(const QSlider *slider)
{
    // The option is filled from the slider's current range, position and steps so the style places
    // the groove as the slider is drawn now.
    QStyleOptionSlider option;
    option.initFrom(slider);
    option.subControls = QStyle::SC_All;
    option.orientation = slider->orientation();
    option.minimum = slider->minimum();
    option.maximum = slider->maximum();
    option.sliderPosition = slider->sliderPosition();
    option.sliderValue = slider->value();
    option.tickPosition = slider->tickPosition();
    option.tickInterval = slider->tickInterval();
    option.pageStep = slider->pageStep();
    option.singleStep = slider->singleStep();
    const QRect groove = slider->style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderGroove, slider);
    // Four pixels inside the groove's right end, at its vertical centre: to the right of the
    // handle unless the slider is already near its maximum.
    return {groove.right() - 4, groove.center().y()};
}

// The text a rich-text label shows.
QString shown(const QLabel *label)
{
    QTextDocument document;
    // The label holds rich text; going through a document compares what it shows, not its tags.
    document.setHtml(label->text());
    return document.toPlainText();
}

// One trainers_stat row without its trainer id; the -1 defaults mark numbers never read, and the
// defaulted == compares every field.
struct Record
{
    QString matter, userInput, rightAnswer, wrongAnswer;
    int translitSys = -1;
    int isCorrect = -1;
    bool operator==(const Record &) const = default;
};

QList<Record> records(int trainer)
{
    QList<Record> found;
    // Only the given trainer's rows, bound through :t, in the order they were written.
    const std::unique_ptr<QSqlQuery> rows = TDBM::GetMyQuery(
        u"select matter, user_input, right_answer, wrong_answer, translit_sys, is_correct from trainers_stat "
        "where id_trainer = :t order by rowid"_s, {trainer});
    // A null is shown as "NULL": an empty text is never stored.
    auto column = [&rows](int i) { return rows->value(i).isNull() ? u"NULL"_s : rows->value(i).toString(); };
    while (rows->next())
        found.append({column(0), column(1), column(2), column(3), rows->value(4).toInt(), rows->value(5).toInt()});
    return found;
}

} // namespace

namespace QTest {
template<>
char *toString(const Record &record)
{
    // Lets QCOMPARE print a Record on failure; QTest deletes the returned buffer itself, hence the
    // qstrdup copy.
    return qstrdup(qPrintable(u"(%1, %2, %3, %4, %5, %6)"_s.arg(record.matter, record.userInput, record.rightAnswer,
                                                            record.wrongAnswer)
                                  .arg(record.translitSys)
                                  .arg(record.isCorrect)));
}
} // namespace QTest

class TestReadingPages : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<AppFixture> app;

    // Found anew on every call, since the fixture and its windows are rebuilt for each test.
    TTrenirovkiTab *tab() { return app->mainWindow->findChild<TTrenirovkiTab *>(); }
    template<typename T>
    T *find(const QString &name) { return tab()->findChild<T *>(name); }
    template<typename T>
    T *in(QWidget *page, const QString &name) { return page->findChild<T *>(name); }

    template<typename Page>
    Page *open(int trainer)
    {
        // The start button's name carries the trainer number, e.g. sBitBtn_t9_start.
        QPushButton *start = find<QPushButton>(u"sBitBtn_t%1_start"_s.arg(trainer));
        // QVERIFY returns from the function it is written in, so inside the lambda a failure is
        // recorded but the click still runs.
        [&] { QVERIFY(start->isEnabled()); }();
        QTest::mouseClick(start, Qt::LeftButton);
        // The page is found by type anywhere under the tab, and is null if the click opened none.
        return tab()->findChild<Page *>();
    }

    QPlainTextEdit *memo(QWidget *page) { return in<QPlainTextEdit>(page, u"sMemo1"_s); }
    QSlider *slider(QWidget *page) { return in<QSlider>(page, u"sTrackBar1"_s); }

    // Clicks a consonant button by its IAST caption or a slot ("#1" to "#3"), or presses
    // Backspace in a slot ("⌫1" to "⌫3").
    void act(TFrame_t9_game *page, const QString &action)
    {
        if (action.startsWith(u'⌫')) {
            // Slot numbers in actions count from 1 while slot() counts from 0.
            QTest::keyClick(page->slot(action.mid(1).toInt() - 1), Qt::Key_Backspace);
            return;
        }
        if (action.startsWith(u'#')) {
            QLineEdit *edit = page->slot(action.mid(1).toInt() - 1);
            // A click on a slot empties it, as the "corrected" rows in answers_data show.
            QTest::mouseClick(edit, Qt::LeftButton);
            return;
        }
        QPushButton *button = page->letterButton(action);
        // A caption with no button fails here, naming the caption.
        QVERIFY2(button, qPrintable(action));
        QTest::mouseClick(button, Qt::LeftButton);
    }

    QStringList slotTexts(TFrame_t9_game *page)
    {
        // All three slots are read, including the third when it is hidden, so a two-letter
        // conjunct ends in an empty third entry.
        return {page->slot(0)->text(), page->slot(1)->text(), page->slot(2)->text()};
    }

private slots:
    void init()
    {
        app = std::make_unique<AppFixture>();
        app->openWindows();
        auto *field = app->in<QLineEdit>(app->login.get(), "sEdit_UsrName");
        if (!field->isVisible())
            QTest::mouseClick(app->in<QPushButton>(app->login.get(), "sButton_new_profile"), Qt::LeftButton);
        TypeText(field, u"Вера"_s);
        QTest::keyClick(field, Qt::Key_Return);
        // The same login as the digit page, without waiting for the window to be active.
        app->mainWindow->pages()->setCurrentIndex(1);
    }

    void cleanup() { app.reset(); }

    // The replacer opens on the Cyrillic sample at level 0; it has no statistics, nothing being
    // graded.
    void replacerOpens()
    {
        auto *page = open<TFrame_t10_game>(10);
        QVERIFY(page && page->isVisible());
        QCOMPARE(page->text(), Replacer::SampleText(Alphabet::Cyrillic));
        QCOMPARE(slider(page)->value(), 0);
        QCOMPARE(in<QLabel>(page, u"sLabel2"_s)->text(), u"Уровень сложности: 0"_s);
        QCOMPARE(in<QLabel>(page, u"sLabel_memo"_s)->text(), u"Вставьте текст на кириллице:"_s);
        QCOMPARE(in<QLabel>(page, u"sLabel_title"_s)->text(), u"Чтению текстов на деванагари «Заменялка»"_s);
        // The statistics button stays disabled because this trainer grades nothing.
        QVERIFY(!find<QPushButton>(u"sBitBtn_t10_stats"_s)->isEnabled());
    }

    // The slider's keys and a click on its groove jump several levels at once; the text is the one
    // single steps give, on both samples.
    void jumpsGiveWhatStepsGive_data()
    {
        QTest::addColumn<int>("alphabet");
        // The number picks the radio button sRadioGroup1_0 or sRadioGroup1_1.
        QTest::newRow("Cyrillic") << 0;
        QTest::newRow("Latin") << 1;
    }

    void jumpsGiveWhatStepsGive()
    {
        QFETCH(int, alphabet);
        auto *page = open<TFrame_t10_game>(10);
        QTest::mouseClick(in<QRadioButton>(page, u"sRadioGroup1_%1"_s.arg(alphabet)), Qt::LeftButton);
        // sBitBtn4 loads the chosen alphabet's sample, shown unreplaced.
        QTest::mouseClick(in<QPushButton>(page, u"sBitBtn4"_s), Qt::LeftButton);
        const QString sample = Replacer::SampleText(page->alphabet());
        QCOMPARE(page->text(), sample);
        QSlider *level = slider(page);
        int was = 0;
        // The keys alternate between raising and lowering the level, so each of them moves the
        // slider; the text must always equal the sample stepped from 0 to the new level, whatever
        // jumps led there. The sequence ends on Home, back at level 0.
        for (Qt::Key key : {Qt::Key_End, Qt::Key_PageDown, Qt::Key_Home, Qt::Key_PageUp, Qt::Key_PageUp,
                            Qt::Key_Right, Qt::Key_End, Qt::Key_Left, Qt::Key_PageDown, Qt::Key_Home}) {
            QTest::keyClick(level, key);
            QVERIFY(level->value() != was);
            QCOMPARE(page->text(), stepped(sample, 0, level->value(), page->alphabet()));
            QCOMPARE(in<QLabel>(page, u"sLabel2"_s)->text(), u"Уровень сложности: %1"_s.arg(level->value()));
            was = level->value();
        }
        QCOMPARE(page->text(), sample);
        // A click on the groove near its right end must land more than one level above 0.
        QTest::mouseClick(level, Qt::LeftButton, {}, nearGrooveEnd(level));
        QVERIFY(level->value() > 1);
        QCOMPARE(page->text(), stepped(sample, 0, level->value(), page->alphabet()));
    }

    // "море" written at the top level is "मोरे", and Home gives the word back whole.
    void topLevelAndBack()
    {
        auto *page = open<TFrame_t10_game>(10);
        // A no-break space separates "море" from "и", and a line break separates "и" from "рама".
        memo(page)->setPlainText(u"море\u00A0и\nрама"_s);
        QTest::keyClick(slider(page), Qt::Key_End);
        // At the top level, "море" becomes "मोरे" and "рама" becomes "रम", while "и" stays
        // Cyrillic; the line break is kept, so the text still has two blocks.
        QCOMPARE(page->text(), u"मोरे\u00A0и\nरम"_s); // only a blank starts a word
        QCOMPARE(memo(page)->document()->blockCount(), 2);
        const QString list = shown(in<QLabel>(page, u"sLabel1"_s));
        // The list of replacements opens with "ра → र, ма → म" and closes with the entry for the
        // dependent vowel "у".
        QVERIFY2(list.startsWith(u"ра → र, ма → म"_s) && list.endsWith(u"зависимая гласная «у»"_s), qPrintable(list));
        QTest::keyClick(slider(page), Qt::Key_Home);
        // Home gives back the exact original text and leaves the list empty.
        QCOMPARE(page->text(), u"море\u00A0и\nрама"_s);
        QCOMPARE(shown(in<QLabel>(page, u"sLabel1"_s)), QString());
    }

    // Another alphabet clears the text and the list and takes the slider back; the sample is then
    // the alphabet's, not yet replaced.
    void alphabetClears()
    {
        auto *page = open<TFrame_t10_game>(10);
        for (int i = 0; i < 4; ++i)
            QTest::keyClick(slider(page), Qt::Key_Right);
        QVERIFY(!shown(in<QLabel>(page, u"sLabel1"_s)).isEmpty());
        QTest::mouseClick(in<QRadioButton>(page, u"sRadioGroup1_1"_s), Qt::LeftButton);
        QCOMPARE(page->alphabet(), Alphabet::Latin);
        QCOMPARE(page->text(), QString());
        QCOMPARE(slider(page)->value(), 0);
        QCOMPARE(shown(in<QLabel>(page, u"sLabel1"_s)), QString());
        QCOMPARE(in<QLabel>(page, u"sLabel_memo"_s)->text(), u"Вставьте текст на латинице:"_s);
        // The slider moves before the sample is loaded, and the loaded sample must still be the
        // plain text.
        QTest::keyClick(slider(page), Qt::Key_Right);
        QTest::mouseClick(in<QPushButton>(page, u"sBitBtn4"_s), Qt::LeftButton);
        QCOMPARE(page->text(), Replacer::SampleText(Alphabet::Latin));
        QTest::keyClick(slider(page), Qt::Key_Right);
        // One more Right must give the Latin sample stepped from level 0 to level 2.
        QCOMPARE(page->text(), stepped(Replacer::SampleText(Alphabet::Latin), 0, 2, Alphabet::Latin));
        // sBitBtn2 clears the text and takes the slider back to 0.
        QTest::mouseClick(in<QPushButton>(page, u"sBitBtn2"_s), Qt::LeftButton);
        QCOMPARE(page->text(), QString());
        QCOMPARE(slider(page)->value(), 0);
    }

    // The text grows to 81 points and shrinks to 4, in the learner's Devanagari face throughout.
    void fontSize()
    {
        auto *page = open<TFrame_t10_game>(10);
        QPlainTextEdit *text = memo(page);
        QCOMPARE(QFontInfo(text->font()).pointSize(), 16);
        QCOMPARE(text->font().family(), TrainerFont);
        // Seventy clicks go past 81 from 16 at one point a click, so the size has to stop at 81.
        for (int i = 0; i < 70; ++i)
            QTest::mouseClick(in<QPushButton>(page, u"sBitBtn1"_s), Qt::LeftButton);
        QCOMPARE(page->fontSize(), 81);
        QCOMPARE(text->font().pointSize(), 81);
        // Eighty clicks from 81 would go below 4, so the size has to stop there; the face must
        // still be the learner's.
        for (int i = 0; i < 80; ++i)
            QTest::mouseClick(in<QPushButton>(page, u"sBitBtn3"_s), Qt::LeftButton);
        QCOMPARE(page->fontSize(), 4);
        QCOMPARE(text->font().pointSize(), 4);
        QCOMPARE(text->font().family(), TrainerFont);
    }

    // The ligatures open with their statistics; the consonant buttons are captioned in IAST, and
    // stay so at the next start.
    void ligaturesOpen()
    {
        QVERIFY(find<QPushButton>(u"sBitBtn_t9_stats"_s)->isEnabled());
        // The check that the first slot has focus needs an active window.
        app->mainWindow->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(app->mainWindow.get()));
        auto *page = open<TFrame_t9_game>(9);
        QVERIFY(page && page->isVisible());
        QStringList captions;
        // The expected captions are the IAST forms of ButtonLetters, in the order of buttons
        // sBitBtn15 to sBitBtn47.
        for (QChar letter : Ligatures::ButtonLetters())
            captions.append(DevanagariToIast(QString(letter)));
        auto shownCaptions = [page] {
            QStringList shown;
            for (int i = 15; i <= 47; ++i)
                shown.append(page->findChild<QPushButton *>(u"sBitBtn%1"_s.arg(i))->text());
            return shown;
        };
        QCOMPARE(shownCaptions(), captions);
        QCOMPARE(in<QLabel>(page, u"sLabel_tablo"_s)->text(), page->ligature());
        // The third slot shows only when SlotCount gives 3 for the ligature asked.
        QVERIFY(page->slot(2)->isVisible() == (Ligatures::SlotCount(page->ligature()) == 3));
        QCOMPARE(in<QLabel>(page, u"sLabel_oblako_samvidra"_s)->text(),
                 u"Вера, из каких букв состоит эта лигатура? "_s);
        QVERIFY(!in<QWidget>(page, u"sImage_oblako_orisani"_s)->isVisible());
        QVERIFY(page->slot(0)->hasFocus());

        // Back, then start again: the captions must survive a second opening of the page.
        QTest::mouseClick(app->mainWindow->findChild<QPushButton *>(u"sBitBtn_t_back"_s), Qt::LeftButton);
        open<TFrame_t9_game>(9);
        QCOMPARE(shownCaptions(), captions);
    }

    // The slots fill from the first free one, a clicked slot is emptied, and the answer is graded
    // when its last slot is filled, with its record, a point on the bar, and the verdict.
    void answers_data()
    {
        QTest::addColumn<QString>("ligature");
        QTest::addColumn<QStringList>("actions");
        QTest::addColumn<QStringList>("filled");
        QTest::addColumn<int>("right"); // -1 while not graded
        QTest::addColumn<QString>("answer");
        // क्ष from ka then ṣa is right; the reversed order below builds ष्क, which is recorded as
        // the wrong answer.
        QTest::newRow("क्ष") << u"क्ष"_s << QStringList{u"ka"_s, u"ṣa"_s} << QStringList{u"ka"_s, u"ṣa"_s, u""_s} << 1
                            << u"क्ष"_s;
        QTest::newRow("क्ष turned round") << u"क्ष"_s << QStringList{u"ṣa"_s, u"ka"_s}
                                         << QStringList{u"ṣa"_s, u"ka"_s, u""_s} << 0 << u"ष्क"_s;
        QTest::newRow("the same button twice") << u"त्त"_s << QStringList{u"ta"_s, u"ta"_s}
                                               << QStringList{u"ta"_s, u"ta"_s, u""_s} << 1 << u"त्त"_s;
        // With only two of three slots filled, nothing is graded yet.
        QTest::newRow("three slots wait for the third")
            << u"स्त्र"_s << QStringList{u"sa"_s, u"ta"_s} << QStringList{u"sa"_s, u"ta"_s, u""_s} << -1 << QString();
        QTest::newRow("three") << u"स्त्र"_s << QStringList{u"sa"_s, u"ta"_s, u"ra"_s}
                               << QStringList{u"sa"_s, u"ta"_s, u"ra"_s} << 1 << u"स्त्र"_s;
        // śa fills slot 1 and is cleared by "#1"; sa then goes to slot 1, the first free one, and
        // ra goes to slot 3.
        QTest::newRow("the first slot corrected") << u"स्त्र"_s << QStringList{u"śa"_s, u"ta"_s, u"#1"_s, u"sa"_s, u"ra"_s}
                                                  << QStringList{u"sa"_s, u"ta"_s, u"ra"_s} << 1 << u"स्त्र"_s;
        QTest::newRow("an emptied slot is filled first")
            << u"स्त्र"_s << QStringList{u"sa"_s, u"ta"_s, u"#1"_s, u"ka"_s, u"ra"_s}
            << QStringList{u"ka"_s, u"ta"_s, u"ra"_s} << 0 << u"क्त्र"_s;
        // Both slots of a pair are emptied, and the same two letters then fill them in order
        // again.
        QTest::newRow("a pair's second slot corrected")
            << u"ज्ञ"_s << QStringList{u"ja"_s, u"#1"_s, u"#2"_s, u"ja"_s, u"ña"_s}
            << QStringList{u"ja"_s, u"ña"_s, u""_s} << 1 << u"ज्ञ"_s;
        // After Backspace empties slot 1, dha goes back into slot 1, and with slot 2 empty nothing
        // is graded.
        QTest::newRow("a slot emptied from the keyboard")
            << u"द्ध"_s << QStringList{u"da"_s, u"⌫1"_s, u"dha"_s} << QStringList{u"dha"_s, u""_s, u""_s} << -1
            << QString();
    }

    void answers()
    {
        QFETCH(QString, ligature);
        QFETCH(QStringList, actions);
        QFETCH(QStringList, filled);
        QFETCH(int, right);
        QFETCH(QString, answer);
        auto *page = open<TFrame_t9_game>(9);
        page->askLigature(ligature);
        // A three-consonant conjunct such as स्त्र is five UTF-16 units (three letters and two
        // viramas); a pair such as क्ष is three.
        QCOMPARE(page->slot(2)->isVisible(), ligature.size() == 5);
        QCOMPARE(in<QLabel>(page, u"sLabel2"_s)->isVisible(), ligature.size() == 5);
        const int before = in<QProgressBar>(page, u"sGauge_progress"_s)->value();
        for (const QString &action : actions)
            act(page, action);
        QCOMPARE(slotTexts(page), filled);

        auto *next = in<QPushButton>(page, u"sBitBtn_next_slovo"_s);
        QLabel *samvidra = in<QLabel>(page, u"sLabel_oblako_samvidra"_s);
        QLabel *orisan = in<QLabel>(page, u"sLabel_oblako_orisani"_s);
        // When nothing is graded there is no record, no Next button, and the letter buttons stay
        // enabled.
        if (right < 0) {
            QVERIFY(records(9).isEmpty());
            QVERIFY(!next->isVisible());
            QVERIFY(page->letterButton(u"ka"_s)->isEnabled());
            return;
        }
        // For "क्ष turned round" the row is {क्ष, ष्क, NULL, ष्क, 0, 0}: the built conjunct is
        // both the input and the wrong answer, and the right answer is null.
        QCOMPARE(records(9), (QList<Record>{{ligature, answer, right ? answer : u"NULL"_s,
                                              right ? u"NULL"_s : answer, 0, right}}));
        QCOMPARE(in<QProgressBar>(page, u"sGauge_progress"_s)->value(), before + 1);
        QCOMPARE(samvidra->text(), right ? u"Верно! Продолжайте!"_s : u"Неверно! Продолжайте!"_s);
        // The cloud with the right answer shows only after a wrong one, giving the conjunct in
        // IAST.
        QVERIFY(in<QWidget>(page, u"sImage_oblako_orisani"_s)->isVisible() == !right);
        if (!right)
            QCOMPARE(orisan->text(), u"Правильная\nлигатура:\n"_s + DevanagariToIast(ligature));
        QVERIFY(next->isVisible());
        QVERIFY(!page->letterButton(u"ka"_s)->isEnabled());
        QVERIFY(!page->slot(0)->isEnabled());
        // A locked page takes no more letters and keeps its answer.
        act(page, u"#1"_s);
        QCOMPARE(slotTexts(page), filled);

        QTest::mouseClick(next, Qt::LeftButton);
        // The next ligature is a pair or a three-consonant conjunct, as the unit counts above tell
        // them apart.
        QVERIFY(page->ligature().size() == 3 || page->ligature().size() == 5);
        QCOMPARE(slotTexts(page), (QStringList{QString(), QString(), QString()}));
        QVERIFY(page->letterButton(u"ka"_s)->isEnabled());
        QVERIFY(!next->isVisible());
        QVERIFY(!in<QWidget>(page, u"sImage_oblako_orisani"_s)->isVisible());
        // Moving on writes no second record.
        QCOMPARE(records(9).size(), 1);
    }

    // The slots in play are the conjunct's, whether the page shows or not.
    void hiddenPageCountsItsSlots()
    {
        auto *page = open<TFrame_t9_game>(9);
        QTest::mouseClick(app->mainWindow->findChild<QPushButton *>(u"sBitBtn_t_back"_s), Qt::LeftButton);
        QVERIFY(!page->isVisible());
        page->askLigature(u"स्त्र"_s);
        // Buttons on a page that is not shown, clicked directly, must still fill slots and grade
        // on the third letter.
        page->letterButton(u"sa"_s)->click();
        page->letterButton(u"ta"_s)->click();
        QVERIFY(records(9).isEmpty());
        page->letterButton(u"ra"_s)->click();
        QCOMPARE(records(9).size(), 1);
        QCOMPARE(records(9).first().isCorrect, 1);
    }

    // "Выбрать другой шрифт" opens the settings on their fonts.
    void otherFont()
    {
        auto *page = open<TFrame_t9_game>(9);
        // On this page, sBitBtn1 opens the user settings on their fonts tab.
        QTest::mouseClick(in<QPushButton>(page, u"sBitBtn1"_s), Qt::LeftButton);
        QVERIFY(app->userSettings->isVisible());
        QCOMPARE(app->userSettings->findChild<QTabWidget *>(u"sPageControl_settings"_s)->currentIndex(),
                 int(TfrmUserSettings::FontsTab));
        // Hidden so the settings window stays closed after the test.
        app->userSettings->hide();
    }
};

QTEST_MAIN(TestReadingPages)
#include "tst_reading_pages.moc"
