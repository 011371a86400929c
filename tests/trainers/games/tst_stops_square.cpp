#include "shell/random_source.h"
#include "trainers/games/stops_square.h"

#include <QSet>
#include <QTest>

using namespace Qt::StringLiterals;
using StopsSquare::Board;
using StopsSquare::Geometry;
using StopsSquare::TileCount;

using Pairs = QList<std::pair<int, int>>;
using Hints = std::array<int, 3>;

namespace {

// The square a little way into the page, so that page and square coordinates differ.
const QPoint squareAt(100, 50);
const QSize page(800, 600);

// The tray's slots below the square, as the page lays them out.
std::array<QPoint, TileCount> trayHomes(const Board &board)
{
    std::array<QPoint, TileCount> homes;
    const QPoint trayAt = board.squareAt() + QPoint(0, board.geometry().square().height() + 20);
    for (int tile = 1; tile <= TileCount; ++tile) {
        const int slot = StopsSquare::TraySlot(tile);
        const int row = slot < 9 ? 0 : 1 + (slot - 9) / 8;
        const int column = slot < 9 ? slot : (slot - 9) % 8;
        homes[tile - 1] = trayAt + QPoint(column * 62, row * 52);
    }
    return homes;
}

// A board of the smallest size with every tile at home, none in the square.
Board homeBoard()
{
    Board board(Geometry(), squareAt);
    board.setHomes(trayHomes(board));
    board.arrange({}, {});
    return board;
}

// The tile dragged so that its top-left corner ends at the point, and dropped.
std::optional<StopsSquare::Verdict> drag(Board &board, int tile, QPoint to)
{
    const QPoint grab(500, 400); // on the screen, anywhere
    board.press(tile, grab);
    board.move(grab + (to - board.tilePos(tile)), page);
    return board.release();
}

QPoint inCell(const Board &board, int cell)
{
    return board.cellRect(cell).topLeft() + QPoint(1, 1);
}

} // namespace

class TestStopsSquare : public QObject
{
    Q_OBJECT

private slots:
    // The smallest square's cells: 60 by 50, a pitch of 58 by 48, inside a frame of 294 by 244;
    // the page's larger square keeps the same proportions.
    void cellsOfTheSquare_data()
    {
        QTest::addColumn<QSize>("tile");
        QTest::addColumn<int>("cell");
        QTest::addColumn<QRect>("rect");
        QTest::addColumn<QSize>("square");
        QTest::newRow("1") << QSize(58, 48) << 1 << QRect(1, 1, 60, 50) << QSize(294, 244);
        QTest::newRow("5, end of the first row") << QSize(58, 48) << 5 << QRect(233, 1, 60, 50) << QSize(294, 244);
        QTest::newRow("6, start of the second") << QSize(58, 48) << 6 << QRect(1, 49, 60, 50) << QSize(294, 244);
        QTest::newRow("25") << QSize(58, 48) << 25 << QRect(233, 193, 60, 50) << QSize(294, 244);
        QTest::newRow("large 25") << QSize(88, 72) << 25 << QRect(353, 289, 90, 74) << QSize(444, 364);
    }

    void cellsOfTheSquare()
    {
        QFETCH(QSize, tile);
        QFETCH(int, cell);
        QFETCH(QRect, rect);
        QFETCH(QSize, square);
        Geometry geometry{tile};
        QCOMPARE(geometry.cellInSquare(cell), rect);
        QCOMPARE(geometry.square(), square);
        QVERIFY(QRect(QPoint(), square).contains(rect));
        Board board(geometry, squareAt);
        QCOMPARE(board.cellRect(cell), rect.translated(squareAt));
    }

    // The rows are the vargas, the columns the kinds of stop.
    void lettersOfTheTiles()
    {
        QCOMPARE(StopsSquare::Letters().size(), TileCount);
        QCOMPARE(StopsSquare::Letter(1), u"क"_s);
        QCOMPARE(StopsSquare::Letter(5), u"ङ"_s);
        QCOMPARE(StopsSquare::Letter(13), u"ड"_s);
        QCOMPARE(StopsSquare::Letter(21), u"प"_s);
        QCOMPARE(StopsSquare::Letter(25), u"म"_s);
        QSet<int> slotsTaken;
        for (int tile = 1; tile <= TileCount; ++tile)
            slotsTaken.insert(StopsSquare::TraySlot(tile));
        QCOMPARE(slotsTaken.size(), TileCount);
        QVERIFY(!slotsTaken.contains(-1));
    }

    // Where a tile's rectangle snaps to: the cell it overlaps most, the lower one on a tie.
    void overlappedCell_data()
    {
        QTest::addColumn<QPoint>("at"); // the tile's top-left corner in the square
        QTest::addColumn<int>("cell");
        // Cells 1 and 2 share x 59 and 60; a tile at x 31 covers 30 pixels of each.
        QTest::newRow("inside cell 7") << QPoint(60, 50) << 7;
        QTest::newRow("half over 1 and 2") << QPoint(31, 1) << 1;
        QTest::newRow("a pixel more over 2") << QPoint(32, 1) << 2;
        QTest::newRow("a pixel more over 1") << QPoint(30, 1) << 1;
        QTest::newRow("half over 1 and 6") << QPoint(1, 26) << 1;
        QTest::newRow("a pixel more over 6") << QPoint(1, 27) << 6;
        QTest::newRow("a quarter over each of 1 2 6 7") << QPoint(31, 26) << 1;
        QTest::newRow("a quarter over 19 20 24 25") << QPoint(31 + 3 * 58, 26 + 3 * 48) << 19;
        QTest::newRow("touching the square's left edge") << QPoint(-57, 1) << 0;
        QTest::newRow("one pixel over cell 1") << QPoint(-56, 1) << 1;
        QTest::newRow("hanging out below 25") << QPoint(240, 230) << 25;
        QTest::newRow("far away") << QPoint(400, 300) << 0;
    }

    void overlappedCell()
    {
        QFETCH(QPoint, at);
        QFETCH(int, cell);
        Board board(Geometry(), squareAt);
        QCOMPARE(board.overlappedCell(QRect(squareAt + at, QSize(58, 48))), cell);
    }

    // A drop: the tile snaps one pixel inside the cell it overlaps most, and the tile that lay
    // there goes where the dragged tile started, taking its old cell or the tray.
    void dropSnapsAndSwaps_data()
    {
        QTest::addColumn<Pairs>("placed"); // tile, cell
        QTest::addColumn<int>("tile");
        QTest::addColumn<int>("targetCell");                     // 0: drop outside the square
        QTest::addColumn<QPoint>("offset");                      // from one pixel inside it
        QTest::addColumn<int>("tag");                            // the dragged tile's tag after
        QTest::addColumn<int>("occupant");                       // the tile displaced, or 0
        QTest::addColumn<int>("occupantTag");
        QTest::newRow("tray to an empty cell") << Pairs{} << 3 << 8 << QPoint(10, -12) << 8 << 0 << 0;
        QTest::newRow("tray onto a tile: it goes to the tray")
            << Pairs{{4, 8}} << 3 << 8 << QPoint(-20, 15) << 8 << 4 << 0;
        QTest::newRow("cell onto a tile: they swap cells")
            << Pairs{{4, 8}, {3, 2}} << 3 << 8 << QPoint(5, 5) << 8 << 4 << 2;
        QTest::newRow("back onto its own cell") << Pairs{{3, 2}} << 3 << 2 << QPoint(12, -9) << 2 << 0 << 0;
        QTest::newRow("cell to outside the square") << Pairs{{3, 2}} << 3 << 0 << QPoint() << 0 << 0 << 0;
        QTest::newRow("wrong tile into another's cell") << Pairs{{25, 1}} << 1 << 25 << QPoint(-29, 0) << 24 << 0 << 0;
    }

    void dropSnapsAndSwaps()
    {
        QFETCH(Pairs, placed);
        QFETCH(int, tile);
        QFETCH(int, targetCell);
        QFETCH(QPoint, offset);
        QFETCH(int, tag);
        QFETCH(int, occupant);
        QFETCH(int, occupantTag);
        Board board = homeBoard();
        for (const auto &[t, cell] : placed)
            board.ReplacePanels(t, cell, true);
        const QPoint start = board.tilePos(tile);
        const QPoint outside = squareAt + QPoint(500, 30);
        QVERIFY(!drag(board, tile, targetCell ? inCell(board, targetCell) + offset : outside));

        QCOMPARE(board.tag(tile), tag);
        QCOMPARE(board.tilePos(tile), tag ? inCell(board, tag) : outside);
        QCOMPARE(board.dragging(), false);
        if (occupant) {
            QCOMPARE(board.tag(occupant), occupantTag);
            QCOMPARE(board.tilePos(occupant), start);
        }
        // No two tiles share a cell.
        for (int cell = 1; cell <= TileCount; ++cell) {
            int holders = 0;
            for (int t = 1; t <= TileCount; ++t)
                holders += board.tag(t) == cell;
            QVERIFY(holders <= 1);
        }
    }

    // A move that would take the tile past the page's edge, or closer than three pixels to its
    // right or bottom edge, ends the drag with the tile back where it started.
    void dragCancelledAtThePageEdge_data()
    {
        QTest::addColumn<QPoint>("to"); // the tile's top-left corner the move asks for
        QTest::addColumn<bool>("cancelled");
        QTest::newRow("left edge") << QPoint(0, 300) << false;
        QTest::newRow("past the left edge") << QPoint(-1, 300) << true;
        QTest::newRow("past the top edge") << QPoint(300, -1) << true;
        QTest::newRow("three pixels from the right") << QPoint(800 - 3 - 58, 300) << false;
        QTest::newRow("two pixels from the right") << QPoint(800 - 2 - 58, 300) << true;
        QTest::newRow("three pixels from the bottom") << QPoint(300, 600 - 3 - 48) << false;
        QTest::newRow("two pixels from the bottom") << QPoint(300, 600 - 2 - 48) << true;
    }

    void dragCancelledAtThePageEdge()
    {
        QFETCH(QPoint, to);
        QFETCH(bool, cancelled);
        Board board = homeBoard();
        board.ReplacePanels(6, 6, true);
        const QPoint start = board.tilePos(6);
        const QPoint grab(700, 700);
        board.press(6, grab);
        QCOMPARE(board.move(grab + QPoint(30, 4), page), Board::Move::Moved);
        const QPoint cursor = grab + (to - start);
        QCOMPARE(board.move(cursor, page), cancelled ? Board::Move::Cancelled : Board::Move::Moved);
        QCOMPARE(board.dragging(), !cancelled);
        QCOMPARE(board.tilePos(6), cancelled ? start : to);
        QCOMPARE(board.tag(6), 6);
        if (!cancelled)
            return;
        // The rest of the gesture does nothing.
        QCOMPARE(board.move(cursor + QPoint(-40, -40), page), Board::Move::None);
        QVERIFY(!board.release());
        QCOMPARE(board.tilePos(6), start);
        QCOMPARE(board.tag(6), 6);
    }

    // The homes are taken once and go with the square when the page lays it out elsewhere.
    void homesTakenOnce()
    {
        Board board(Geometry(), squareAt);
        const std::array<QPoint, TileCount> first = trayHomes(board);
        QVERIFY(board.setHomes(first));
        std::array<QPoint, TileCount> later = first;
        for (QPoint &home : later)
            home += QPoint(3, 7);
        QVERIFY(!board.setHomes(later));
        board.arrange({}, {});
        drag(board, 9, inCell(board, 13));
        board.moveSquare(squareAt + QPoint(40, -20));
        QCOMPARE(board.tilePos(9), inCell(board, 13));
        board.arrange({}, {});
        for (int tile = 1; tile <= TileCount; ++tile) {
            QCOMPARE(board.tilePos(tile), first[tile - 1] + QPoint(40, -20));
            QCOMPARE(board.tag(tile), 0);
        }
    }

    // A new stage: the hint tiles in their cells (one drawn twice is one hint, 0 none), the
    // others swapped in the tray by the pairs without a hint in them.
    void arrangeHintsAndSwaps_data()
    {
        QTest::addColumn<Hints>("hints");
        QTest::addColumn<Pairs>("swaps");
        QTest::addColumn<QList<int>>("inCells");
        QTest::addColumn<Pairs>("homesOf"); // tile, whose home it lies on
        QTest::newRow("no hints") << Hints{0, 0, 0} << Pairs{} << QList<int>{} << Pairs{{1, 1}, {25, 25}};
        QTest::newRow("three hints") << Hints{4, 17, 25} << Pairs{} << QList<int>{4, 17, 25} << Pairs{{1, 1}};
        QTest::newRow("a hint drawn twice") << Hints{9, 0, 9} << Pairs{} << QList<int>{9} << Pairs{};
        QTest::newRow("swaps") << Hints{0, 0, 0} << Pairs{{2, 7}, {7, 11}, {5, 5}}
                               << QList<int>{} << Pairs{{2, 7}, {7, 11}, {11, 2}, {5, 5}};
        QTest::newRow("swaps with a hint are skipped")
            << Hints{3, 0, 0} << Pairs{{3, 8}, {8, 10}, {12, 3}} << QList<int>{3}
            << Pairs{{8, 10}, {10, 8}, {12, 12}};
    }

    void arrangeHintsAndSwaps()
    {
        QFETCH(Hints, hints);
        QFETCH(Pairs, swaps);
        QFETCH(QList<int>, inCells);
        QFETCH(Pairs, homesOf);
        Board board = homeBoard();
        drag(board, 1, inCell(board, 6)); // the last stage's places are forgotten
        board.arrange(hints, swaps);
        for (int tile = 1; tile <= TileCount; ++tile) {
            const bool hinted = inCells.contains(tile);
            QCOMPARE(board.tag(tile), hinted ? tile : 0);
            if (hinted)
                QCOMPARE(board.tilePos(tile), inCell(board, tile));
        }
        for (const auto &[tile, home] : homesOf)
            QCOMPARE(board.tilePos(tile), board.home(home));
    }

    // Drawn stages: at most three tiles in their cells, every other one on a home of its own.
    void startWorkDraws()
    {
        for (quint32 seed : {1u, 2u, 3u, 77u, 2026u}) {
            RandomSource::instance().seed(seed);
            Board board = homeBoard();
            board.StartWork();
            QSet<QPoint> homesTaken;
            int hinted = 0;
            for (int tile = 1; tile <= TileCount; ++tile) {
                if (board.tag(tile) != 0) {
                    QCOMPARE(board.tag(tile), tile);
                    QCOMPARE(board.tilePos(tile), inCell(board, tile));
                    ++hinted;
                    continue;
                }
                homesTaken.insert(board.tilePos(tile));
                bool onAHome = false;
                for (int home = 1; home <= TileCount; ++home)
                    onAHome = onAHome || board.tilePos(tile) == board.home(home);
                QVERIFY(onAHome);
            }
            QVERIFY(hinted <= 3);
            QCOMPARE(homesTaken.size(), TileCount - hinted);
            QVERIFY(!board.VerifySuccess());
        }
    }

    // The drop that fills the last empty cell grades the square; the lists are in tile order.
    void gradingDrop_data()
    {
        QTest::addColumn<QList<int>>("cellOf");  // the cell each tile ends in, tile 1 first
        QTest::addColumn<int>("lastTile");       // the one dropped last, from the tray
        QTest::addColumn<QString>("right");
        QTest::addColumn<QString>("wrong");
        QList<int> own;
        for (int cell = 1; cell <= TileCount; ++cell)
            own.append(cell);
        QTest::newRow("all right") << own << 25 << u"क,ख,ग,घ,ङ,च,छ,ज,झ,ञ,ट,ठ,ड,ढ,ण,त,थ,द,ध,न,प,फ,ब,भ,म"_s << QString();
        QList<int> swapped = own;
        std::swap(swapped[0], swapped[1]);
        QTest::newRow("क and ख exchanged, ख last")
            << swapped << 2 << u"ग,घ,ङ,च,छ,ज,झ,ञ,ट,ठ,ड,ढ,ण,त,थ,द,ध,न,प,फ,ब,भ,म"_s << u"क,ख"_s;
        QList<int> rows = own;
        for (int tile = 1; tile <= TileCount; ++tile) // the vargas in reverse order
            rows[tile - 1] = (4 - (tile - 1) / 5) * 5 + (tile - 1) % 5 + 1;
        QTest::newRow("vargas upside down") << rows << 1 << u"ट,ठ,ड,ढ,ण"_s
                                            << u"क,ख,ग,घ,ङ,च,छ,ज,झ,ञ,त,थ,द,ध,न,प,फ,ब,भ,म"_s;
    }

    void gradingDrop()
    {
        QFETCH(QList<int>, cellOf);
        QFETCH(int, lastTile);
        QFETCH(QString, right);
        QFETCH(QString, wrong);
        Board board = homeBoard();
        for (int tile = 1; tile <= TileCount; ++tile) {
            if (tile != lastTile)
                QVERIFY(!drag(board, tile, inCell(board, cellOf[tile - 1]) + QPoint(4, 3)));
        }
        const std::optional<StopsSquare::Verdict> verdict = drag(board, lastTile, inCell(board, cellOf[lastTile - 1]) + QPoint(-6, 9));
        QVERIFY(verdict);
        QCOMPARE(verdict->rightLetters, right);
        QCOMPARE(verdict->wrongLetters, wrong);
        QCOMPARE(verdict->allRight, wrong.isEmpty());
        for (int tile = 1; tile <= TileCount; ++tile)
            QCOMPARE(verdict->wrong[tile - 1], cellOf[tile - 1] != tile);
        if (!wrong.isEmpty()) {
            QCOMPARE(StopsSquare::Correction(*verdict),
                     u"Неправильно: "_s + wrong.replace(u","_s, u", "_s) + u"\rПравильно: "_s
                         + right.replace(u","_s, u", "_s));
        }
    }

    // No grading while a tile lies outside the square, even when the other 24 are placed, nor
    // when a drop fills a cell by sending its tile out.
    void noGradingWithATileOutside()
    {
        Board board = homeBoard();
        for (int tile = 1; tile < TileCount; ++tile)
            QVERIFY(!drag(board, tile, inCell(board, tile)));
        QVERIFY(!board.VerifySuccess());
        // Tile 25 from the tray onto cell 1: tile 1 goes to the tray.
        QVERIFY(!drag(board, 25, inCell(board, 1)));
        QCOMPARE(board.tag(1), 0);
        QCOMPARE(board.tilePos(1), board.home(25));
        // Tile 1 into the last empty cell: graded.
        const std::optional<StopsSquare::Verdict> verdict = drag(board, 1, inCell(board, 25));
        QVERIFY(verdict);
        QCOMPARE(verdict->wrongLetters, u"क,म"_s);
        // Out again and back: a full square is graded by whichever drop fills it.
        QVERIFY(!drag(board, 1, squareAt + QPoint(500, 0)));
        QVERIFY(drag(board, 1, inCell(board, 25)));
    }
};

QTEST_MAIN(TestStopsSquare)
#include "tst_stops_square.moc"
