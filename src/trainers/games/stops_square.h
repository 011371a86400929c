#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include <array>
#include <optional>

// Trainer 11, "Квадрат спарши": the 25 stop consonants lie as tiles in a tray below an empty five
// by five square, and the learner drags each into its cell: a row per varga from क to प, a column
// per kind (voiceless, aspirated, voiced, voiced aspirated, nasal). The rules of the page, without
// its window: where the tiles lie, the drag, where a dropped tile snaps to, and the grading.
namespace StopsSquare {

constexpr int TileCount = 25;
constexpr int Side = 5;

// The tiles' letters: tile k (from 1) carries the k-th, and cell k is its right place.
QString Letters();
QString Letter(int tile);

// The square's sizes. Every cell is two pixels wider and higher than a tile and overlaps its
// neighbours by two pixels, so that a tile placed one pixel inside a cell shows the cell's border
// all round. The smallest square has tiles of 58 by 48 pixels; the page draws a larger one.
struct Geometry
{
    QSize tile = {58, 48};

    QSize cell() const { return tile + QSize(2, 2); }
    // The square's frame: five tiles across and down and two pixels on every side.
    QSize square() const { return {Side * tile.width() + 4, Side * tile.height() + 4}; }
    // Cell k (1 to 25) in the square: column (k - 1) mod 5, row (k - 1) div 5.
    QRect cellInSquare(int cell) const;
};

// The grading of a full square.
struct Verdict
{
    bool allRight = false;
    // The letters, in tile order joined by ",": of the tiles in their own cells, of the others.
    QString rightLetters;
    QString wrongLetters;
    // Whether tile k (index k - 1) lies in a cell not its own.
    std::array<bool, TileCount> wrong = {};
};

// The square and its tiles, in the coordinates of the page that holds them.
class Board
{
public:
    explicit Board(Geometry geometry = {}, QPoint squareAt = {});

    const Geometry &geometry() const { return m_geometry; }
    // Where the square lies on the page. Moving it moves the tiles and their homes with it.
    QPoint squareAt() const { return m_squareAt; }
    void moveSquare(QPoint to);

    QRect cellRect(int cell) const;
    QRect tileRect(int tile) const;
    QPoint tilePos(int tile) const { return m_tiles[tile - 1].pos; }
    // The cell the tile lies in, 0 when it lies outside the square.
    int tag(int tile) const { return m_tiles[tile - 1].tag; }
    // The tile that lies in the cell, 0 when it is empty.
    int IsEmpty(int cell) const;

    // The tiles' places in the tray, taken once, when the page is first prepared: later calls
    // keep the first places. Answers whether these places were taken.
    bool setHomes(const std::array<QPoint, TileCount> &homes);
    bool hasHomes() const { return m_hasHomes; }
    QPoint home(int tile) const { return m_homes[tile - 1]; }

    // A new stage: every tile back home, then the hint tiles (1 to 25; 0 gives none) into their
    // own cells, then the swaps of pairs of tiles in which no hint tile takes part.
    void arrange(const std::array<int, 3> &hints, const QList<std::pair<int, int>> &swaps);
    // A new stage with the hints and 25 swaps drawn from the program's generator.
    void StartWork();

    // With isfor, tile a goes one pixel inside cell b and takes b as its tag; otherwise tiles a
    // and b exchange their places and tags.
    void ReplacePanels(int a, int b, bool isfor);

    // The cell the rectangle overlaps most, cells tried from 1 to 25 so that an equal overlap goes
    // to the lower cell; 0 when it overlaps none.
    int overlappedCell(const QRect &rect) const;

    // The drag of a tile, by the cursor's positions on the screen. A drag that would take the
    // tile closer than three pixels to the right or bottom edge of the page, or past its left or
    // top edge, ends there and puts the tile back where it started.
    void press(int tile, QPoint cursor);
    enum class Move { None, Moved, Cancelled };
    Move move(QPoint cursor, QSize page);
    // The drop: the tile snaps into the cell it overlaps most, swapping with the tile that lay
    // there. Answers the grading when this drop fills the last empty cell.
    std::optional<Verdict> release();
    bool dragging() const { return m_dragging; }
    int draggedTile() const { return m_dragged; }

    // The tile snapped to the cell it overlaps most (its place kept when it overlaps none), and
    // the square graded when full.
    std::optional<Verdict> RecognizePanel(int tile);
    // The grading, or nothing while a tile lies outside the square.
    std::optional<Verdict> VerifySuccess() const;

private:
    struct Tile
    {
        QPoint pos;
        int tag = 0;
    };

    QPoint insideCell(int cell) const;

    Geometry m_geometry;
    QPoint m_squareAt;
    std::array<Tile, TileCount> m_tiles;
    std::array<QPoint, TileCount> m_homes;
    bool m_hasHomes = false;

    bool m_dragging = false;
    int m_dragged = 0;
    QPoint m_lastCursor;
    QPoint m_startPos;
};

// The tray's three rows below the square: the slot of tile k, scrambled so that no row reads as a
// varga. Slots are numbered along the rows, nine in the first, eight in the others.
constexpr int TrayRowLength = 9;
int TraySlot(int tile);

// Самвидра's and Орисан's words.
QString Task(const QString &name);
QString Praise();
QString Reproach();
// Орисан after a wrong square: the wrong letters, a line break (CR), the right letters.
QString Correction(const Verdict &verdict);

} // namespace StopsSquare
