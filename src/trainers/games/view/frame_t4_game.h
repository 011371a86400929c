#pragma once

#include "trainers/framework/view/base_trenajori.h"

#include <QAbstractButton>
#include <QCursor>
#include <QList>
#include <QPolygonF>
#include <QStringList>

class QSvgRenderer;
class QSvgWidget;
class QTimer;
class RadioGroup;

// A picture that is pressed like a button: the parrot's closed beak, which repeats the letter.
class PictureButton : public QAbstractButton
{
    Q_OBJECT

public:
    PictureButton(const QString &name, const QString &file, const QString &hint, QSize size,
                  QWidget *parent = nullptr);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QSvgRenderer *m_picture;
    QSize m_size;
};

// A transparent surface the learner draws on with the mouse; it reports the presses, moves and
// releases of the left button in its own coordinates and leaves the drawing to the page.
class ChalkSurface : public QWidget
{
    Q_OBJECT

public:
    explicit ChalkSurface(const QString &name, QWidget *parent = nullptr);

signals:
    void pressed(QPoint at);
    void moved(QPoint at);
    void released(QPoint at);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
};

// The surface the chalk's strokes are drawn on. It keeps them as lines, not as pixels, so that
// whatever covers or hides the page, they are drawn again as they were, sharp at any scale.
class StrokeSurface : public ChalkSurface
{
    Q_OBJECT

public:
    explicit StrokeSurface(const QString &name, QWidget *parent = nullptr);

    // A stroke begins: a dot of chalk at the point.
    void startStroke(QPointF at);
    // The stroke goes on to the point.
    void lineTo(QPointF at);
    // Wipes every stroke.
    void wipe();
    const QList<QPolygonF> &strokes() const { return m_strokes; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QList<QPolygonF> m_strokes;
};

// The chalkboard with the guides on it and the two drawing surfaces over them.
class ChalkBoard : public QWidget
{
    Q_OBJECT

public:
    explicit ChalkBoard(QWidget *parent = nullptr);

    // The slate inside the frame, in the board's coordinates.
    QRect slate() const;

protected:
    void paintEvent(QPaintEvent *event) override;
};

// The game page of trainer 4, "Прописи деванагари", a copybook: the learner picks a letter, hears
// it from the parrot Шука, and traces it in white chalk on the board over a guide that numbers its
// strokes. Nothing is graded or stored; the strokes stay on the board until the learner wipes it or
// picks another letter.
class TFrame_t4_game : public TBaseTrenajori
{
    Q_OBJECT

public:
    explicit TFrame_t4_game(QWidget *parent = nullptr);

    // The letters in the order of the list.
    static QStringList Letters();
    // The guide of a letter among the program's pictures.
    static QString GuideFile(const QString &letter);
    // The chalk cursor for a screen of that pixel ratio on that platform (QGuiApplication's name),
    // its hot spot at the tip of the chalk.
    static QCursor ChalkCursor(qreal ratio, const QString &platform);

    QString letter() const;
    QSvgWidget *guide(int index) const { return m_guides.value(index); }
    StrokeSurface *strokeSurface() const { return m_paintBox2; }
    ChalkSurface *innerSurface() const { return m_pb1; }
    QTimer *beakTimer() const { return m_beakTimer; }

    void startSteps() override;

public slots:
    void sRadioGroup_t4_spisok_bukvClick();
    void sImage_t4_Popugai_Rot_ZakritClick();
    void TimerPopugaiRotTimer();
    void PaintBox2MouseDown(QPoint at);
    void PaintBox2MouseMove(QPoint at);
    void PaintBox2MouseUp(QPoint at);
    void PB1MouseDown(QPoint at);
    void PB1MouseMove(QPoint at);
    void PB1MouseUp(QPoint at);
    void sBitBtn_t4_ochistitClick();

protected:
    void showEvent(QShowEvent *event) override;
    bool event(QEvent *event) override;

private:
    void giveChalk();
    QPoint onStrokeSurface(QPoint onInner) const;

    RadioGroup *m_letters;
    QList<QSvgWidget *> m_guides;
    StrokeSurface *m_paintBox2;
    ChalkSurface *m_pb1;
    PictureButton *m_beakClosed;
    QWidget *m_beakOpen;
    QTimer *m_beakTimer;
    bool m_drawing = false;
    int m_shownLetter = -1; // the letter whose guide is on the board
    qreal m_chalkRatio = 0; // the pixel ratio the chalk cursor was drawn for
};

// Adds trainer 4's game page to the "Тренировки" tab. Called once at start-up.
void RegisterCopybookPage();
