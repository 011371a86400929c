#pragma once

#include "courses/view/lesson_browser.h"
#include "online/updater.h"
#include "online/view/closing_window.h"
#include "online/view/update_window.h"
#include "script/view/keyboard_window.h"
#include "shell/program_values.h"
#include "app/main_window.h"
#include "shell/view/program_style.h"
#include "store/view/login_window.h"
#include "store/view/user_settings_window.h"
#include "app/trainer_pages.h"
#include "trainers/framework/view/base_stats.h"
#include "trainers/framework/view/trenirovki_tab.h"
#include "trainers/framework/view/moy_progress.h"

#include "store/store_fixture.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QTest>

// Types the text into the widget a character at a time, as a keyboard of any language would.
inline void TypeText(QWidget *widget, const QString &text)
{
    for (QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &press);
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &release);
    }
}

// The program's windows over a profiles folder of the test's own, wired as start-up wires them and
// under the program's style sheet; restarting the program is noted instead of done.
class AppFixture : public StoreFixture
{
public:
    AppFixture()
    {
        restarts = 0;
        updateScripts.clear();
        updateEnds = 0;
        programEnds = 0;
        SetRestartHandler([] { ++restarts; });

        if (qApp->styleSheet().isEmpty())
            ProgramStyle::Apply();
        startUp();
        RegisterEveryTrainerPage([this] { return keyboard.get(); });
    }
    ~AppFixture() { SetRestartHandler(nullptr); }

    // The windows of one run of the program.
    void openWindows(const QStringList &parameters = {})
    {
        // A second run's windows replace the first's, the lesson browser before the main window
        // that holds it.
        progress.reset();
        lessonBrowser.reset();
        login = std::make_unique<TfrmLogin>(parameters);
        mainWindow = std::make_unique<TForm1>();
        lessonBrowser = std::make_unique<TForm9>();
        closingWindow = std::make_unique<TForm10>();
        closingWindow->setProgramEnder([] { ++programEnds; });
        updateOffer.reset();
        updater = std::make_unique<TUpdater>();
        updater->setScriptStarter([](const QString &script, const QString &) {
            updateScripts.append(script);
            return true;
        });
        updater->setProgramEnder([] { ++updateEnds; });
        updateOffer = std::make_unique<TForm2>(updater.get());
        progress = std::make_unique<TfMoyProgress>();
        mainWindow->setClosingWindow(closingWindow.get());
        mainWindow->setProgressWindow(progress.get());
        mainWindow->setKeyboardWindow(keyboard.get());
        userSettings = std::make_unique<TfrmUserSettings>();
        mainWindow->setUserSettingsWindow(userSettings.get());
        mainWindow->setLessonBrowser(lessonBrowser.get());
        QObject::connect(login.get(), &TfrmLogin::signedIn, mainWindow.get(), &TForm1::enterProgram);
        QObject::connect(mainWindow.get(), &TForm1::updateCheckWanted, updateOffer.get(), &TForm2::automaticCheck);
        QObject::connect(mainWindow.get(), &TForm1::updateCheckAsked, updateOffer.get(), &TForm2::menuCheck);
        mainWindow->countWhileActive(updateOffer.get(), 15); // f16
        login->show();
    }

    // A trainer's game page opened by its card's "Начать", as the learner opens it; null when the
    // button is off or no page shows.
    template<typename Page>
    Page *startTrainer(int trainer) const
    {
        auto *tab = mainWindow->findChild<TTrenirovkiTab *>();
        auto *start = tab->findChild<QPushButton *>(QStringLiteral("sBitBtn_t%1_start").arg(trainer));
        if (!start || !start->isEnabled())
            return nullptr;
        QTest::mouseClick(start, Qt::LeftButton);
        auto *page = tab->findChild<Page *>();
        return page && page->isVisible() ? page : nullptr;
    }

    template<typename T>
    T *in(QWidget *window, const char *name) const
    {
        return window->findChild<T *>(QString::fromLatin1(name));
    }

    // One keyboard for every run, made first and gone last, as the program's.
    std::unique_ptr<TForm8> keyboard = std::make_unique<TForm8>();
    std::unique_ptr<TfrmLogin> login;
    std::unique_ptr<TForm1> mainWindow;
    // Made after the main window and gone before it: the main window holds it while it is embedded.
    std::unique_ptr<TForm9> lessonBrowser;
    std::unique_ptr<TForm10> closingWindow;
    // The update script is noted instead of started, and so is the end of the program for it.
    std::unique_ptr<TUpdater> updater;
    std::unique_ptr<TForm2> updateOffer;
    std::unique_ptr<TfrmUserSettings> userSettings;
    std::unique_ptr<TfMoyProgress> progress;
    static inline int restarts = 0;
    static inline QStringList updateScripts;
    static inline int updateEnds = 0;
    // The end of the program, which the closing window asks for, is noted instead.
    static inline int programEnds = 0;
};
