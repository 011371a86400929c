#include "trainers/games/view/frame_t11_game.h"

#include "shell/line_breaks.h"
#include "shell/program_values.h"
#include "shell/view/program_style.h"
#include "shell/view/speech_cloud.h"
#include "store/database_error.h"
#include "store/record_access.h"
#include "trainers/framework/view/trainer_pages.h"
#include "trainers/games/view/game_parts.h"

#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QStyle>
#include <QSvgWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using StopsSquare::TileCount;

namespace {

constexpr int trainerNumber = 11;
// Tiles large enough to grab at a glance and hold a letter read without effort.
constexpr QSize tileSize(88, 72);
// The tray below the square: three rows of tiles with room between them.
constexpr int trayGap = 20;
constexpr QSize trayPitch(tileSize.width() + 6, tileSize.height() + 8);
constexpr int trayWidth = StopsSquare::TrayRowLength * trayPitch.width() - 6;
constexpr int trayHeight = 3 * trayPitch.height() - 8;
// The Devanagari of Орисан's list of letters.
constexpr int cloudDevanagari = 16;
// The BGR colours of the guide characters' words: ordinary, a right answer, a wrong one.
constexpr quint16 black = 0;
constexpr quint16 green = 32768;
constexpr quint16 red = 255;

} // namespace

TFrame_t11_game::TFrame_t11_game(QWidget *parent)
    : TBaseTrenajori(trainerNumber, parent), m_board(StopsSquare::Geometry{tileSize})
{
    auto *title = GameParts::Title(trainerNumber, this);
    auto *samvidra = GameParts::CharacterPicture(u"sImage_samvidra"_s, u":/pictures/samvidra.svg"_s,
                                                 u"Самвидра"_s, 90, this);
    SpeechCloud *samvidraCloud = makeCloud(u"sLabel_oblako_samvidra"_s, u"sImage_oblako_samvidra"_s,
                                           SpeechCloud::TailLeft);
    samvidraCloud->setFixedWidth(380);

    // The square with Орисан beside it, and the tray below both. The tiles lie over them as
    // children of the page, so that they can be dragged anywhere on it.
    const StopsSquare::Geometry &geometry = m_board.geometry();
    m_field = new QWidget(this);
    m_field->setObjectName(u"sPanel_pole"_s);
    m_square = new QFrame(m_field);
    m_square->setObjectName(u"Panel1"_s);
    m_square->setProperty("stopsSquare", true);
    m_square->setFixedSize(geometry.square());
    for (int k = 1; k <= TileCount; ++k) {
        auto *cell = new QFrame(m_square);
        cell->setObjectName(u"Panel_for%1"_s.arg(k));
        cell->setProperty("stopsCell", true);
        cell->setGeometry(geometry.cellInSquare(k));
        m_cells[k - 1] = cell;
    }
    m_field->installEventFilter(this);
    m_square->installEventFilter(this);

    auto *orisan = GameParts::CharacterPicture(u"sImage_orisana"_s, u":/pictures/orisan.svg"_s,
                                               u"Шрила Орисан"_s, 90, m_field);
    SpeechCloud *orisanCloud = new SpeechCloud(u"sImage_oblako_orisani"_s, u"sLabel_oblako_orisani"_s,
                                               SpeechCloud::TailLeft, m_field);
    orisanCloud->label()->setTextFormat(Qt::RichText);
    orisanCloud->label()->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    orisanCloud->setFixedWidth(trayWidth - geometry.square().width() - 24 - orisan->width());
    for (SpeechCloud *cloud : {samvidraCloud, orisanCloud}) {
        QSizePolicy policy = cloud->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        cloud->setSizePolicy(policy);
    }
    m_next = new QPushButton(u"Следующий этап"_s, m_field);
    m_next->setObjectName(u"sBitBtn_next_slovo"_s);
    m_next->hide();
    connect(m_next, &QPushButton::clicked, this, &TFrame_t11_game::sBitBtn_next_slovoClick);

    auto *orisanRow = new QHBoxLayout;
    orisanRow->setSpacing(0);
    orisanRow->addWidget(orisan, 0, Qt::AlignTop);
    orisanRow->addWidget(orisanCloud, 0, Qt::AlignTop);
    auto *side = new QVBoxLayout;
    side->setSpacing(16);
    side->addLayout(orisanRow);
    side->addWidget(m_next, 0, Qt::AlignHCenter);
    side->addStretch();
    auto *squareRow = new QHBoxLayout;
    squareRow->setSpacing(24);
    squareRow->addWidget(m_square, 0, Qt::AlignTop);
    squareRow->addLayout(side);
    auto *fieldLayout = new QVBoxLayout(m_field);
    fieldLayout->setContentsMargins(0, 0, 0, 0);
    fieldLayout->setSpacing(0);
    fieldLayout->addLayout(squareRow);
    // The tray's room: the tiles' homes are laid out in it.
    fieldLayout->addSpacerItem(new QSpacerItem(trayWidth, trayGap + trayHeight, QSizePolicy::Fixed, QSizePolicy::Fixed));

    QWidget *bar = makeExperienceBar();
    bar->setFixedWidth(300);
    auto *barColumn = new QVBoxLayout;
    barColumn->addWidget(bar);
    barColumn->addStretch();
    QHBoxLayout *top = GameParts::TopRow(title, samvidra, samvidraCloud, barColumn);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 0, 16, 8);
    layout->setSpacing(10);
    layout->addLayout(top);
    layout->addWidget(m_field, 0, Qt::AlignLeft);
    layout->addStretch();

    // The tiles, made last so that they lie over everything else.
    for (int k = 1; k <= TileCount; ++k) {
        auto *tile = new QLabel(StopsSquare::Letter(k), this);
        tile->setObjectName(u"Panel_%1"_s.arg(k));
        tile->setProperty("stopsTile", true);
        tile->setAlignment(Qt::AlignCenter);
        tile->setTextFormat(Qt::PlainText);
        tile->setFixedSize(tileSize);
        tile->setAccessibleName(u"Слог %1"_s.arg(StopsSquare::Letter(k)));
        tile->setAccessibleDescription(u"Перетащите слог мышью в его клетку квадрата"_s);
        ProgramStyle::ShowDevanagari(tile, ProgramStyle::DevanagariRole::Letter);
        m_tiles[k - 1] = tile;
    }
    pers_orisana_right(QString(), false, black);
}

void TFrame_t11_game::startSteps()
{
    Button2Click();
    sBitBtn_next_slovoClick();
    proc_t_progressbar(trainerNumber);
}

void TFrame_t11_game::Button2Click()
{
    if (m_board.hasHomes())
        return;
    if (QLayout *own = layout())
        own->activate();
    m_board.moveSquare(m_square->mapTo(this, QPoint()));
    m_board.setHomes(trayPlaces());
    for (QLabel *tile : m_tiles)
        tile->installEventFilter(this);
}

std::array<QPoint, TileCount> TFrame_t11_game::trayPlaces() const
{
    std::array<QPoint, TileCount> places;
    const QPoint trayAt = m_board.squareAt() + QPoint(0, m_board.geometry().square().height() + trayGap);
    for (int tile = 1; tile <= TileCount; ++tile) {
        const int slot = StopsSquare::TraySlot(tile);
        const int row = slot < StopsSquare::TrayRowLength ? 0 : 1 + (slot - StopsSquare::TrayRowLength) / 8;
        const int column = slot < StopsSquare::TrayRowLength ? slot : (slot - StopsSquare::TrayRowLength) % 8;
        // The shorter rows sit half a tile in, under the gaps of the first.
        const int indent = row == 0 ? 0 : trayPitch.width() / 2;
        places[tile - 1] = trayAt + QPoint(indent + column * trayPitch.width(), row * trayPitch.height());
    }
    return places;
}

void TFrame_t11_game::sBitBtn_next_slovoClick()
{
    pers_orisana_right(QString(), false, black);
    pers_samvidra(StopsSquare::Task(SignedInUserName), false, black);
    for (int k = 1; k <= TileCount; ++k) {
        setVerdictLook(k, "");
        m_tiles[k - 1]->setEnabled(true);
    }
    m_next->hide();
    endDrag();
    m_board.StartWork();
    placeTiles();
}

void TFrame_t11_game::placeTiles()
{
    for (int k = 1; k <= TileCount; ++k)
        m_tiles[k - 1]->move(m_board.tilePos(k));
}

void TFrame_t11_game::followSquare()
{
    if (!m_board.hasHomes())
        return;
    const QPoint at = m_square->mapTo(this, QPoint());
    if (at == m_board.squareAt())
        return;
    m_board.moveSquare(at);
    placeTiles();
}

void TFrame_t11_game::resizeEvent(QResizeEvent *event)
{
    TBaseTrenajori::resizeEvent(event);
    followSquare();
}

void TFrame_t11_game::showEvent(QShowEvent *event)
{
    TBaseTrenajori::showEvent(event);
    followSquare();
}

int TFrame_t11_game::tileNumber(QObject *object) const
{
    for (int k = 1; k <= TileCount; ++k) {
        if (m_tiles[k - 1] == object)
            return k;
    }
    return 0;
}

bool TFrame_t11_game::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_field || watched == m_square) {
        if (event->type() == QEvent::Move || event->type() == QEvent::Resize)
            followSquare();
        return false;
    }
    const int tile = tileNumber(watched);
    if (tile == 0)
        return TBaseTrenajori::eventFilter(watched, event);
    // A filter sees the mouse before the widget turns it away: a locked tile stays put.
    if (!m_tiles[tile - 1]->isEnabled())
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() != Qt::LeftButton)
            return false;
        ControlMouseDown(tile, mouse->globalPosition().toPoint());
        return true;
    }
    case QEvent::MouseMove:
        ControlMouseMove(static_cast<QMouseEvent *>(event)->globalPosition().toPoint());
        return true;
    case QEvent::MouseButtonRelease:
        if (static_cast<QMouseEvent *>(event)->button() != Qt::LeftButton)
            return false;
        ControlMouseUp();
        return true;
    default:
        return false;
    }
}

void TFrame_t11_game::ControlMouseDown(int tile, QPoint cursor)
{
    followSquare();
    m_tiles[tile - 1]->raise();
    m_board.press(tile, cursor);
}

void TFrame_t11_game::ControlMouseMove(QPoint cursor)
{
    if (!m_board.dragging())
        return;
    const int tile = m_board.draggedTile();
    QLabel *dragged = m_tiles[tile - 1];
    dragged->setCursor(Qt::SizeAllCursor);
    if (m_board.move(cursor, size()) == StopsSquare::Board::Move::Cancelled)
        endDrag();
    dragged->move(m_board.tilePos(tile));
}

void TFrame_t11_game::ControlMouseUp()
{
    if (!m_board.dragging())
        return;
    endDrag();
    const std::optional<StopsSquare::Verdict> verdict = m_board.release();
    placeTiles();
    if (verdict)
        grade(*verdict);
}

void TFrame_t11_game::endDrag()
{
    for (QLabel *tile : m_tiles)
        tile->unsetCursor();
}

void TFrame_t11_game::setVerdictLook(int tile, const char *verdict)
{
    QLabel *shown = m_tiles[tile - 1];
    shown->setProperty("verdict", QString::fromLatin1(verdict));
    // A dynamic property takes effect in the style sheet only when the widget is polished again.
    shown->style()->unpolish(shown);
    shown->style()->polish(shown);
}

void TFrame_t11_game::grade(const StopsSquare::Verdict &verdict)
{
    if (verdict.allRight) {
        pers_samvidra(StopsSquare::Praise(), true, green);
        pers_orisana_right(QString(), false, black);
    } else {
        pers_samvidra(StopsSquare::Reproach(), true, red);
        pers_orisana_right(
            GameParts::WithDevanagariFace(RichLineBreaks(StopsSquare::Correction(verdict)), cloudDevanagari), false,
            black);
    }
    addExperience();
    try {
        TrainersStat->Stat(trainerNumber, MakeStatValues(QVariant(), QVariant(), verdict.rightLetters,
                                                         verdict.wrongLetters, 0, verdict.allRight));
    } catch (const DatabaseError &error) {
        ShowDatabaseError(u"Не удалось сохранить ваш ответ"_s, error);
    }
    for (int k = 1; k <= TileCount; ++k) {
        setVerdictLook(k, verdict.wrong[k - 1] ? "wrong" : "right");
        m_tiles[k - 1]->setEnabled(false);
    }
    proc_t_progressbar2();
    m_next->show();
    m_next->setFocus();
}

void RegisterStopsSquarePage()
{
    TrainerPages::RegisterGamePage(trainerNumber, [](QWidget *parent) { return new TFrame_t11_game(parent); });
}
