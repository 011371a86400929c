/*
 * Tests the digit trainer page (trainer 3) through the running application. Before each test,
 * `init` seeds the random source, builds a fresh fixture, logs in as "Вера" and switches the main
 * window to its second page; `cleanup` destroys the fixture. Each test then opens the page with
 * `open`, optionally forces a digit with `ask`, and drives the answer box with typed keys and
 * clicks. It checks the clouds, buttons and progress text, and the rows that grading writes to
 * trainers_stat, read back by `answerRecords`.
 */
#include "script/letter_generators.h"
#include "shell/program_values.h"
#include "shell/random_source.h"
#include "store/record_access.h"
#include "trainers/framework/view/trenirovki_tab.h"
#include "trainers/games/trainer3_game.h"
#include "trainers/games/view/frame_t3_game.h"

#include "app/app_fixture.h"

#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSqlQuery>
#include <QTabWidget>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// The answer records, oldest first: trainer, matter, input, right letters, wrong letters, system,
// whether right.
QList<QStringList> answerRecords()
{
    QList<QStringList> records;
    // Every column is turned into a string, so a null becomes an empty string; the wrong-answer
    // row in wrongThenRight therefore compares its missing right answer with QString().
    const std::unique_ptr<QSqlQuery> query = TDBM::GetMyQuery(
        u"select id_trainer, matter, user_input, right_answer, wrong_answer, translit_sys, is_correct "
        "from trainers_stat order by rowid"_s, {});
    // Rows come in rowid order, so back() is the latest answer graded.
    while (query->next()) {
        QStringList record;
        for (int i = 0; i < 7; ++i)
            record.append(query->value(i).toString());
        records.append(record);
    }
    return records;
}

} // namespace

class TestDigitPage : public QObject
{
    Q_OBJECT

private:
    // Replaced in every init and reset in cleanup, so no test shares windows with another.
    std::unique_ptr<AppFixture> app;

    TTrenirovkiTab *tab() { return app->mainWindow->findChild<TTrenirovkiTab *>(); }
    // findChild searches the whole subtree and gives null when no child has the name; text and
    // shows dereference the result without a check.
    template<typename T = QWidget>
    T *in(QWidget *page, const QString &name) { return page->findChild<T *>(name); }
    QString text(QWidget *page, const QString &name) { return in<QLabel>(page, name)->text(); }
    bool shows(QWidget *page, const QString &name) { return in(page, name)->isVisible(); }
    QLineEdit *box(QWidget *page) { return in<QLineEdit>(page, u"sEdit_vvod_slova"_s); }

    TFrame_t3_game *open()
    {
        // Trainer id 3 is also the first field of every record this page writes.
        return app->startTrainer<TFrame_t3_game>(3);
    }

    void ask(TFrame_t3_game *page, const QString &digit)
    {
        page->askDigit(digit);
        // LastPickedLetter is set alongside the forced digit, so the last pick agrees with what
        // the board shows; wrongThenRight then expects the next digit to differ from it.
        LastPickedLetter() = digit;
    }

private slots:
    void init()
    {
        // A fixed seed makes the digits picked repeat from run to run.
        RandomSource::instance().seed(108);
        // Cleared before the fixture is built, so no digit from an earlier test counts as the last
        // one picked.
        LastPickedLetter().clear();
        app = std::make_unique<AppFixture>();
        app->openWindows();
        auto *field = app->in<QLineEdit>(app->login.get(), "sEdit_UsrName");
        // The name field shows only on the new-profile form; when it is hidden, the click brings
        // that form up first.
        if (!field->isVisible())
            QTest::mouseClick(app->in<QPushButton>(app->login.get(), "sButton_new_profile"), Qt::LeftButton);
        TypeText(field, u"Вера"_s);
        QTest::keyClick(field, Qt::Key_Return);
        app->mainWindow->pages()->setCurrentIndex(1);
        app->mainWindow->activateWindow();
        // The focus check in cardOpensThePage needs the main window to be active.
        QVERIFY(QTest::qWaitForWindowActive(app->mainWindow.get()));
    }

    void cleanup() { app.reset(); }

    // The card opens the page with a digit asked in the learner's face, large, and the statistics
    // button opens too.
    void cardOpensThePage()
    {
        QVERIFY(tab()->findChild<QPushButton *>(u"sBitBtn_t3_stats"_s)->isEnabled());
        TFrame_t3_game *page = open();
        QVERIFY(page);
        QCOMPARE(text(page, u"sLabel_title"_s), u"Изучение цифр деванагари"_s);
        QVERIFY(QString::fromUtf16(Trainer3Game::Digits).contains(page->digit()));
        QCOMPARE(page->digit().size(), 1);
        QCOMPARE(text(page, u"sLabel_vvod_slova"_s), u"Введите цифру: "_s);
        QVERIFY(shows(page, u"sBitBtn_proverit"_s));
        QVERIFY(!shows(page, u"sBitBtn_next_slovo"_s));
        QCOMPARE(in<QPushButton>(page, u"sBitBtn_next_slovo"_s)->text(), u"Следующая цифра"_s);
        QVERIFY(!shows(page, u"sImage_oblako_samvidra"_s));
        QVERIFY(!shows(page, u"sImage_oblako_orisani"_s));
        QCOMPARE(QApplication::focusWidget(), box(page));
        QCOMPARE(in<QProgressBar>(page, u"sGauge_progress"_s)->text(), u"0 / 16 опыта"_s);
        const QFontInfo digit(in<QLabel>(page, u"sLabel_tablo"_s)->font());
        QCOMPARE(digit.family(), TrainerFont);
        QVERIFY(digit.pointSize() >= 60);
        QVERIFY(!in(page, u"sBitBtn_keyboard"_s)->isVisible());
    }

    // The box takes one ordinary digit: signs, letters and a second character are refused.
    void theBoxTakesOneDigit_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        // Only an ASCII digit is kept, and only the first one: "37" keeps "3", and a Devanagari
        // digit such as ७ is refused like a sign.
        QTest::newRow("plus") << u"+"_s << QString();
        QTest::newRow("minus") << u"-"_s << QString();
        QTest::newRow("Latin letter") << u"z"_s << QString();
        QTest::newRow("Cyrillic letter") << u"д"_s << QString();
        QTest::newRow("Devanagari digit") << u"७"_s << QString();
        QTest::newRow("second digit") << u"37"_s << u"3"_s;
        QTest::newRow("sign after a digit") << u"3+"_s << u"3"_s;
    }

    void theBoxTakesOneDigit()
    {
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        TFrame_t3_game *page = open();
        TypeText(box(page), typed);
        QCOMPARE(box(page)->text(), kept);
        // Nothing kept, nothing to grade: Enter does nothing.
        QTest::keyClick(box(page), Qt::Key_Return);
        // Enter writes exactly one record when a digit was kept and none on an empty box.
        QCOMPARE(answerRecords().size(), kept.isEmpty() ? 0 : 1);
    }

    // ९ answered 6 and then a right answer: the verdicts in their clouds and colours, one record
    // and one point for each, the box read-only while the verdict shows, Enter grading and moving on.
    void wrongThenRight()
    {
        TFrame_t3_game *page = open();
        ask(page, u"९"_s);
        QCOMPARE(text(page, u"sLabel_tablo"_s), u"९"_s);
        TypeText(box(page), u"6"_s);
        QTest::keyClick(box(page), Qt::Key_Return);

        QVERIFY(shows(page, u"sImage_oblako_orisani"_s));
        QCOMPARE(text(page, u"sLabel_oblako_orisani"_s), u"Правильная\nцифра:\n9"_s);
        auto *orisan = in<QLabel>(page, u"sLabel_oblako_orisani"_s);
        QVERIFY(!orisan->font().bold());
        QCOMPARE(orisan->palette().color(QPalette::WindowText), QColor(0x3b, 0x2a, 0x1a));
        auto *samvidra = in<QLabel>(page, u"sLabel_oblako_samvidra"_s);
        QCOMPARE(samvidra->text(), u"Неверно\nПродолжайте!"_s);
        QVERIFY(samvidra->font().bold());
        QCOMPARE(samvidra->palette().color(QPalette::WindowText), QColor(255, 0, 0));
        // Worked row for ९ answered 6: trainer "3", matter "९", input "6", right answer empty,
        // wrong answer "९,६", system "8", not correct "0".
        QCOMPARE(answerRecords(), (QList<QStringList>{{u"3"_s, u"९"_s, u"6"_s, QString(), u"९,६"_s, u"8"_s, u"0"_s}}));
        QCOMPARE(in<QProgressBar>(page, u"sGauge_progress"_s)->text(), u"1 / 16 опыта"_s);
        QVERIFY(!shows(page, u"sBitBtn_proverit"_s));
        QVERIFY(shows(page, u"sBitBtn_next_slovo"_s));

        // The verdict stands: the box keeps the answer, and Enter brings the next digit.
        QVERIFY(box(page)->isReadOnly());
        // Neither a typed backspace character nor the Backspace key may remove the 6 while the box
        // is read-only.
        TypeText(box(page), u"\b"_s);
        QTest::keyClick(box(page), Qt::Key_Backspace);
        QCOMPARE(box(page)->text(), u"6"_s);
        // The keypad Enter moves on here, where the earlier Return graded; moving on writes no
        // record, as the count of one below shows.
        QTest::keyClick(box(page), Qt::Key_Enter);
        QVERIFY(page->digit() != u"९"_s);
        QVERIFY(box(page)->text().isEmpty());
        QVERIFY(!box(page)->isReadOnly());
        QVERIFY(!shows(page, u"sImage_oblako_orisani"_s));
        QVERIFY(!shows(page, u"sImage_oblako_samvidra"_s));
        QVERIFY(shows(page, u"sBitBtn_proverit"_s));
        QVERIFY(!shows(page, u"sBitBtn_next_slovo"_s));
        QCOMPARE(answerRecords().size(), 1);

        ask(page, u"०"_s);
        TypeText(box(page), u"0"_s);
        // A click on the check button grades just as Enter does.
        QTest::mouseClick(in<QPushButton>(page, u"sBitBtn_proverit"_s), Qt::LeftButton);
        QCOMPARE(samvidra->text(), u"Верно\nПродолжайте!"_s);
        QCOMPARE(samvidra->palette().color(QPalette::WindowText), QColor(0, 128, 0));
        QVERIFY(!shows(page, u"sImage_oblako_orisani"_s));
        // A right answer fills right_answer with the asked digit and leaves wrong_answer empty.
        QCOMPARE(answerRecords().back(), (QStringList{u"3"_s, u"०"_s, u"0"_s, u"०"_s, QString(), u"8"_s, u"1"_s}));
        QCOMPARE(in<QProgressBar>(page, u"sGauge_progress"_s)->text(), u"2 / 16 опыта"_s);
        QTest::mouseClick(in<QPushButton>(page, u"sBitBtn_next_slovo"_s), Qt::LeftButton);
        QVERIFY(page->digit() != u"०"_s);
    }

    // Two digits in a row always differ.
    void neverTheSameDigitTwice()
    {
        TFrame_t3_game *page = open();
        QString previous = page->digit();
        // Sixty presses through the button's slot give sixty chances for a repeat; each new digit
        // must differ from the one just shown.
        for (int i = 0; i < 60; ++i) {
            page->sBitBtn_next_slovoClick();
            QVERIFY(page->digit() != previous);
            previous = page->digit();
        }
    }
};

QTEST_MAIN(TestDigitPage)
#include "tst_digit_page.moc"
