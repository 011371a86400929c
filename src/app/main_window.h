#pragma once

#include "courses/lesson_navigation.h"
#include "shell/view/main_window_access.h"

#include <QMainWindow>
#include <QPointer>

class CardScrollBox;
class TForm9;
class TKursiCatalogue;
class TTrenirovkiTab;
class TForm8;
class TfrmUserSettings;
class TfMoyProgress;
class TransliteratorPage;
class QAction;
class QMenu;
class QPushButton;
class QStackedWidget;
class QTabWidget;
class QTimer;

// The main window: the tabs "Курсы", "Тренировки", "Словарь" and "Инструменты", the main menu,
// the usage counters and the timers of a signed-in stay. The pages of the subsystems reach it
// through MainWindowAccess.
class TForm1 : public QMainWindow, public MainWindowAccess
{
    Q_OBJECT

public:
    explicit TForm1(QWidget *parent = nullptr);
    ~TForm1() override;

    void showTab(Tab tab) override;
    void setFeedbackButtonVisible(bool visible) override;
    QStackedWidget *coursePageHolder() override;
    QStackedWidget *trainerPageHolder() override;
    bool isShowingTab(Tab tab) const override;

    // The window shown when this one closes.
    void setClosingWindow(QWidget *window) { m_closingWindow = window; }
    // The keyboard: the transliterator types through it, and it is hidden when this window closes.
    void setKeyboardWindow(TForm8 *keyboard);
    // The lesson browser: the course cards and the help menu's pages open in it.
    void setLessonBrowser(TForm9 *browser);
    // The settings window, which the "Настройки" menu opens on one of its tabs.
    void setUserSettingsWindow(TfrmUserSettings *window) { m_userSettings = window; }
    // "Мой прогресс", which the menu opens and whose seconds the usage counters count.
    void setProgressWindow(TfMoyProgress *progress);
    TransliteratorPage *transliterator() const { return m_transliterator; }
    // A window of its own whose usage counter (index 0 to 16) grows by one each second in which it
    // is showing and active.
    void countWhileActive(QWidget *window, int counter);

    QTabWidget *pages() const { return m_pages; }

public slots:
    // Entering the program after sign-in: the logout item names the learner, the total time
    // resumes, the window appears and the stay begins.
    void enterProgram();

    void TimerMetrikaTimer();
    void TimerObsheeVremyaTimer();
    void TimerProverkaObnovlenia1Timer();
    void logoutClick();

signals:
    // The automatic update check, once, after the first showing with the site reachable.
    void updateCheckWanted();
    // The menu item "Проверить наличие новой версии".
    void updateCheckAsked();

protected:
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildMenu();
    QAction *addItem(QMenu *menu, const QString &name, const QString &caption);
    QAction *addPage(QMenu *menu, const QString &name, const QString &caption, const QUrl &page);
    QAction *addSpecialPage(QMenu *menu, const QString &name, const QString &caption,
                            LessonNavigation::SpecialPage page);
    void placeFeedbackButton();
    void watchWheel(QWidget *widget);

    QTabWidget *m_pages;
    QStackedWidget *m_coursePages;
    TKursiCatalogue *m_catalogue;
    TForm9 *m_lessonBrowser = nullptr;
    TTrenirovkiTab *m_trainers;
    QPushButton *m_feedback;
    QAction *m_logout = nullptr;
    QWidget *m_closingWindow = nullptr;
    QWidget *m_keyboardWindow = nullptr;
    TfrmUserSettings *m_userSettings = nullptr;
    TfMoyProgress *m_progress = nullptr;
    QAction *m_totalStat = nullptr;
    QAction *m_trainersStat = nullptr;
    TransliteratorPage *m_transliterator;
    QTimer *m_metrika;
    QTimer *m_totalTime;
    QTimer *m_updateCheck;
    QList<std::pair<QPointer<QWidget>, int>> m_countedWindows;
    bool m_shownOnce = false;
};
