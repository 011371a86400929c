#include "shell/program_values.h"
#include "trainers/framework/view/trenirovki_tab.h"
#include "trainers/games/replacer.h"
#include "trainers/games/view/frame_t10_game.h"
#include "trainers/games/view/reading_trainer_pages.h"

#include "app/app_fixture.h"

#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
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
    for (int level = from; level != to;) {
        level += to > from ? 1 : -1;
        text = Replacer::AtLevel(text, level, alphabet);
    }
    return text;
}

// A point on the slider's groove near its right end, where a click moves the slider by a page.
QPoint nearGrooveEnd(const QSlider *slider)
{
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
    return {groove.right() - 4, groove.center().y()};
}

// The text a rich-text label shows.
QString shown(const QLabel *label)
{
    QTextDocument document;
    document.setHtml(label->text());
    return document.toPlainText();
}

} // namespace

class TestReadingPages : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<AppFixture> app;

    TTrenirovkiTab *tab() { return app->mainWindow->findChild<TTrenirovkiTab *>(); }
    template<typename T>
    T *find(const QString &name) { return tab()->findChild<T *>(name); }
    template<typename T>
    T *in(QWidget *page, const QString &name) { return page->findChild<T *>(name); }

    template<typename Page>
    Page *open(int trainer)
    {
        QPushButton *start = find<QPushButton>(u"sBitBtn_t%1_start"_s.arg(trainer));
        [&] { QVERIFY(start->isEnabled()); }();
        QTest::mouseClick(start, Qt::LeftButton);
        return tab()->findChild<Page *>();
    }

    QPlainTextEdit *memo(QWidget *page) { return in<QPlainTextEdit>(page, u"sMemo1"_s); }
    QSlider *slider(QWidget *page) { return in<QSlider>(page, u"sTrackBar1"_s); }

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
        QVERIFY(!find<QPushButton>(u"sBitBtn_t10_stats"_s)->isEnabled());
    }

    // The slider's keys and a click on its groove jump several levels at once; the text is the one
    // single steps give, on both samples.
    void jumpsGiveWhatStepsGive_data()
    {
        QTest::addColumn<int>("alphabet");
        QTest::newRow("Cyrillic") << 0;
        QTest::newRow("Latin") << 1;
    }

    void jumpsGiveWhatStepsGive()
    {
        QFETCH(int, alphabet);
        auto *page = open<TFrame_t10_game>(10);
        QTest::mouseClick(in<QRadioButton>(page, u"sRadioGroup1_%1"_s.arg(alphabet)), Qt::LeftButton);
        QTest::mouseClick(in<QPushButton>(page, u"sBitBtn4"_s), Qt::LeftButton);
        const QString sample = Replacer::SampleText(page->alphabet());
        QCOMPARE(page->text(), sample);
        QSlider *level = slider(page);
        int was = 0;
        for (Qt::Key key : {Qt::Key_End, Qt::Key_PageDown, Qt::Key_Home, Qt::Key_PageUp, Qt::Key_PageUp,
                            Qt::Key_Right, Qt::Key_End, Qt::Key_Left, Qt::Key_PageDown, Qt::Key_Home}) {
            QTest::keyClick(level, key);
            QVERIFY(level->value() != was);
            QCOMPARE(page->text(), stepped(sample, 0, level->value(), page->alphabet()));
            QCOMPARE(in<QLabel>(page, u"sLabel2"_s)->text(), u"Уровень сложности: %1"_s.arg(level->value()));
            was = level->value();
        }
        QCOMPARE(page->text(), sample);
        QTest::mouseClick(level, Qt::LeftButton, {}, nearGrooveEnd(level));
        QVERIFY(level->value() > 1);
        QCOMPARE(page->text(), stepped(sample, 0, level->value(), page->alphabet()));
    }

    // "море" written at the top level is "मोरे", and Home gives the word back whole.
    void topLevelAndBack()
    {
        auto *page = open<TFrame_t10_game>(10);
        memo(page)->setPlainText(u"море\u00A0и\nрама"_s);
        QTest::keyClick(slider(page), Qt::Key_End);
        QCOMPARE(page->text(), u"मोरे\u00A0и\nरम"_s); // only a blank starts a word
        QCOMPARE(memo(page)->document()->blockCount(), 2);
        const QString list = shown(in<QLabel>(page, u"sLabel1"_s));
        QVERIFY2(list.startsWith(u"ра → र, ма → म"_s) && list.endsWith(u"зависимая гласная «у»"_s), qPrintable(list));
        QTest::keyClick(slider(page), Qt::Key_Home);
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
        QTest::keyClick(slider(page), Qt::Key_Right);
        QTest::mouseClick(in<QPushButton>(page, u"sBitBtn4"_s), Qt::LeftButton);
        QCOMPARE(page->text(), Replacer::SampleText(Alphabet::Latin));
        QTest::keyClick(slider(page), Qt::Key_Right);
        QCOMPARE(page->text(), stepped(Replacer::SampleText(Alphabet::Latin), 0, 2, Alphabet::Latin));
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
        for (int i = 0; i < 70; ++i)
            QTest::mouseClick(in<QPushButton>(page, u"sBitBtn1"_s), Qt::LeftButton);
        QCOMPARE(page->fontSize(), 81);
        QCOMPARE(text->font().pointSize(), 81);
        for (int i = 0; i < 80; ++i)
            QTest::mouseClick(in<QPushButton>(page, u"sBitBtn3"_s), Qt::LeftButton);
        QCOMPARE(page->fontSize(), 4);
        QCOMPARE(text->font().pointSize(), 4);
        QCOMPARE(text->font().family(), TrainerFont);
    }
};

QTEST_MAIN(TestReadingPages)
#include "tst_reading_pages.moc"
