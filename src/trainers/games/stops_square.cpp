#include "trainers/games/stops_square.h"

#include "shell/random_source.h"

#include <QStringList>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace StopsSquare {

namespace {

// The tiles in the order of the tray's slots.
constexpr std::array<int, TileCount> trayOrder = {13, 2, 24, 9, 17, 5, 21, 11, 7,  //
                                                  19, 1, 15, 23, 4, 12, 25, 8,     //
                                                  3, 16, 10, 22, 6, 18, 14, 20};

} // namespace

QString Letters()
{
    return u"कखगघङचछजझञटठडढणतथदधनपफबभम"_s;
}

QString Letter(int tile)
{
    return Letters().at(tile - 1);
}

QRect Geometry::cellInSquare(int cell) const
{
    const int column = (cell - 1) % Side;
    const int row = (cell - 1) / Side;
    return QRect(QPoint(1 + tile.width() * column, 1 + tile.height() * row), this->cell());
}

int TraySlot(int tile)
{
    for (int slot = 0; slot < TileCount; ++slot) {
        if (trayOrder[slot] == tile)
            return slot;
    }
    return -1;
}

Board::Board(Geometry geometry, QPoint squareAt)
    : m_geometry(geometry), m_squareAt(squareAt)
{
}

void Board::moveSquare(QPoint to)
{
    const QPoint by = to - m_squareAt;
    m_squareAt = to;
    for (Tile &tile : m_tiles)
        tile.pos += by;
    for (QPoint &home : m_homes)
        home += by;
    m_startPos += by;
}

QRect Board::cellRect(int cell) const
{
    return m_geometry.cellInSquare(cell).translated(m_squareAt);
}

QRect Board::tileRect(int tile) const
{
    return QRect(tilePos(tile), m_geometry.tile);
}

int Board::IsEmpty(int cell) const
{
    for (int tile = 1; tile <= TileCount; ++tile) {
        if (m_tiles[tile - 1].tag == cell)
            return tile;
    }
    return 0;
}

bool Board::setHomes(const std::array<QPoint, TileCount> &homes)
{
    if (m_hasHomes)
        return false;
    m_homes = homes;
    m_hasHomes = true;
    return true;
}

QPoint Board::insideCell(int cell) const
{
    return cellRect(cell).topLeft() + QPoint(1, 1);
}

void Board::arrange(const std::array<int, 3> &hints, const QList<std::pair<int, int>> &swaps)
{
    m_dragging = false;
    m_dragged = 0;
    for (int tile = 1; tile <= TileCount; ++tile)
        m_tiles[tile - 1] = {m_homes[tile - 1], 0};
    for (int hint : hints) {
        if (hint != 0)
            ReplacePanels(hint, hint, true);
    }
    for (const auto &[d, e] : swaps) {
        if (std::find(hints.begin(), hints.end(), d) == hints.end()
            && std::find(hints.begin(), hints.end(), e) == hints.end())
            ReplacePanels(d, e, false);
    }
}

void Board::StartWork()
{
    RandomSource &random = RandomSource::instance();
    std::array<int, 3> hints = {};
    for (int &hint : hints)
        hint = random.between(0, TileCount);
    QList<std::pair<int, int>> swaps;
    for (int i = 0; i < TileCount; ++i) {
        const int d = random.between(1, TileCount);
        const int e = random.between(1, TileCount);
        swaps.append({d, e});
    }
    arrange(hints, swaps);
}

void Board::ReplacePanels(int a, int b, bool isfor)
{
    if (isfor) {
        m_tiles[a - 1] = {insideCell(b), b};
        return;
    }
    if (a != b)
        std::swap(m_tiles[a - 1], m_tiles[b - 1]);
}

int Board::overlappedCell(const QRect &rect) const
{
    int best = 0;
    qint64 bestArea = 0;
    for (int cell = 1; cell <= TileCount; ++cell) {
        const QRect common = cellRect(cell).intersected(rect);
        const qint64 area = common.isEmpty() ? 0 : qint64(common.width()) * common.height();
        if (area > bestArea) {
            best = cell;
            bestArea = area;
        }
    }
    return best;
}

void Board::press(int tile, QPoint cursor)
{
    m_dragging = true;
    m_dragged = tile;
    m_lastCursor = cursor;
    m_startPos = tilePos(tile);
}

Board::Move Board::move(QPoint cursor, QSize page)
{
    if (!m_dragging)
        return Move::None;
    Tile &tile = m_tiles[m_dragged - 1];
    const QRect moved(tile.pos + (cursor - m_lastCursor), m_geometry.tile);
    m_lastCursor = cursor;
    if (moved.left() < 0 || moved.top() < 0 || moved.left() + moved.width() > page.width() - 3
        || moved.top() + moved.height() > page.height() - 3) {
        m_dragging = false;
        tile.pos = m_startPos;
        return Move::Cancelled;
    }
    tile.pos = moved.topLeft();
    return Move::Moved;
}

std::optional<Verdict> Board::release()
{
    if (!m_dragging)
        return std::nullopt;
    m_dragging = false;
    return RecognizePanel(m_dragged);
}

std::optional<Verdict> Board::RecognizePanel(int tile)
{
    Tile &dropped = m_tiles[tile - 1];
    const int cell = overlappedCell(tileRect(tile));
    if (cell == 0) {
        dropped.tag = 0;
        return VerifySuccess();
    }
    const int oldTag = dropped.tag;
    dropped.tag = 0;
    const int occupant = IsEmpty(cell);
    dropped = {insideCell(cell), cell};
    if (occupant != 0) {
        // The tile that lay there goes where the dropped one came from, a cell or the tray.
        m_tiles[occupant - 1] = {m_startPos, oldTag};
    }
    return VerifySuccess();
}

std::optional<Verdict> Board::VerifySuccess() const
{
    Verdict verdict;
    QStringList right;
    QStringList wrong;
    for (int tile = 1; tile <= TileCount; ++tile) {
        const int cell = m_tiles[tile - 1].tag;
        if (cell == 0)
            return std::nullopt;
        verdict.wrong[tile - 1] = cell != tile;
        (cell == tile ? right : wrong).append(Letter(tile));
    }
    verdict.rightLetters = right.join(u',');
    verdict.wrongLetters = wrong.join(u',');
    verdict.allRight = wrong.isEmpty();
    return verdict;
}

QString Task(const QString &name)
{
    return name + u", расположите слоги в соответствии с их местом в квадрате спарша"_s;
}

QString Praise()
{
    return u"Правильно, продолжайте!"_s;
}

QString Reproach()
{
    return u"Неправильно, продолжайте!"_s;
}

QString Correction(const Verdict &verdict)
{
    QString wrong = verdict.wrongLetters;
    QString right = verdict.rightLetters;
    return u"Неправильно: "_s + wrong.replace(u","_s, u", "_s) + u"\r"_s + u"Правильно: "_s
           + right.replace(u","_s, u", "_s);
}

} // namespace StopsSquare
