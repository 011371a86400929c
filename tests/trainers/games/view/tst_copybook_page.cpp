#include "script/letter_sounds.h"
#include "shell/program_values.h"
#include "shell/view/program_fonts.h"
#include "shell/view/speech_cloud.h"
#include "trainers/framework/view/radio_group.h"
#include "trainers/framework/view/trenirovki_tab.h"
#include "trainers/games/view/frame_t4_game.h"

#include "app/app_fixture.h"

#include <QAbstractButton>
#include <QFontInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSvgWidget>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

class RecordingPlayer : public LetterSoundPlayer
{
public:
    void play(const QString &recording) override { played.append(recording); }
    QStringList played;
};

// The mouse as the learner drags it: the left button pressed, moved with it held, released.
void send(QWidget *surface, QEvent::Type type, QPoint at)
{
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, QPointF(at), QPointF(surface->mapToGlobal(at)), button, held, Qt::NoModifier);
    QApplication::sendEvent(surface, &event);
}

void drag(QWidget *surface, const QList<QPoint> &points)
{
    send(surface, QEvent::MouseButtonPress, points.first());
    for (const QPoint &at : points.mid(1))
        send(surface, QEvent::MouseMove, at);
    send(surface, QEvent::MouseButtonRelease, points.last());
}

// Whether the surface, painted afresh, shows chalk at the point.
bool chalkAt(QWidget *surface, QPoint at)
{
    const QImage painted = surface->grab().toImage();
    const qreal ratio = painted.devicePixelRatio();
    return painted.pixel(QPoint(qRound(at.x() * ratio), qRound(at.y() * ratio))) == qRgb(255, 255, 255);
}

} // namespace

class TestCopybookPage : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<AppFixture> app;
    RecordingPlayer player;

    TTrenirovkiTab *tab() { return app->mainWindow->findChild<TTrenirovkiTab *>(); }
    template<typename T>
    T *in(QWidget *page, const QString &name) { return page->findChild<T *>(name); }

    TFrame_t4_game *open()
    {
        return app->startTrainer<TFrame_t4_game>(4);
    }

    RadioGroup *letters(TFrame_t4_game *page) { return in<RadioGroup>(page, u"sRadioGroup_t4_spisok_bukv"_s); }
    void choose(TFrame_t4_game *page, int index) { QTest::mouseClick(letters(page)->item(index), Qt::LeftButton); }

    QWidget *beakOpen(TFrame_t4_game *page) { return in<QWidget>(page, u"sImage_t4_Popugai_Rot_Open"_s); }
    QAbstractButton *beakClosed(TFrame_t4_game *page)
    {
        return in<QAbstractButton>(page, u"sImage_t4_Popugai_Rot_Zakrit"_s);
    }

    // A stroke drawn over the inner surface, and the point of the board it passes through.
    QPoint drawInside(TFrame_t4_game *page)
    {
        drag(page->innerSurface(), {{40, 60}, {90, 110}, {140, 120}});
        return QPoint(90, 110) + page->innerSurface()->pos() - page->strokeSurface()->pos();
    }

private slots:
    void initTestCase()
    {
        SetLetterSoundPlayer(&player);
        ProgramFonts::RegisterDevanagariFaces();
    }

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
        player.played.clear();
    }

    void cleanup() { app.reset(); }

    // The card opens the page on its first letter, said by the parrot; the copybook keeps no
    // statistics, so its card offers none.
    void cardOpensThePage()
    {
        QVERIFY(!tab()->findChild<QPushButton *>(u"sBitBtn_t4_stats"_s)->isEnabled());
        TFrame_t4_game *page = open();
        QVERIFY(page && page->isVisible());
        QCOMPARE(in<QLabel>(page, u"sLabel_title"_s)->text(), u"Прописи деванагари"_s);
        QCOMPARE(letters(page)->title(), u"Выберите букву:"_s);
        QCOMPARE(page->letter(), u"र"_s);
        QCOMPARE(player.played, QStringList{LetterSoundName(u"र"_s)});
        QVERIFY(page->guide(0)->isVisible());
        QCOMPARE(in<QLabel>(page, u"sLabel_t4_oblako_gadzhi"_s)->text(),
                 u"Нарисуйте букву по стрелкам"_s);
        QVERIFY(in<QWidget>(page, u"sImage_t4_oblako_gadzhi"_s)->isVisible());
        for (const auto &[name, hint] : {std::pair{u"sImage_t4_Popugai_Rot_Zakrit"_s, u"Шука"_s},
                                         std::pair{u"sImage_t4_Popugai_Rot_Open"_s, u"Шука"_s},
                                         std::pair{u"sImage_t4_gadzha"_s, u"Гаджа"_s}})
            QCOMPARE(in<QWidget>(page, name)->toolTip(), hint);
        QCOMPARE(beakClosed(page)->cursor().shape(), Qt::PointingHandCursor);

        // Both surfaces draw with the chalk; the inner one lies within the other, a margin free.
        for (QWidget *surface : std::initializer_list<QWidget *>{page->strokeSurface(), page->innerSurface()})
            QCOMPARE(surface->cursor().shape(), Qt::BitmapCursor);
        const QRect outer = page->strokeSurface()->geometry();
        const QRect inner = page->innerSurface()->geometry();
        QVERIFY(outer.contains(inner) && outer != inner);
        // Tracing the guide anywhere keeps the strokes: it lies wholly under the inner surface.
        QVERIFY(inner.contains(page->guide(0)->geometry()));

        // The letters in the learner's Devanagari face.
        QCOMPARE(QFontInfo(letters(page)->item(0)->font()).family(), TrainerFont);
    }

    // Twelve columns filled one after another, four letters high.
    void lettersFillColumnByColumn()
    {
        TFrame_t4_game *page = open();
        const QStringList expected =
            u"र म क न व ल स प त ब ह ग द य श अ आ ओ औ ए ऐ इ ई उ ऊ ऋ ॠ ष च ज छ ध ण ञ ड भ फ ट थ घ ङ ठ ढ झ ख ॐ"_s.split(u' ');
        QCOMPARE(TFrame_t4_game::Letters(), expected);
        RadioGroup *group = letters(page);
        QCOMPARE(group->count(), 46);
        auto *grid = qobject_cast<QGridLayout *>(group->layout());
        QVERIFY(grid);
        QCOMPARE(grid->columnCount(), 12);
        for (int i = 0; i < group->count(); ++i) {
            QCOMPARE(group->item(i)->text(), expected[i]);
            int row, column, rows, columns;
            grid->getItemPosition(grid->indexOf(group->item(i)), &row, &column, &rows, &columns);
            QCOMPARE(QPair(row, column), QPair(i % 4, i / 4));
        }
        // The last column holds the two letters left over, at its top.
        QCOMPARE(group->item(45)->y(), group->item(1)->y());
    }

    // Each letter shows its own guide and nothing else, and is said, when it has a recording.
    void everyLetterShowsItsGuide()
    {
        TFrame_t4_game *page = open();
        const QStringList all = TFrame_t4_game::Letters();
        // From the last letter back, so that every click chooses another letter than the one shown.
        for (int index = int(all.size()) - 1; index >= 0; --index) {
            player.played.clear();
            choose(page, index);
            const QString letter = all[index];
            QCOMPARE(page->letter(), letter);
            for (int i = 0; i < all.size(); ++i)
                QCOMPARE(page->guide(i)->isVisible(), i == index);
            const QString recording = LetterSoundName(letter);
            QCOMPARE(player.played, recording.isEmpty() ? QStringList() : QStringList{recording});
            QCOMPARE(recording.isEmpty(), letter == u"ॐ"_s);
        }
    }

    // The strokes stay on the page whatever covers, hides or replaces it for a while.
    void strokesStay_data()
    {
        QTest::addColumn<QString>("what");
        QTest::newRow("painted again") << u"expose"_s;
        QTest::newRow("window minimised") << u"minimise"_s;
        QTest::newRow("another tab") << u"tab"_s;
        QTest::newRow("back to the cards and in again") << u"cards"_s;
        QTest::newRow("the parrot says the letter again") << u"parrot"_s;
    }

    void strokesStay()
    {
        QFETCH(QString, what);
        TFrame_t4_game *page = open();
        choose(page, 2);
        const QPoint drawn = drawInside(page);
        QCOMPARE(page->strokeSurface()->strokes().size(), 1);
        QVERIFY(chalkAt(page->strokeSurface(), drawn));
        QVERIFY(!chalkAt(page->strokeSurface(), QPoint(5, 5)));

        if (what == u"expose"_s) {
            page->strokeSurface()->repaint();
        } else if (what == u"minimise"_s) {
            app->mainWindow->showMinimized();
            QCoreApplication::processEvents();
            app->mainWindow->showNormal();
        } else if (what == u"tab"_s) {
            app->mainWindow->pages()->setCurrentIndex(0);
            QCoreApplication::processEvents();
            QVERIFY(!page->isVisible());
            app->mainWindow->pages()->setCurrentIndex(1);
        } else if (what == u"cards"_s) {
            QTest::mouseClick(tab()->findChild<QPushButton *>(u"sBitBtn_t_back"_s), Qt::LeftButton);
            QVERIFY(!page->isVisible());
            QCOMPARE(open(), page);
        } else if (what == u"parrot"_s) {
            page->TimerPopugaiRotTimer();
            QTest::mouseClick(beakClosed(page), Qt::LeftButton);
            QVERIFY(beakOpen(page)->isVisible());
        }
        QCoreApplication::processEvents();
        QVERIFY(page->isVisible());
        QCOMPARE(page->letter(), TFrame_t4_game::Letters()[2]);
        QVERIFY(page->guide(2)->isVisible());
        QCOMPARE(page->strokeSurface()->strokes().size(), 1);
        QVERIFY(chalkAt(page->strokeSurface(), drawn));
    }

    // The strokes go with "Очистить", with another letter, and with a stroke begun on the margin
    // the inner surface leaves, when its button is released; the guide stays.
    void strokesGo_data()
    {
        QTest::addColumn<QString>("what");
        QTest::newRow("Очистить") << u"wipe"_s;
        QTest::newRow("another letter") << u"letter"_s;
        QTest::newRow("a stroke from the margin") << u"margin"_s;
    }

    void strokesGo()
    {
        QFETCH(QString, what);
        TFrame_t4_game *page = open();
        const QPoint drawn = drawInside(page);
        drag(page->innerSurface(), {{20, 20}, {30, 200}});
        QCOMPARE(page->strokeSurface()->strokes().size(), 2);

        int shown = 0;
        if (what == u"wipe"_s) {
            QTest::mouseClick(in<QPushButton>(page, u"sBitBtn_t4_ochistit"_s), Qt::LeftButton);
        } else if (what == u"letter"_s) {
            choose(page, 7);
            shown = 7;
        } else {
            // Drawn from the margin into the middle: the chalk shows while the button is held.
            StrokeSurface *surface = page->strokeSurface();
            send(surface, QEvent::MouseButtonPress, QPoint(4, 100));
            send(surface, QEvent::MouseMove, QPoint(120, 100));
            QCOMPARE(surface->strokes().size(), 3);
            QVERIFY(chalkAt(surface, QPoint(60, 100)));
            send(surface, QEvent::MouseButtonRelease, QPoint(120, 100));
        }
        QVERIFY(page->strokeSurface()->strokes().isEmpty());
        QVERIFY(!chalkAt(page->strokeSurface(), drawn));
        QVERIFY(page->guide(shown)->isVisible());

        // The board takes chalk again afterwards.
        QCOMPARE(drawInside(page), drawn);
        QVERIFY(chalkAt(page->strokeSurface(), drawn));
    }

    // Moving the mouse without its button draws nothing, and a release ends the stroke.
    void onlyAHeldButtonDraws()
    {
        TFrame_t4_game *page = open();
        QWidget *inner = page->innerSurface();
        QMouseEvent hover(QEvent::MouseMove, QPointF(50, 50), QPointF(inner->mapToGlobal(QPoint(50, 50))),
                          Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(inner, &hover);
        QVERIFY(page->strokeSurface()->strokes().isEmpty());
        drag(inner, {{50, 50}, {60, 60}});
        page->PB1MouseMove(QPoint(150, 150));
        QCOMPARE(page->strokeSurface()->strokes().size(), 1);
        QCOMPARE(page->strokeSurface()->strokes().first().size(), 2);
        // A press alone leaves a dot.
        drag(inner, {{100, 30}});
        QCOMPARE(page->strokeSurface()->strokes().size(), 2);
        QVERIFY(chalkAt(page->strokeSurface(), QPoint(100, 30) + inner->pos() - page->strokeSurface()->pos()));
    }

    // The parrot opens his beak when he says a letter and closes it 300 ms later, by the timer's
    // tick; pressing his closed beak says the letter again.
    void beakClosesAfterSaying()
    {
        TFrame_t4_game *page = open();
        QTimer *timer = page->beakTimer();
        QCOMPARE(timer->interval(), 300);
        QVERIFY(beakOpen(page)->isVisible());
        QVERIFY(!beakClosed(page)->isVisible());
        QVERIFY(timer->isActive());

        page->TimerPopugaiRotTimer();
        QVERIFY(!timer->isActive());
        QVERIFY(!beakOpen(page)->isVisible());
        QVERIFY(beakClosed(page)->isVisible());

        choose(page, 5);
        QVERIFY(beakOpen(page)->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(beakClosed(page)->isVisible(), 5000);
        QVERIFY(!beakOpen(page)->isVisible());
        QVERIFY(!timer->isActive());

        player.played.clear();
        QTest::mouseClick(beakClosed(page), Qt::LeftButton);
        QCOMPARE(player.played, QStringList{LetterSoundName(TFrame_t4_game::Letters()[5])});
        QVERIFY(beakOpen(page)->isVisible());
        QVERIFY(timer->isActive());
        QTRY_VERIFY_WITH_TIMEOUT(beakClosed(page)->isVisible(), 5000);

        // The keyboard presses the beak too.
        player.played.clear();
        beakClosed(page)->setFocus();
        QTest::keyClick(beakClosed(page), Qt::Key_Space);
        QCOMPARE(player.played.size(), 1);
    }
};

QTEST_MAIN(TestCopybookPage)
#include "tst_copybook_page.moc"
