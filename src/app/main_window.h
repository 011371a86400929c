#pragma once

#include "courses/lesson_navigation.h"
#include "shell/view/main_window_access.h"

#include <QMainWindow>
#include <QPointer>

#include <memory>

class CardScrollBox;
class TForm3;
class TForm4;
class TForm5;
class TForm6;
class TForm7;
class TForm10;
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
    // The feedback window with the subject "Другое": the menu item, the floating button, and the
    // pages' own buttons through MainWindowAccess.
    void showFeedbackWindow() override;

    // The window shown when this one closes; it reports the trainers' times at the end, and its
    // seconds count as f17.
    void setClosingWindow(TForm10 *window);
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

    // The small windows, each made when it is first opened (null until then); the eye-rest
    // reminder at the first sign-in.
    TForm4 *aboutWindow() const { return m_about.get(); }
    TForm3 *dedicationWindow() const { return m_dedication.get(); }
    TForm7 *thanksWindow() const { return m_thanks.get(); }
    TForm5 *feedbackWindow() const { return m_feedbackWindow.get(); }
    TForm6 *eyeRestWindow() const { return m_eyeRest.get(); }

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
    void showAbout();
    void showDedication();
    void showThanks();
    void watchWheel(QWidget *widget);

    QTabWidget *m_pages;
    QStackedWidget *m_coursePages;
    TKursiCatalogue *m_catalogue;
    TForm9 *m_lessonBrowser = nullptr;
    TTrenirovkiTab *m_trainers;
    QPushButton *m_feedback;
    QAction *m_logout = nullptr;
    TForm10 *m_closingWindow = nullptr;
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
    std::unique_ptr<TForm4> m_about;
    std::unique_ptr<TForm3> m_dedication;
    std::unique_ptr<TForm7> m_thanks;
    std::unique_ptr<TForm5> m_feedbackWindow;
    std::unique_ptr<TForm6> m_eyeRest;
};
