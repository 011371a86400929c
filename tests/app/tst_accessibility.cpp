#include "app/about_window.h"
#include "app/dedication_window.h"
#include "app/eye_rest_window.h"
#include "app/thanks_window.h"
#include "online/view/feedback_window.h"
#include "script/view/keyboard_window.h"
#include "shell/view/automation_names.h"
#include "store/view/profile_export_window.h"
#include "store/view/profile_import_window.h"

#include "app_fixture.h"

#include <QAccessible>
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// The kinds of control a learner acts on; each must tell a screen reader what it is for.
bool actedOn(QAccessible::Role role)
{
    switch (role) {
    case QAccessible::PushButton:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::ComboBox:
    case QAccessible::EditableText:
    case QAccessible::SpinBox:
    case QAccessible::Slider:
    case QAccessible::List:
    case QAccessible::Table:
    case QAccessible::Tree:
    case QAccessible::PageTab:
    case QAccessible::MenuItem:
    case QAccessible::ButtonMenu:
    case QAccessible::Link:
        return true;
    default:
        return false;
    }
}

bool hasBuddyLabel(QWidget *control)
{
    for (QLabel *label : control->window()->findChildren<QLabel *>()) {
        if (label->buddy() == control && !label->text().trimmed().isEmpty())
            return true;
    }
    return false;
}

// Every control of the window and what is inside it, named or reported by its object name and
// role. A combo box counts as named through its label: on Linux the accessibility bridge names a
// combo box by its current item, whatever name it is given.
QStringList unnamedControls(QWidget *window)
{
    QStringList unnamed;
    QList<QAccessibleInterface *> pending = {QAccessible::queryAccessibleInterface(window)};
    while (!pending.isEmpty()) {
        QAccessibleInterface *node = pending.takeLast();
        if (!node || !node->isValid())
            continue;
        // A combo box's list is part of it, named with it.
        if (node->role() != QAccessible::ComboBox) {
            for (int i = 0; i < node->childCount(); ++i)
                pending.append(node->child(i));
        }
        if (!actedOn(node->role()))
            continue;
        auto *widget = qobject_cast<QWidget *>(node->object());
        if (widget && qobject_cast<QComboBox *>(widget) && hasBuddyLabel(widget))
            continue;
        if (node->text(QAccessible::Name).trimmed().isEmpty()) {
            const QObject *owner = node->object();
            unnamed.append(u"%1 %2 (role %3)"_s.arg(owner ? QString::fromLatin1(owner->metaObject()->className()) : QString(), owner ? owner->objectName() : u"?"_s).arg(int(node->role())));
        }
    }
    return unnamed;
}

// Hidden controls are part of the window too: they are shown on every page in turn.
QStringList unnamedOnEveryPage(QWidget *window)
{
    QStringList unnamed;
    QList<QTabWidget *> pageSets = window->findChildren<QTabWidget *>();
    unnamed += unnamedControls(window);
    for (QTabWidget *pages : pageSets) {
        for (int i = 0; i < pages->count(); ++i) {
            pages->setCurrentIndex(i);
            unnamed += unnamedControls(window);
        }
    }
    unnamed.removeDuplicates();
    return unnamed;
}

} // namespace

class TestAccessibility : public QObject
{
    Q_OBJECT

private slots:
    void everyControlHasAName()
    {
        AppFixture app;
        app.openWindows();
        const QStringList loginUnnamed = unnamedOnEveryPage(app.login.get());
        QVERIFY2(loginUnnamed.isEmpty(), qPrintable(loginUnnamed.join(u", "_s)));

        auto *name = app.in<QLineEdit>(app.login.get(), "sEdit_UsrName");
        TypeText(name, u"Вера"_s);
        QTest::keyClick(name, Qt::Key_Return);
        QVERIFY(app.mainWindow->isVisible());
        // The trainers' pages, each made when first opened, are walked with the window.
        app.mainWindow->pages()->setCurrentIndex(1);
        for (const char *opener : {"sBitBtn_t1_start", "sBitBtn_t1_settings", "sBitBtn_t2_start", "sBitBtn_t2_settings",
                                   "sBitBtn_t4_start", "sBitBtn_t6_start", "sBitBtn_t7_start", "sBitBtn_t8_start", "sBitBtn_t1_stats",
                                   "sBitBtn_t3_start", "sBitBtn_t5_start", "sBitBtn_t9_start", "sBitBtn_t10_start"}) {
            app.in<QPushButton>(app.mainWindow.get(), "sBitBtn_t_back")->click();
            auto *open = app.in<QPushButton>(app.mainWindow.get(), opener);
            QVERIFY2(open->isEnabled(), opener);
            open->click();
        }
        // The square of stops, whose tiles are made with its page.
        app.in<QPushButton>(app.mainWindow.get(), "sBitBtn_t_back")->click();
        app.in<QPushButton>(app.mainWindow.get(), "sBitBtn_t11_start")->click();
        QVERIFY(app.in<QWidget>(app.mainWindow.get(), "TFrame_t11_game")->isVisible());
        // Trainer 6's settings panel, shown on request.
        app.in<QPushButton>(app.mainWindow.get(), "sBitBtn_t_back")->click();
        app.in<QPushButton>(app.mainWindow.get(), "sBitBtn_t6_start")->click();
        // The card's settings button bears the same name as the page's, so look within the page.
        auto *t6 = app.in<QWidget>(app.mainWindow.get(), "TFrame_t6_game");
        app.in<QPushButton>(t6, "sBitBtn_t6_settings")->click();
        QVERIFY(app.in<QWidget>(t6, "sPanel_t6_settings")->isVisible());
        TForm8 keyboard;
        app.mainWindow->setKeyboardWindow(&keyboard);
        keyboard.show();
        app.closingWindow->show();
        app.updateOffer->show();
        app.mainWindow->findChild<QAction *>(u"N_settings_user"_s)->trigger();
        TFrmMakeExportProfile exportWindow;
        exportWindow.show();
        TFrmMakeImportProfile importWindow;
        importWindow.show();
        // "Мой прогресс" makes the pages of its period when they first show.
        app.mainWindow->findChild<QAction *>(u"N_trainers_stat"_s)->trigger();
        // The small windows, each made when first opened, and the eye-rest reminder after its hour.
        for (const char *item : {"N_about_program", "N_dedication", "N_thanks", "N_contact"})
            app.mainWindow->findChild<QAction *>(QString::fromLatin1(item))->trigger();
        app.mainWindow->dedicationWindow()->Timer1Timer();
        TForm6 *reminder = app.mainWindow->eyeRestWindow();
        reminder->show();

        for (QWidget *window : std::initializer_list<QWidget *>{app.mainWindow.get(), &keyboard,
                                                               app.lessonBrowser.get(), app.closingWindow.get(),
                                                               app.updateOffer.get(), app.userSettings.get(),
                                                               &exportWindow, &importWindow,
                                                               app.mainWindow->aboutWindow(),
                                                               app.mainWindow->dedicationWindow(),
                                                               app.mainWindow->thanksWindow(),
                                                               app.mainWindow->feedbackWindow(), reminder, app.progress.get()})
        {
            const QStringList unnamed = unnamedOnEveryPage(window);
            QVERIFY2(unnamed.isEmpty(), qPrintable(window->objectName() + u": "_s + unnamed.join(u", "_s)));
        }

        // The own system's fields, shown only when it is chosen, are named by their letters.
        auto *target = app.mainWindow->findChild<QComboBox *>(u"sComboBox_i1_v"_s);
        target->setCurrentIndex(target->count() - 1);
        const QStringList unnamed = unnamedOnEveryPage(app.mainWindow.get());
        QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(u", "_s)));
    }

    // For driving the program from outside, every widget can carry its object name as its
    // description; by default it carries none.
    void automationNamesOnRequest()
    {
        {
            AppFixture app;
            app.openWindows();
            QVERIFY(app.in<QLineEdit>(app.login.get(), "sEdit_UsrName")->accessibleDescription().isEmpty());
        }
        UiAutomation::Install();
        AppFixture app;
        app.openWindows();
        QCOMPARE(app.in<QLineEdit>(app.login.get(), "sEdit_UsrName")->accessibleDescription(), u"sEdit_UsrName"_s);
        app.closingWindow->show();
        QCOMPARE(app.in<QWidget>(app.closingWindow.get(), "sLabel_exit")->accessibleDescription(), u"sLabel_exit"_s);
    }
};

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
