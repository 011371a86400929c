#pragma once

#include "trainers/framework/view/base_trenajori.h"
#include "trainers/games/stops_square.h"

#include <array>

class QFrame;
class QLabel;
class QPushButton;

// The game page of trainer 11, "Квадрат спарши": the 25 stops lie as tiles in a tray below an
// empty square, and the learner drags each into its cell. The square full, Самвидра grades it,
// Орисан names the misplaced letters, and the tiles show in green and red until the next stage.
class TFrame_t11_game : public TBaseTrenajori
{
    Q_OBJECT

public:
    explicit TFrame_t11_game(QWidget *parent = nullptr);

    // Tile k (1 to 25) and cell k of the square.
    QLabel *tile(int tile) const { return m_tiles[tile - 1]; }
    QFrame *cell(int cell) const { return m_cells[cell - 1]; }
    const StopsSquare::Board &board() const { return m_board; }

    void startSteps() override;

public slots:
    // Prepares the tiles, once: their drag, and their places in the tray as their homes.
    void Button2Click();
    void sBitBtn_next_slovoClick();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    int tileNumber(QObject *object) const;
    void ControlMouseDown(int tile, QPoint cursor);
    void ControlMouseMove(QPoint cursor);
    void ControlMouseUp();
    void endDrag();
    // The tiles where the board has them, and the board where the layout put the square.
    void placeTiles();
    void followSquare();
    std::array<QPoint, StopsSquare::TileCount> trayPlaces() const;
    void grade(const StopsSquare::Verdict &verdict);
    void setVerdictLook(int tile, const char *verdict);

    StopsSquare::Board m_board;
    QWidget *m_field;
    QFrame *m_square;
    std::array<QFrame *, StopsSquare::TileCount> m_cells = {};
    std::array<QLabel *, StopsSquare::TileCount> m_tiles = {};
    QPushButton *m_next;
    QPushButton *m_prepare;
};

// Adds the page to the "Тренировки" tab. Called once at start-up.
void RegisterStopsSquarePage();
