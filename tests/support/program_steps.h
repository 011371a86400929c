#pragma once

// The steps a learner takes in the real program, driven through its accessibility tree: shared by
// the tests that run the program as a process.

#include "support/atspi_driver.h"

#include <QProcess>
#include <QTest>

namespace ProgramSteps {

using namespace Qt::StringLiterals;

// The message box whose text begins so, once it is shown; its text is read from the tree.
inline UiNode waitForMessage(const UiNode &app, const QString &beginning, QString *text)
{
    return app.waitFor([&](const UiNode &node) {
        if (node.description() != u"AppMessageBox"_s)
            return false;
        *text = node.find(ByDescription(u"qt_msgbox_label"_s)).name();
        return text->startsWith(beginning);
    });
}

inline bool pressOk(const UiNode &box)
{
    return box.find(ByRoleAndName(u"push button"_s, u"OK"_s)).press();
}

inline bool pressMenuItem(const UiNode &app, const QString &caption)
{
    const UiNode menuBar = app.waitFor(ByDescription(u"MainMenu1"_s));
    // Items of a closed menu are in the tree, hidden.
    return menuBar.find(ByRoleAndName(u"menu item"_s, caption), false).press();
}

inline void waitForSignInWindow(const UiNode &app)
{
    QVERIFY(app.waitFor(ByDescription(u"TfrmLogin"_s)).isValid());
}

inline void createProfileAndEnter(const UiNode &app, const QString &name)
{
    const UiNode field = app.waitFor(ByDescription(u"sEdit_UsrName"_s));
    QVERIFY(field.setText(name));
    QVERIFY(app.find(ByDescription(u"sBitBtn_create"_s)).press());
    QVERIFY(app.waitFor(ByDescription(u"TForm1"_s)).isValid());
}

// The main window's "Выход из программы", then the closing window's button.
inline void leaveThroughTheClosingWindow(const UiNode &app)
{
    QVERIFY(pressMenuItem(app, u"Выход из программы"_s));
    QVERIFY(app.waitFor(ByDescription(u"TForm10"_s)).isValid());
    QVERIFY(app.find(ByDescription(u"sLabel_exit"_s)).press());
}

inline void expectEnd(QProcess *program, int exitCode)
{
    QVERIFY(program->waitForFinished(30000));
    QCOMPARE(program->exitStatus(), QProcess::NormalExit);
    QCOMPARE(program->exitCode(), exitCode);
}

} // namespace ProgramSteps
