#include "shell/view/program_fonts.h"
#include "trainers/games/view/frame_t4_game.h"

#include <QFile>
#include <QFontInfo>
#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QTest>

#include <climits>
#include <cmath>
#include <functional>

using namespace Qt::StringLiterals;

namespace {

// The shape's coverage of a square, stretched to fill it: two drawings of one letter cover the
// same cells, two different letters do not.
QImage coverage(const std::function<void(QPainter &, QRectF)> &draw)
{
    QImage image(96, 96, QImage::Format_Grayscale8);
    image.fill(Qt::black);
    QPainter painter(&image);
    draw(painter, QRectF(image.rect()));
    return image;
}

double overlap(const QImage &a, const QImage &b)
{
    int both = 0, either = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const bool inA = qGray(a.pixel(x, y)) > 127, inB = qGray(b.pixel(x, y)) > 127;
            both += inA && inB;
            either += inA || inB;
        }
    }
    return either ? double(both) / either : 0;
}

QImage glyphCoverage(const QString &letter)
{
    QFont face(u"Noto Sans Devanagari"_s);
    face.setPixelSize(200);
    QPainterPath glyph;
    glyph.addText(0, 0, face, letter);
    return coverage([&](QPainter &painter, QRectF square) {
        const QRectF bounds = glyph.boundingRect();
        painter.translate(square.topLeft());
        painter.scale(square.width() / bounds.width(), square.height() / bounds.height());
        painter.translate(-bounds.topLeft());
        painter.fillPath(glyph, Qt::white);
    });
}

QImage outlineCoverage(QSvgRenderer &guide)
{
    // The outline alone, white on black, whatever colour the board gives it.
    QImage drawn = coverage([&](QPainter &painter, QRectF square) { guide.render(&painter, u"outline"_s, square); });
    for (int y = 0; y < drawn.height(); ++y) {
        for (int x = 0; x < drawn.width(); ++x)
            drawn.setPixel(x, y, qGray(drawn.pixel(x, y)) > 40 ? 0xffffffff : 0xff000000);
    }
    return drawn;
}

} // namespace

// The copybook's pictures: the letters' guides and the chalk cursor.
class TestCopybookPictures : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { ProgramFonts::RegisterDevanagariFaces(); }

    // Every guide is there and shows its own letter, in the face the program carries, with a
    // numbered arrow for each stroke; numbers run from 1 without a gap.
    void guidesShowTheirLetters_data()
    {
        QTest::addColumn<int>("index");
        const QStringList all = TFrame_t4_game::Letters();
        for (int i = 0; i < all.size(); ++i)
            QTest::newRow(qPrintable(all[i])) << i;
    }

    void guidesShowTheirLetters()
    {
        QFETCH(int, index);
        const QString letter = TFrame_t4_game::Letters()[index];
        QCOMPARE(QFontInfo(QFont(u"Noto Sans Devanagari"_s)).family(), u"Noto Sans Devanagari"_s);
        QFile file(TFrame_t4_game::GuideFile(letter));
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
        const QString text = QString::fromUtf8(file.readAll());
        QCOMPARE(QRegularExpression(u"<title>(.*)</title>"_s).match(text).captured(1), letter);

        QSvgRenderer guide(text.toUtf8());
        QVERIFY(guide.isValid());
        QVERIFY(guide.elementExists(u"outline"_s));
        int strokes = 0;
        while (guide.elementExists(u"arrow%1"_s.arg(strokes + 1))) {
            ++strokes;
            for (const char *part : {"badge", "number"})
                QVERIFY2(guide.elementExists(QString::fromLatin1(part) + QString::number(strokes)), part);
            // A line has a head that shows its way; a dot, a ring drawn round it, has none.
            const bool dot = text.contains(QRegularExpression(u"<circle id=\"arrow%1\""_s.arg(strokes)));
            QCOMPARE(guide.elementExists(u"head%1"_s.arg(strokes)), !dot);
            // The arrow lies within the picture.
            const QRectF arrow = guide.boundsOnElement(u"arrow%1"_s.arg(strokes));
            QVERIFY(guide.viewBoxF().contains(arrow));
        }
        QVERIFY(strokes >= 1);
        QCOMPARE(text.count(u"id=\"arrow"_s), strokes);

        // The outline is the letter's own glyph: it covers it closely, and more closely than any
        // other letter's.
        static QList<QImage> glyphs;
        const QStringList all = TFrame_t4_game::Letters();
        for (int i = int(glyphs.size()); i < all.size(); ++i)
            glyphs.append(glyphCoverage(all[i]));
        const QImage outline = outlineCoverage(guide);
        const double same = overlap(outline, glyphs[index]);
        QVERIFY2(same > 0.8, qPrintable(u"%1 covers %2 of its glyph"_s.arg(letter).arg(same)));
        for (int other = 0; other < all.size(); ++other) {
            if (other != index)
                QVERIFY2(overlap(outline, glyphs[other]) < same, qPrintable(all[other]));
        }
    }

    // The chalk cursor is drawn for the screen's pixel ratio, and its hot spot is the chalk's tip,
    // the painted pixel nearest the lower left corner, in the units the platform takes it in.
    void chalkCursorPointsWithItsTip_data()
    {
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<QString>("platform");
        QTest::addColumn<bool>("spotInPicturePixels");
        QTest::newRow("X11 at 1") << 1.0 << u"xcb"_s << true;
        QTest::newRow("X11 at 2") << 2.0 << u"xcb"_s << true;
        QTest::newRow("X11 at 1.5") << 1.5 << u"xcb"_s << true;
        QTest::newRow("Wayland at 2") << 2.0 << u"wayland"_s << false;
        QTest::newRow("Windows at 1.25") << 1.25 << u"windows"_s << false;
    }

    void chalkCursorPointsWithItsTip()
    {
        QFETCH(qreal, ratio);
        QFETCH(QString, platform);
        QFETCH(bool, spotInPicturePixels);
        const QCursor cursor = TFrame_t4_game::ChalkCursor(ratio, platform);
        const QImage chalk = cursor.pixmap().toImage();
        QCOMPARE(cursor.pixmap().devicePixelRatio(), ratio);
        QCOMPARE(chalk.width(), int(std::ceil(32 * ratio)));

        // The tip: the painted pixel nearest the lower left corner.
        QPoint tip;
        int best = INT_MAX;
        for (int y = 0; y < chalk.height(); ++y) {
            for (int x = 0; x < chalk.width(); ++x) {
                const int distance = x * x + (chalk.height() - 1 - y) * (chalk.height() - 1 - y);
                if (qAlpha(chalk.pixel(x, y)) > 128 && distance < best) {
                    best = distance;
                    tip = QPoint(x, y);
                }
            }
        }
        const QPointF spot = spotInPicturePixels ? QPointF(cursor.hotSpot()) : QPointF(cursor.hotSpot()) * ratio;
        QVERIFY2((spot - QPointF(tip)).manhattanLength() <= 3 * ratio,
                 qPrintable(u"hot spot %1,%2, tip %3,%4"_s.arg(spot.x()).arg(spot.y()).arg(tip.x()).arg(tip.y())));
        // The rest of the picture is the stick, away from the spot.
        QCOMPARE(qAlpha(chalk.pixel(0, 0)), 0);
        QVERIFY(qAlpha(chalk.pixel(chalk.width() * 3 / 4, chalk.height() / 4)) > 128);
    }
};

QTEST_MAIN(TestCopybookPictures)
#include "tst_copybook_pictures.moc"
