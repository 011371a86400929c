#include "shell/program_values.h"
#include "store/record_access.h"
#include "trainers/framework/view/trenirovki_tab.h"
#include "trainers/games/stops_square.h"
#include "trainers/games/view/frame_t11_game.h"

#include "app/app_fixture.h"

#include <QFontInfo>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSqlQuery>
#include <QTest>
#include <QTextDocument>
#include <QWindow>

using namespace Qt::StringLiterals;
using StopsSquare::TileCount;

namespace {

// The text a rich-text label shows.
QString shown(const QLabel *label)
{
    if (label->textFormat() != Qt::RichText)
        return label->text();
    QTextDocument document;
    document.setHtml(label->text());
    return document.toPlainText();
}

// A text column as stored, "NULL" for a null.
QString column(const QVariant &value)
{
    return value.isNull() ? u"NULL"_s : value.toString();
}

QStringList records()
{
    QStringList found;
    const std::unique_ptr<QSqlQuery> rows = TDBM::GetMyQuery(
        u"select matter, user_input, right_answer, wrong_answer, translit_sys, is_correct from trainers_stat "
        "where id_trainer = :t order by rowid"_s, {11});
    while (rows->next()) {
        QStringList values;
        for (int i = 0; i < 6; ++i)
            values.append(column(rows->value(i)));
        found.append(values.join(u" | "_s));
    }
    return found;
}

QString allLetters()
{
    QStringList letters;
    for (int tile = 1; tile <= TileCount; ++tile)
        letters.append(StopsSquare::Letter(tile));
    return letters.join(u',');
}

} // namespace

class TestStopsSquarePage : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<AppFixture> app;

    TTrenirovkiTab *tab() { return app->mainWindow->findChild<TTrenirovkiTab *>(); }
    template<typename T>
    T *in(QWidget *page, const QString &name) { return page->findChild<T *>(name); }

    TFrame_t11_game *open()
    {
        return app->startTrainer<TFrame_t11_game>(11);
    }

    void back() { QTest::mouseClick(tab()->findChild<QPushButton *>(u"sBitBtn_t_back"_s), Qt::LeftButton); }

    // Where a point of the page lies in the main window's own window.
    static QPoint inWindow(TFrame_t11_game *page, QPoint onPage) { return page->mapTo(page->window(), onPage); }

    // A drag as the learner makes it: pressed on the tile, moved in steps, released. The events go
    // to the window, which hands them to the tile that took the press.
    void drag(TFrame_t11_game *page, int tile, QPoint topLeft, bool release = true)
    {
        QWindow *window = page->window()->windowHandle();
        const QPoint grab(page->tile(tile)->width() / 2, 20);
        const QPoint from = inWindow(page, page->tile(tile)->pos() + grab);
        const QPoint to = inWindow(page, topLeft + grab);
        QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, from);
        for (int step = 1; step <= 4; ++step)
            QTest::mouseMove(window, from + (to - from) * step / 4);
        if (release)
            QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, to);
    }

    static QPoint inCell(TFrame_t11_game *page, int cell)
    {
        return page->cell(cell)->mapTo(page, QPoint(1, 1));
    }

    // Places on the page beside the square that overlap no cell, one for each of a few tiles.
    static QPoint aside(TFrame_t11_game *page, int place = 0)
    {
        return page->findChild<QWidget *>(u"Panel1"_s)->geometry().translated(
                   page->findChild<QWidget *>(u"sPanel_pole"_s)->pos()).topRight()
               + QPoint(60 + place * 100, 250);
    }

    // The colour a tile shows, inside its border.
    static QColor tileColour(QLabel *tile) { return tile->grab().toImage().pixelColor(6, 6); }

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
        // The size the program opens with on a screen of 1600 by 1000.
        app->mainWindow->resize(1280, 860);
        QVERIFY(QTest::qWaitForWindowExposed(app->mainWindow.get()));
    }

    void cleanup() { app.reset(); }

    // The card opens the page: the task, the empty bar, the tiles in the tray or, for the hints,
    // in their own cells, large, in the learner's face.
    void cardOpensThePage()
    {
        QVERIFY(tab()->findChild<QPushButton *>(u"sBitBtn_t11_stats"_s)->isEnabled());
        TFrame_t11_game *page = open();
        QVERIFY(page && page->isVisible());
        QCOMPARE(in<QLabel>(page, u"sLabel_title"_s)->text(), u"Квадрат спарши"_s);
        QCOMPARE(in<QLabel>(page, u"sLabel_oblako_samvidra"_s)->text(),
                 u"Вера, расположите слоги в соответствии с их местом в квадрате спарша"_s);
        QVERIFY(!in<QWidget>(page, u"sImage_oblako_orisani"_s)->isVisible());
        QVERIFY(!in<QWidget>(page, u"sBitBtn_next_slovo"_s)->isVisible());
        QCOMPARE(in<QProgressBar>(page, u"sGauge_progress"_s)->text(), u"0 / 16 опыта"_s);
        QCOMPARE(in<QWidget>(page, u"sImage_samvidra"_s)->toolTip(), u"Самвидра"_s);

        int hints = 0;
        for (int k = 1; k <= TileCount; ++k) {
            QLabel *tile = page->tile(k);
            QVERIFY(tile->isVisible() && tile->isEnabled());
            QCOMPARE(tile->text(), StopsSquare::Letter(k));
            QCOMPARE(tile->pos(), page->board().tilePos(k));
            const int tag = page->board().tag(k);
            QVERIFY(tag == 0 || tag == k);
            if (tag) {
                ++hints;
                QCOMPARE(tile->pos(), inCell(page, k));
            } else {
                QVERIFY(!page->findChild<QWidget *>(u"Panel1"_s)->geometry().intersects(
                    tile->geometry().translated(-page->findChild<QWidget *>(u"sPanel_pole"_s)->pos())));
            }
            // Nothing covers a tile but another tile.
            QCOMPARE(page->childAt(tile->geometry().center()), tile);
            QVERIFY(tile->width() >= 80 && tile->height() >= 64);
            QFontInfo face(tile->font());
            QCOMPARE(face.family(), TrainerFont);
            QVERIFY(face.pointSize() >= 28);
        }
        QVERIFY(hints <= 3);
        for (int k = 1; k <= TileCount; ++k)
            QCOMPARE(page->cell(k)->size(), QSize(90, 74));
    }

    // A real drag: the tile follows the cursor with the four-way arrow, snaps into the cell it
    // overlaps most, and swaps with the tile that lay there, which goes where the drag started.
    void dragSnapsAndSwaps()
    {
        TFrame_t11_game *page = open();
        QList<int> tray;
        for (int k = 1; k <= TileCount; ++k) {
            if (page->board().tag(k) == 0)
                tray.append(k);
        }
        const int first = tray[0];
        const int second = tray[1];
        // Cell 13, the middle, is never a hint's but tile 13's.
        if (page->board().tag(13))
            drag(page, 13, aside(page));
        const QPoint firstHome = page->tile(first)->pos();
        drag(page, first, inCell(page, 13) + QPoint(25, -20), false);
        QCOMPARE(page->tile(first)->pos(), inCell(page, 13) + QPoint(25, -20));
        QCOMPARE(page->tile(first)->cursor().shape(), Qt::SizeAllCursor);
        QVERIFY(page->board().dragging());
        QTest::mouseRelease(page->window()->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                            inWindow(page, page->tile(first)->geometry().center()));
        QCOMPARE(page->board().tag(first), 13);
        QCOMPARE(page->tile(first)->pos(), inCell(page, 13));
        QVERIFY(!page->tile(first)->testAttribute(Qt::WA_SetCursor));

        const QPoint secondHome = page->tile(second)->pos();
        drag(page, second, inCell(page, 13) + QPoint(-10, 8));
        QCOMPARE(page->board().tag(second), 13);
        QCOMPARE(page->tile(second)->pos(), inCell(page, 13));
        QCOMPARE(page->board().tag(first), 0);
        QCOMPARE(page->tile(first)->pos(), secondHome);
        QVERIFY(firstHome != secondHome);
        // The tile on top of the others is the one dragged last.
        QCOMPARE(page->childAt(page->tile(second)->geometry().center()), page->tile(second));
    }

    // Towards the page's edge the drag ends, the tile back where it began; the rest of the
    // gesture moves nothing.
    void dragCancelledAtThePageEdge()
    {
        TFrame_t11_game *page = open();
        int tile = 1;
        while (page->board().tag(tile) != 0)
            ++tile;
        const QPoint start = page->tile(tile)->pos();
        drag(page, tile, QPoint(-5, start.y()), false);
        QVERIFY(!page->board().dragging());
        QCOMPARE(page->tile(tile)->pos(), start);
        QVERIFY(!page->tile(tile)->testAttribute(Qt::WA_SetCursor));
        QWindow *window = page->window()->windowHandle();
        QTest::mouseMove(window, inWindow(page, inCell(page, tile) + QPoint(10, 10)));
        QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, inWindow(page, inCell(page, tile) + QPoint(10, 10)));
        QCOMPARE(page->tile(tile)->pos(), start);
        QCOMPARE(page->board().tag(tile), 0);
    }

    // The drop that fills the last empty cell grades the square: Самвидра's verdict, Орисан's
    // lists, the tiles in light green and light red and locked, the record and the bar; the next
    // stage starts afresh.
    void fullSquareIsGraded_data()
    {
        QTest::addColumn<bool>("exchange"); // क and ख in each other's cells
        QTest::newRow("all right") << false;
        QTest::newRow("क and ख exchanged") << true;
    }

    void fullSquareIsGraded()
    {
        QFETCH(bool, exchange);
        TFrame_t11_game *page = open();
        int hints = 0;
        for (int k = 1; k <= TileCount; ++k) {
            if (page->board().tag(k))
                drag(page, k, aside(page, hints++));
        }
        for (int k = 1; k <= TileCount; ++k) {
            const int cell = exchange && k <= 2 ? 3 - k : k;
            QCOMPARE(page->tile(k)->isEnabled(), true);
            QVERIFY(!in<QWidget>(page, u"sBitBtn_next_slovo"_s)->isVisible());
            drag(page, k, inCell(page, cell) + QPoint(k % 7 - 3, 9 - k % 5));
            QCOMPARE(page->board().tag(k), cell);
        }

        QLabel *samvidra = in<QLabel>(page, u"sLabel_oblako_samvidra"_s);
        QCOMPARE(samvidra->text(), exchange ? u"Неправильно, продолжайте!"_s : u"Правильно, продолжайте!"_s);
        QVERIFY(samvidra->font().bold());
        QCOMPARE(samvidra->palette().color(QPalette::WindowText), exchange ? QColor(255, 0, 0) : QColor(0, 128, 0));
        const QString rest = allLetters().mid(4);
        QCOMPARE(in<QWidget>(page, u"sImage_oblako_orisani"_s)->isVisible(), exchange);
        if (exchange) {
            QLabel *orisan = in<QLabel>(page, u"sLabel_oblako_orisani"_s);
            QCOMPARE(shown(orisan), u"Неправильно: क, ख\nПравильно: "_s + QString(rest).replace(u","_s, u", "_s));
            QVERIFY(orisan->text().contains(u"font-family: '%1'"_s.arg(TrainerFont)));
        }
        for (int k = 1; k <= TileCount; ++k) {
            QVERIFY(!page->tile(k)->isEnabled());
            const bool wrong = exchange && k <= 2;
            QCOMPARE(tileColour(page->tile(k)), wrong ? QColor(0xF1, 0x60, 0x60) : QColor(0xC0, 0xDC, 0xC0));
        }
        QCOMPARE(records(), QStringList{exchange ? u"NULL | NULL | %1 | क,ख | 0 | 0"_s.arg(rest)
                                                 : u"NULL | NULL | %1 | NULL | 0 | 1"_s.arg(allLetters())});
        QCOMPARE(in<QProgressBar>(page, u"sGauge_progress"_s)->text(), u"1 / 16 опыта"_s);
        auto *next = in<QPushButton>(page, u"sBitBtn_next_slovo"_s);
        QVERIFY(next->isVisible());
        QCOMPARE(next->text(), u"Следующий этап"_s);

        // A locked tile does not move.
        const QPoint locked = page->tile(5)->pos();
        drag(page, 5, aside(page));
        QCOMPARE(page->tile(5)->pos(), locked);
        QCOMPARE(records().size(), 1);

        QTest::mouseClick(next, Qt::LeftButton);
        QVERIFY(!next->isVisible());
        QVERIFY(!in<QWidget>(page, u"sImage_oblako_orisani"_s)->isVisible());
        QCOMPARE(samvidra->text(), u"Вера, расположите слоги в соответствии с их местом в квадрате спарша"_s);
        QVERIFY(!samvidra->font().bold());
        int placed = 0;
        for (int k = 1; k <= TileCount; ++k) {
            QVERIFY(page->tile(k)->isEnabled());
            QCOMPARE(tileColour(page->tile(k)), QColor(0xff, 0xfd, 0xf6));
            QCOMPARE(page->tile(k)->pos(), page->board().tilePos(k));
            placed += page->board().tag(k) != 0;
        }
        QVERIFY(placed <= 3);
        QCOMPARE(in<QProgressBar>(page, u"sGauge_progress"_s)->text(), u"1 / 16 опыта"_s);
    }

    // The tiles' homes are their places in the tray when the page was first prepared: leaving
    // with tiles dragged about and starting again does not make those places homes.
    void homesKeptForTheRun()
    {
        TFrame_t11_game *page = open();
        std::array<QPoint, TileCount> homes;
        for (int k = 1; k <= TileCount; ++k)
            homes[k - 1] = page->board().home(k);
        QSet<int> tray;
        for (int k = 1; k <= TileCount; ++k) {
            if (!page->board().tag(k))
                tray.insert(k);
        }
        int moved = *tray.begin();
        drag(page, moved, aside(page));
        QCOMPARE(page->board().tag(moved), 0);
        back();
        QCOMPARE(open(), page);
        for (int k = 1; k <= TileCount; ++k) {
            QCOMPARE(page->board().home(k), homes[k - 1]);
            if (page->board().tag(k) == 0)
                QVERIFY(std::find(homes.begin(), homes.end(), page->tile(k)->pos()) != homes.end());
        }
        QVERIFY(page->tile(moved)->pos() != aside(page));
    }
};

QTEST_MAIN(TestStopsSquarePage)
#include "tst_stops_square_page.moc"
