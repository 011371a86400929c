#pragma once

class QStackedWidget;

// What the windows of the subsystems may ask of the main window without knowing it: the program's
// top puts the windows together and installs the main window here; tests install their own.
class MainWindowAccess
{
public:
    // The main window's tabs, in their order.
    enum Tab { CoursesTab, TrainingTab, DictionaryTab, ToolsTab };

    virtual ~MainWindowAccess() = default;

    virtual void showTab(Tab tab) = 0;
    // Whether the learner is looking at the tab: the main window active, not minimised, the tab
    // current. The time counters of the pages count only then.
    virtual bool isShowingTab(Tab tab) const = 0;
    // The floating "write to the author" button, hidden while a page needs its corner.
    virtual void setFeedbackButtonVisible(bool visible) = 0;
    // "Написать письмо автору программы": the feedback window, its subject "Другое". Every page's
    // own button for it comes here.
    virtual void showFeedbackWindow() = 0;
    // The "Курсы" tab: its first page is the catalogue of courses; the lesson browser shows in it.
    virtual QStackedWidget *coursePageHolder() = 0;
    // Where the open trainer's page is shown, in the "Тренировки" tab; its first page is the grid
    // of trainer cards.
    virtual QStackedWidget *trainerPageHolder() = 0;
};

// The main window of this run, or null before it exists (and in tests of a single page).
MainWindowAccess *MainWindow();
void SetMainWindow(MainWindowAccess *window);

// The floating feedback button sits with its centre this far from the main window's right and
// bottom edges. A page whose lower-right corner holds text keeps this much of its height free
// there, so that the button never covers it.
namespace FeedbackButtonPlace {
inline constexpr int Size = 48;
inline constexpr int CentreFromRight = 100;
inline constexpr int CentreFromBottom = 115;
inline constexpr int ReservedHeight = CentreFromBottom + Size / 2 + 8;
inline constexpr int ReservedWidth = CentreFromRight + Size / 2 + 8;
} // namespace FeedbackButtonPlace
