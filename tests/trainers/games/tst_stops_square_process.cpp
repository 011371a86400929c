// The square of stops in the real program on a desktop of the test's own: the tiles dragged with
// the system's pointer, as a learner drags them with a mouse, and the square graded when full.

#include "trainers/games/stops_square.h"

#include "support/atspi_driver.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using StopsSquare::TileCount;

namespace {

// A drag with the X pointer: pressed at one point, moved there in steps, released.
bool dragPointer(const QString &display, QPoint from, QPoint to)
{
    QStringList commands = {u"mousemove"_s, QString::number(from.x()), QString::number(from.y()), u"mousedown"_s, u"1"_s};
    for (int step = 1; step <= 6; ++step) {
        const QPoint at = from + (to - from) * step / 6;
        commands << u"sleep"_s << u"0.02"_s << u"mousemove"_s << QString::number(at.x()) << QString::number(at.y());
    }
    commands << u"sleep"_s << u"0.05"_s << u"mouseup"_s << u"1"_s;
    QProcess xdotool;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"DISPLAY"_s, display);
    xdotool.setProcessEnvironment(environment);
    xdotool.start(u"xdotool"_s, commands);
    return xdotool.waitForFinished(10000) && xdotool.exitCode() == 0;
}

} // namespace

class TestStopsSquareProcess : public QObject
{
    Q_OBJECT

private slots:
    void tilesDraggedWithThePointer()
    {
        if (QStandardPaths::findExecutable(u"xdotool"_s).isEmpty())
            QSKIP("needs xdotool to move the pointer");
        UiSession session;
        QVERIFY2(session.isReady(), qPrintable(session.error()));
        QTemporaryDir appData;
        QProcessEnvironment environment;
        environment.insert(u"AppData"_s, appData.path());
        QProcess *program = session.start(QStringLiteral(SAMVIDRA_PROGRAM), {}, environment);
        const UiNode app = session.application(program->processId());
        QVERIFY(app.isValid());

        const UiNode name = app.waitFor(ByDescription(u"sEdit_UsrName"_s));
        QVERIFY(name.setText(u"Вера"_s));
        QVERIFY(app.find(ByDescription(u"sBitBtn_create"_s)).press());
        QVERIFY(app.waitFor(ByDescription(u"TForm1"_s)).isValid());
        QVERIFY(app.waitFor(ByRoleAndName(u"page tab"_s, u"Тренировки"_s)).press());
        QVERIFY(app.waitFor(ByDescription(u"sBitBtn_t11_start"_s)).press());
        const UiNode page = app.waitFor(ByDescription(u"TFrame_t11_game"_s));
        QVERIFY(page.isValid());
        const UiNode samvidra = page.waitFor(ByDescription(u"sLabel_oblako_samvidra"_s));
        QTRY_COMPARE_WITH_TIMEOUT(samvidra.name(),
                                  u"Вера, расположите слоги в соответствии с их местом в квадрате спарша"_s, 10000);

        // Every tile into its own cell; the drop that fills the last one grades the square.
        for (int k = 1; k <= TileCount; ++k) {
            const UiNode tile = page.find(ByRoleAndName(u"label"_s, u"Слог "_s + StopsSquare::Letter(k)));
            const UiNode cell = page.find(ByDescription(u"Panel_for%1"_s.arg(k)));
            QVERIFY(tile.isValid() && cell.isValid());
            const QRect from = tile.extents();
            const QRect to = cell.extents();
            QVERIFY(!from.isEmpty() && !to.isEmpty());
            // Grabbed off its centre, dropped a little off the cell's: the tile snaps in.
            const QPoint grab(from.width() / 3, from.height() / 3);
            QVERIFY(dragPointer(session.displayName(), from.topLeft() + grab,
                                to.topLeft() + grab + QPoint(7, -5)));
            QTRY_COMPARE_WITH_TIMEOUT(tile.extents().topLeft(), to.topLeft() + QPoint(1, 1), 10000);
        }
        QTRY_COMPARE_WITH_TIMEOUT(samvidra.name(), u"Правильно, продолжайте!"_s, 10000);
        QVERIFY(page.find(ByDescription(u"sBitBtn_next_slovo"_s)).isValid());
    }
};

QTEST_MAIN(TestStopsSquareProcess)
#include "tst_stops_square_process.moc"
