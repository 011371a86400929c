#include "trainers/games/view/frame_t4_game.h"

#include "script/letter_sounds.h"
#include "shell/view/program_style.h"
#include "shell/view/speech_cloud.h"
#include "trainers/framework/view/radio_group.h"
#include "trainers/framework/view/trainer_pages.h"
#include "trainers/games/view/game_parts.h"

#include <QGuiApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QRadialGradient>
#include <QSvgRenderer>
#include <QSvgWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

constexpr int trainerNumber = 4;

// The board: a wooden frame round the slate, and on the slate the square the guides take. The
// stroke surface covers the slate; the inner surface leaves a margin of it uncovered.
constexpr int frameWidth = 16;
constexpr int guideSide = 440;
constexpr int slatePadding = 26;
constexpr int innerMargin = 14;

// The chalk: white, as wide as the guides' letters are thick at the board's size.
constexpr int chalkWidth = 10;

// The chalk cursor is drawn 32 by 32 with the tip of the stick at this point.
constexpr int cursorSide = 32;
constexpr QPoint chalkTip(4, 28);

// The parrot opens his beak for this long when he says a letter.
constexpr int beakOpenMs = 300;

// Both pictures of the parrot, and the elephant, at one height; the characters are drawn 160 by 200.
constexpr int characterHeight = 150;

} // namespace

PictureButton::PictureButton(const QString &name, const QString &file, const QString &hint, QSize size,
                             QWidget *parent)
    : QAbstractButton(parent), m_picture(new QSvgRenderer(file, this)), m_size(size)
{
    setObjectName(name);
    setToolTip(hint);
    setAccessibleName(hint);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    setFixedSize(size);
}

QSize PictureButton::sizeHint() const
{
    return m_size;
}

void PictureButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    m_picture->render(&painter, QRectF(rect()));
    if (hasFocus()) {
        // The keyboard's place, drawn as the program's buttons draw it.
        painter.setPen(QPen(palette().color(QPalette::Highlight), 2, Qt::DotLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 8, 8);
    }
}

ChalkSurface::ChalkSurface(const QString &name, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(name);
}

void ChalkSurface::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        emit pressed(event->position().toPoint());
}

void ChalkSurface::mouseMoveEvent(QMouseEvent *event)
{
    if (event->buttons() & Qt::LeftButton)
        emit moved(event->position().toPoint());
}

void ChalkSurface::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        emit released(event->position().toPoint());
}

StrokeSurface::StrokeSurface(const QString &name, QWidget *parent)
    : ChalkSurface(name, parent)
{
}

void StrokeSurface::startStroke(QPointF at)
{
    m_strokes.append(QPolygonF({at}));
    update();
}

void StrokeSurface::lineTo(QPointF at)
{
    if (m_strokes.isEmpty()) {
        startStroke(at);
        return;
    }
    m_strokes.last().append(at);
    update();
}

void StrokeSurface::wipe()
{
    m_strokes.clear();
    update();
}

void StrokeSurface::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::white, chalkWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    for (const QPolygonF &stroke : m_strokes) {
        if (stroke.size() == 1)
            painter.drawPoint(stroke.first());
        else
            painter.drawPolyline(stroke);
    }
}

ChalkBoard::ChalkBoard(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(u"sPanel_t4_doska"_s);
    const int side = guideSide + 2 * (frameWidth + slatePadding);
    setFixedSize(side, side);
}

QRect ChalkBoard::slate() const
{
    return rect().adjusted(frameWidth + 1, frameWidth + 1, -frameWidth - 1, -frameWidth - 1);
}

void ChalkBoard::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF outer = QRectF(rect()).adjusted(1, 1, -1, -1);

    // The wooden frame: a warm brown, lighter at the top where the light falls.
    QLinearGradient wood(outer.topLeft(), outer.bottomLeft());
    wood.setColorAt(0, QColor(0xa8, 0x74, 0x45));
    wood.setColorAt(1, QColor(0x7a, 0x4e, 0x2a));
    painter.setPen(QPen(QColor(0x4f, 0x31, 0x19), 2));
    painter.setBrush(wood);
    painter.drawRoundedRect(outer, 10, 10);

    // The slate: dark green, a little lighter in the middle, as a board wiped with a damp cloth.
    const QRectF slate = this->slate();
    QRadialGradient green(slate.center(), slate.width() * 0.7);
    green.setColorAt(0, QColor(0x3c, 0x5a, 0x48));
    green.setColorAt(1, QColor(0x26, 0x3d, 0x30));
    painter.setPen(QPen(QColor(0x1c, 0x2b, 0x22), 2));
    painter.setBrush(green);
    painter.drawRoundedRect(slate, 4, 4);

    // The chalk ledge under the slate, with a stick lying on it.
    const QRectF ledge(slate.left() + 30, slate.bottom() + 2, slate.width() - 60, frameWidth - 5);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x5e, 0x3a, 0x1e));
    painter.drawRoundedRect(ledge, 3, 3);
    painter.setBrush(QColor(0xf4, 0xf1, 0xe6));
    painter.drawRoundedRect(QRectF(ledge.right() - 70, ledge.top() + 1, 34, 6), 3, 3);
}

QStringList TFrame_t4_game::Letters()
{
    static const QStringList letters =
        u"र म क न व ल स प त ब ह ग द य श अ आ ओ औ ए ऐ इ ई उ ऊ ऋ ॠ ष च ज छ ध ण ञ ड भ फ ट थ घ ङ ठ ढ झ ख ॐ"_s.split(u' ');
    return letters;
}

QString TFrame_t4_game::GuideFile(const QString &letter)
{
    return u":/pictures/letters/letter_%1.svg"_s.arg(letter.isEmpty() ? 0u : uint(letter.at(0).unicode()), 4, 16,
                                                       QChar(u'0'));
}

TFrame_t4_game::TFrame_t4_game(QWidget *parent)
    : TBaseTrenajori(trainerNumber, parent), m_beakTimer(new QTimer(this))
{
    auto *title = GameParts::Title(trainerNumber, this);

    // The board: the guides, all in one place, and over them the two drawing surfaces.
    auto *board = new ChalkBoard(this);
    const QRect guideArea((board->width() - guideSide) / 2, (board->height() - guideSide) / 2, guideSide, guideSide);
    const QStringList letters = Letters();
    for (int i = 0; i < letters.size(); ++i) {
        auto *guide = new QSvgWidget(GuideFile(letters[i]), board);
        guide->setObjectName(u"sImage_t4_propis_%1"_s.arg(i));
        guide->setGeometry(guideArea);
        guide->hide();
        m_guides.append(guide);
    }
    // The chalk takes to the whole slate, the guide's square and the room round it.
    m_paintBox2 = new StrokeSurface(u"PaintBox2"_s, board);
    m_paintBox2->setGeometry(board->slate());
    m_pb1 = new ChalkSurface(u"PB1"_s, board);
    m_pb1->setGeometry(board->slate().adjusted(innerMargin, innerMargin, -innerMargin, -innerMargin));
    m_pb1->raise();
    connect(m_paintBox2, &ChalkSurface::pressed, this, &TFrame_t4_game::PaintBox2MouseDown);
    connect(m_paintBox2, &ChalkSurface::moved, this, &TFrame_t4_game::PaintBox2MouseMove);
    connect(m_paintBox2, &ChalkSurface::released, this, &TFrame_t4_game::PaintBox2MouseUp);
    connect(m_pb1, &ChalkSurface::pressed, this, &TFrame_t4_game::PB1MouseDown);
    connect(m_pb1, &ChalkSurface::moved, this, &TFrame_t4_game::PB1MouseMove);
    connect(m_pb1, &ChalkSurface::released, this, &TFrame_t4_game::PB1MouseUp);

    auto *wipe = new QPushButton(u"Очистить"_s, this);
    wipe->setObjectName(u"sBitBtn_t4_ochistit"_s);
    connect(wipe, &QPushButton::clicked, this, &TFrame_t4_game::sBitBtn_t4_ochistitClick);

    auto *boardColumn = new QVBoxLayout;
    boardColumn->setSpacing(10);
    boardColumn->addWidget(board);
    boardColumn->addWidget(wipe, 0, Qt::AlignHCenter);
    boardColumn->addStretch();

    // The letters, in twelve columns filled one after another.
    m_letters = new RadioGroup(u"sRadioGroup_t4_spisok_bukv"_s, u"Выберите букву:"_s, letters, 12, this);
    int widest = 0;
    for (int i = 0; i < m_letters->count(); ++i) {
        QAbstractButton *item = m_letters->item(i);
        ProgramStyle::ShowDevanagari(item, ProgramStyle::DevanagariRole::Cell);
        item->ensurePolished();
        widest = std::max(widest, item->sizeHint().width());
    }
    // Columns of one width, so that the letters stand in an even grid whatever their marks, with
    // room after the widest for the marks that reach past its advance.
    for (int i = 0; i < m_letters->count(); ++i)
        m_letters->item(i)->setMinimumWidth(widest + 4);
    if (auto *grid = qobject_cast<QGridLayout *>(m_letters->layout()))
        grid->setHorizontalSpacing(3);
    connect(m_letters, &RadioGroup::changed, this, &TFrame_t4_game::sRadioGroup_t4_spisok_bukvClick);

    // The parrot who says the letter: pressing his closed beak says it again.
    const QSize characterSize(characterHeight * 4 / 5, characterHeight);
    m_beakClosed = new PictureButton(u"sImage_t4_Popugai_Rot_Zakrit"_s, u":/pictures/shuka_closed.svg"_s,
                                     u"Шука"_s, characterSize, this);
    connect(m_beakClosed, &QAbstractButton::clicked, this, &TFrame_t4_game::sImage_t4_Popugai_Rot_ZakritClick);
    m_beakOpen = GameParts::CharacterPicture(u"sImage_t4_Popugai_Rot_Open"_s, u":/pictures/shuka_open.svg"_s,
                                             u"Шука"_s, characterHeight, this);
    m_beakOpen->setCursor(Qt::PointingHandCursor);
    m_beakOpen->hide();
    m_beakTimer->setObjectName(u"TimerPopugaiRot"_s);
    m_beakTimer->setInterval(beakOpenMs);
    connect(m_beakTimer, &QTimer::timeout, this, &TFrame_t4_game::TimerPopugaiRotTimer);

    // The elephant who tells the learner what to do.
    auto *gadzha = GameParts::CharacterPicture(u"sImage_t4_gadzha"_s, u":/pictures/gadzha.svg"_s, u"Гаджа"_s,
                                               characterHeight, this);
    auto *cloud = new SpeechCloud(u"sImage_t4_oblako_gadzhi"_s, u"sLabel_t4_oblako_gadzhi"_s, SpeechCloud::TailLeft,
                                  this);
    cloud->say(u"Нарисуйте букву по стрелкам"_s);
    cloud->setFixedWidth(260);

    auto *characters = new QHBoxLayout;
    characters->setSpacing(0);
    characters->addWidget(m_beakClosed, 0, Qt::AlignBottom);
    characters->addWidget(m_beakOpen, 0, Qt::AlignBottom);
    characters->addSpacing(40);
    characters->addWidget(gadzha, 0, Qt::AlignBottom);
    characters->addWidget(cloud, 0, Qt::AlignVCenter);
    characters->addStretch();

    auto *right = new QVBoxLayout;
    right->setSpacing(24);
    right->addWidget(m_letters, 0, Qt::AlignLeft);
    right->addLayout(characters);
    right->addStretch();

    auto *middle = new QHBoxLayout;
    middle->setSpacing(24);
    middle->addLayout(boardColumn);
    middle->addLayout(right);
    middle->addStretch();

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 0, 16, 8);
    layout->setSpacing(10);
    layout->addWidget(title);
    layout->addLayout(middle);
    layout->addStretch();
}

QString TFrame_t4_game::letter() const
{
    return Letters().value(m_letters->itemIndex());
}

void TFrame_t4_game::startSteps()
{
    giveChalk();
    // Coming back to the page finds the letter and the strokes as they were left.
    if (m_letters->itemIndex() < 0)
        m_letters->setItemIndex(0);
}

void TFrame_t4_game::showEvent(QShowEvent *event)
{
    TBaseTrenajori::showEvent(event);
    // The window may have moved to a screen of another pixel ratio while the page was hidden.
    if (m_chalkRatio != devicePixelRatioF())
        giveChalk();
}

bool TFrame_t4_game::event(QEvent *event)
{
    // ... or while it shows.
    if (event->type() == QEvent::ScreenChangeInternal && m_chalkRatio != 0 && m_chalkRatio != devicePixelRatioF())
        giveChalk();
    return TBaseTrenajori::event(event);
}

QCursor TFrame_t4_game::ChalkCursor(qreal ratio, const QString &platform)
{
    // Drawn for the screen's pixel ratio, so that the chalk is as sharp as the board under it.
    const int side = int(std::ceil(cursorSide * ratio));
    QPixmap chalk(side, side);
    chalk.fill(Qt::transparent);
    {
        QPainter painter(&chalk);
        painter.setRenderHint(QPainter::Antialiasing);
        QSvgRenderer(u":/pictures/chalk_cursor.svg"_s).render(&painter, QRectF(0, 0, side, side));
    }
    chalk.setDevicePixelRatio(ratio);
    // X11 takes the hot spot in the picture's own pixels, the other platforms in the window's.
    const qreal spotScale = platform == u"xcb"_s ? ratio : 1.0;
    return QCursor(chalk, qRound(chalkTip.x() * spotScale), qRound(chalkTip.y() * spotScale));
}

void TFrame_t4_game::giveChalk()
{
    m_chalkRatio = devicePixelRatioF();
    const QCursor cursor = ChalkCursor(m_chalkRatio, QGuiApplication::platformName());
    m_paintBox2->setCursor(cursor);
    m_pb1->setCursor(cursor);
}

void TFrame_t4_game::sRadioGroup_t4_spisok_bukvClick()
{
    m_beakClosed->hide();
    m_beakOpen->show();
    m_beakTimer->start();
    const int chosen = m_letters->itemIndex();
    for (int i = 0; i < m_guides.size(); ++i)
        m_guides[i]->setVisible(i == chosen);
    // Another letter starts on a clean board; hearing the same one again keeps what is drawn.
    if (chosen != m_shownLetter)
        m_paintBox2->wipe();
    m_shownLetter = chosen;
    PlayLetterSound(letter());
}

void TFrame_t4_game::sImage_t4_Popugai_Rot_ZakritClick()
{
    sRadioGroup_t4_spisok_bukvClick();
}

void TFrame_t4_game::TimerPopugaiRotTimer()
{
    m_beakTimer->stop();
    m_beakOpen->hide();
    m_beakClosed->show();
}

void TFrame_t4_game::PaintBox2MouseDown(QPoint at)
{
    m_drawing = true;
    m_paintBox2->startStroke(at);
}

void TFrame_t4_game::PaintBox2MouseMove(QPoint at)
{
    if (m_drawing)
        m_paintBox2->lineTo(at);
}

void TFrame_t4_game::PaintBox2MouseUp(QPoint)
{
    // A stroke begun on the margin outside the inner surface takes the whole board with it.
    m_drawing = false;
    m_paintBox2->wipe();
}

QPoint TFrame_t4_game::onStrokeSurface(QPoint onInner) const
{
    return onInner + m_pb1->pos() - m_paintBox2->pos();
}

void TFrame_t4_game::PB1MouseDown(QPoint at)
{
    PaintBox2MouseDown(onStrokeSurface(at));
}

void TFrame_t4_game::PB1MouseMove(QPoint at)
{
    PaintBox2MouseMove(onStrokeSurface(at));
}

void TFrame_t4_game::PB1MouseUp(QPoint)
{
    m_drawing = false;
}

void TFrame_t4_game::sBitBtn_t4_ochistitClick()
{
    m_paintBox2->wipe();
}

void RegisterCopybookPage()
{
    TrainerPages::RegisterGamePage(trainerNumber, [](QWidget *parent) { return new TFrame_t4_game(parent); });
}
