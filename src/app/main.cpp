// Samvidra: the program. Creates its windows and data modules once, in start-up order, and runs.

#include "courses/view/lesson_browser.h"
#include "courses/view/lesson_page_view.h"
#include "online/view/closing_window.h"
#include "online/local_site.h"
#include "online/site_addresses.h"
#include "online/updater.h"
#include "online/view/desktop_page_opener.h"
#include "online/view/update_window.h"
#include "script/view/keyboard_window.h"
#include "script/view/sound_effect_player.h"
#include "shell/app_paths.h"
#include "shell/program_values.h"
#include "app/main_window.h"
#include "app/trainer_pages.h"
#include "shell/view/message_box_routines.h"
#include "shell/view/program_style.h"
#include "shell/view/shared_file_dialogs.h"
#include "shell/view/automation_names.h"
#include "store/database_factory.h"
#include "store/database_module.h"
#include "store/view/login_window.h"
#include "store/view/user_settings_window.h"
#include "trainers/framework/view/moy_progress.h"
#include "zezazazore/parser.h"

#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QLibraryInfo>
#include <QTranslator>
#include <QTimer>

#include <cstdio>
#include <cstring>

using namespace Qt::StringLiterals;

namespace {

// For measuring start-up (bench/bench_startup): with SAMVIDRA_QUIT_WHEN_SHOWN=1 the program ends as
// soon as its first window has been painted.
class QuitWhenPainted : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        return false;
    }
};

} // namespace

int main(int argc, char *argv[])
{
    // Answered before anything else is made, so that no display is needed: the updater asks a
    // downloaded program this before it lets it replace the installed one.
    if (argc == 2 && std::strcmp(argv[1], "--version") == 0)
        return std::printf("%s\n", Program::Version) > 0 ? 0 : 1;

    LessonPageViews::PrepareBeforeApplication();
    QApplication app(argc, argv);
    // Qt's own texts (the file dialogs, the context menus of text fields) in Russian like the
    // rest of the program, whatever the system's language.
    QTranslator qtTexts;
    if (qtTexts.load(u"qtbase_ru"_s, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtTexts);
    if (UiAutomation::Requested())
        UiAutomation::Install();

    // The program's own units: folders and file dialogs, fonts, the look.
    TAppPaths::Initialise();
    // Without a site named, this copy starts the one it carries; it ends with the copy.
    TLocalSite localSite;
    if (qEnvironmentVariable("SAMVIDRA_SITE").trimmed().isEmpty()) {
        QString problem;
        const QString siteData = QDir::cleanPath(TAppPaths::ProfilesFolderInUse() + u"../Site"_s);
        if (localSite.start(QCoreApplication::applicationDirPath(), siteData, &problem))
            SiteAddresses::UseLocalSite([&localSite] { return localSite.root(); });
        else
            std::fprintf(stderr, "samvidra: сайт программы не запущен: %s\n", qPrintable(problem));
    }
    SharedFileDialogs fileDialogs;
    ProgramStyle::Apply();
    MessageBoxRoutines messages;
    SetMessageRoutines(&messages);
    InstallDesktopPageOpener();
    SoundEffectPlayer letterSounds;
    SetLetterSoundPlayer(&letterSounds);
    TSKManager::Initialise(); // the chanting animation's settings and delay rules

    QApplication::setApplicationName(QStringLiteral("Самвидра"));
    QApplication::setWindowIcon(QIcon(u":/pictures/program_icon.svg"_s));
    QGuiApplication::setDesktopFileName(QStringLiteral(SAMVIDRA_APP_ID));
    QApplication::setQuitOnLastWindowClosed(false);

    // The data modules, then the windows, in the order the program has always made them.
    TDBFM factory;
    TDBM module;
    if (!module.isOpen())
        return 1;
    const QStringList parameters = QApplication::arguments().mid(1);
    TfrmLogin login(parameters);
    TForm1 mainWindow;
    TUpdater updater;
    TForm2 updateOffer(&updater);
    TForm8 keyboard;
    TForm9 lessonBrowser;
    TForm10 closingWindow;
    TfrmUserSettings userSettings;
    TfMoyProgress progress;
    mainWindow.setClosingWindow(&closingWindow);
    mainWindow.setUserSettingsWindow(&userSettings);
    mainWindow.setProgressWindow(&progress);
    mainWindow.setKeyboardWindow(&keyboard);
    mainWindow.setLessonBrowser(&lessonBrowser);
    RegisterEveryTrainerPage([&keyboard] { return &keyboard; });
    QObject::connect(&login, &TfrmLogin::signedIn, &mainWindow, &TForm1::enterProgram);
    QObject::connect(&mainWindow, &TForm1::updateCheckWanted, &updateOffer, &TForm2::automaticCheck);
    QObject::connect(&mainWindow, &TForm1::updateCheckAsked, &updateOffer, &TForm2::menuCheck);
    mainWindow.countWhileActive(&updateOffer, 15); // f16

    if (qEnvironmentVariable("SAMVIDRA_QUIT_WHEN_SHOWN") == QLatin1String("1"))
        login.installEventFilter(new QuitWhenPainted(&login));
    login.show();
    return app.exec();
}
