#include "courses/view/lesson_browser.h"

#include "courses/course.h"
#include "courses/view/lesson_page_view.h"
#include "shell/view/devanagari_runs_delegate.h"
#include "shell/view/main_window_access.h"
#include "store/database_error.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSplitter>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
namespace Navigation = LessonNavigation;

namespace {

constexpr int lessonPanelWidth = 233;

QIcon startIcon()
{
    return QIcon(u":/pictures/lesson_start.svg"_s);
}

QIcon passedIcon()
{
    return QIcon(u":/pictures/lesson_passed.svg"_s);
}

QPushButton *button(const QString &caption, const QString &name, QWidget *parent)
{
    auto *made = new QPushButton(caption, parent);
    made->setObjectName(name);
    return made;
}

} // namespace

TForm9::TForm9(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(u"TForm9"_s);
    setWindowTitle(u"Курсы"_s);

    m_title = new QLabel(this);
    m_title->setObjectName(u"sLabel_Kursi_Title"_s);
    m_title->setTextFormat(Qt::PlainText);
    m_title->setProperty("heading", true);
    m_toCatalogue = button(u"Курсы"_s, u"sBitBtn_kursi_kursi"_s, this);
    m_toCatalogue->setToolTip(u"Вернуться к списку курсов"_s);
    m_toCatalogue->hide();
    auto *top = new QHBoxLayout;
    top->addWidget(m_toCatalogue);
    top->addWidget(m_title, 1);

    // The page, and the quick navigation behind a splitter on the right.
    m_splitter = new QSplitter(Qt::Horizontal, this);
    m_splitter->setObjectName(u"sSplitter_kursi"_s);
    m_pageArea = new QWidget(m_splitter);
    m_pageArea->setObjectName(u"sPanel_kursi_page"_s);
    auto *pageLayout = new QVBoxLayout(m_pageArea);
    pageLayout->setContentsMargins(0, 0, 0, 0);
    m_lessonPanel = new QWidget(m_splitter);
    m_lessonPanel->setObjectName(u"sPanel_kursi_navi"_s);
    auto *heading = new QLabel(u"Быстрая навигация\nпо урокам"_s, m_lessonPanel);
    heading->setObjectName(u"sLabel_kursi_navi"_s);
    heading->setAlignment(Qt::AlignCenter);
    m_lessons = new QListWidget(m_lessonPanel);
    m_lessons->setObjectName(u"sListView_kursi_navi"_s);
    m_lessons->setAccessibleName(u"Уроки курса"_s);
    m_lessons->setItemDelegate(new DevanagariRunsDelegate(14, m_lessons));
    m_lessons->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_lessons->setIconSize(QSize(20, 20));
    heading->setBuddy(m_lessons);
    m_go = button(u"Перейти"_s, u"sBitBtn_kursi_pereiti"_s, m_lessonPanel);
    auto *panelLayout = new QVBoxLayout(m_lessonPanel);
    panelLayout->setContentsMargins(6, 0, 0, 0);
    panelLayout->addWidget(heading);
    panelLayout->addWidget(m_lessons, 1);
    panelLayout->addWidget(m_go);
    m_splitter->addWidget(m_pageArea);
    m_splitter->addWidget(m_lessonPanel);
    m_splitter->setStretchFactor(0, 1);
    m_splitter->setStretchFactor(1, 0);
    m_splitter->setCollapsible(0, false);
    m_splitter->setSizes({800, lessonPanelWidth});

    // The lesson buttons along the bottom.
    m_previous = button(u"Предыдущий урок"_s, u"sBitBtn_kursi_predidushiy"_s, this);
    m_pass = button(u"Урок пройден"_s, u"sBitBtn_kursi_proiden"_s, this);
    m_refresh = button(u"Обновить"_s, u"sBitBtn_kursi_obnovit"_s, this);
    m_refresh->setToolTip(
        u"Если страница не загрузилась, нажмите эту кнопку. Внимание: необходим доступ к Интернету."_s);
    m_navigation = button(u"Навигация"_s, u"sBitBtn_kursi_navigacia"_s, this);
    m_navigation->hide();
    m_feedback = button(u"✉"_s, u"sSpeedButton_kursi_feedback"_s, this);
    m_feedback->setToolTip(u"Написать письмо автору программы"_s);
    m_feedback->setAccessibleName(m_feedback->toolTip());
    auto *bottom = new QHBoxLayout;
    bottom->addWidget(m_previous);
    bottom->addStretch();
    bottom->addWidget(m_refresh);
    bottom->addWidget(m_navigation);
    bottom->addWidget(m_feedback);
    bottom->addStretch();
    bottom->addWidget(m_pass);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->addLayout(top);
    layout->addWidget(m_splitter, 1);
    layout->addLayout(bottom);
    resize(1000, 700);

    m_lock = new QTimer(this);
    m_lock->setObjectName(u"Timer_anti_ddos"_s);
    m_lock->setInterval(1000);
    m_lock->setSingleShot(true);
    connect(m_lock, &QTimer::timeout, this, &TForm9::Timer_anti_ddosTimer);

    connect(m_pass, &QPushButton::clicked, this, &TForm9::sBitBtn_kursi_proidenClick);
    connect(m_previous, &QPushButton::clicked, this, &TForm9::sBitBtn_kursi_predidushiyClick);
    connect(m_go, &QPushButton::clicked, this, &TForm9::sBitBtn_kursi_pereitiClick);
    connect(m_lessons, &QListWidget::itemDoubleClicked, this, &TForm9::sBitBtn_kursi_pereitiClick);
    connect(m_refresh, &QPushButton::clicked, this, &TForm9::sBitBtn_kursi_obnovitClick);
    connect(m_navigation, &QPushButton::clicked, this, &TForm9::sBitBtn_kursi_navigaciaClick);
    connect(m_toCatalogue, &QPushButton::clicked, this, &TForm9::closeBrowser);
    connect(m_feedback, &QPushButton::clicked, this, [] {
        if (MainWindowAccess *mainWindow = MainWindow())
            mainWindow->showFeedbackWindow();
    });
    // "Навигация" brings back the lesson panel once the splitter has folded it away.
    connect(m_splitter, &QSplitter::splitterMoved, this, [this] {
        m_navigation->setVisible(m_lessonPanel->isVisibleTo(this) && m_splitter->sizes().value(1) == 0);
    });
}

LessonFailurePages TForm9::FailurePages()
{
    const QString page = u"<!DOCTYPE html><html lang=\"ru\"><head><meta charset=\"utf-8\"><style>"
                         "body { background: #f8f3e1; color: #3b2a1a; font-family: 'Noto Sans', sans-serif; "
                         "margin: 3em; line-height: 1.5; } h1 { font-size: 1.4em; color: #9a4f12; }"
                         "</style></head><body><h1>%1</h1><p>%2</p></body></html>"_s;
    return {page.arg(u"Урок не загрузился"_s,
                     u"Страница урока не пришла с сайта программы. Проверьте, есть ли доступ к Интернету, "
                     "и нажмите «Обновить»: урок загрузится снова."_s),
            page.arg(u"Этой страницы пока нет"_s,
                     u"На сайте программы пока нет этой страницы курса. Загляните сюда позже: страница "
                     "появится, и «Обновить» её покажет. А пока можно перейти к другому уроку."_s)};
}

LessonPageView *TForm9::pageView()
{
    if (m_pageView || m_noBrowser)
        return m_pageView;
    if (LessonPageViewFactory *factory = LessonPageViews::Factory()) {
        m_pageView = factory->create(m_pageArea);
        m_pageArea->layout()->addWidget(m_pageView->widget());
        return m_pageView;
    }
    // Without the web view the lessons cannot be shown; the window says so rather than stay blank.
    m_noBrowser = new QLabel(u"Не удалось открыть встроенный браузер, в котором показываются уроки: %1"_s.arg(
                                 LessonPageViews::ErrorText()),
                             m_pageArea);
    m_noBrowser->setObjectName(u"sLabel_kursi_no_browser"_s);
    m_noBrowser->setWordWrap(true);
    m_noBrowser->setAlignment(Qt::AlignCenter);
    m_pageArea->layout()->addWidget(m_noBrowser);
    return nullptr;
}

void TForm9::fillLessonList(int courseId)
{
    m_lessons->clear();
    m_lessons->addItems(LessonListItems(courseId));
    const TKurs &course = Kursi()[courseId];
    for (int row = 0; row < m_lessons->count(); ++row) {
        if (row == 0)
            m_lessons->item(row)->setIcon(startIcon());
        else if (course.kakie_uroki_proidenni.value(row))
            m_lessons->item(row)->setIcon(passedIcon());
    }
}

void TForm9::markPassed(int row)
{
    if (QListWidgetItem *item = m_lessons->item(row))
        item->setIcon(passedIcon());
}

void TForm9::openCourse(int courseId)
{
    try {
        // Opening reads the learner's passed lessons, which the list then marks.
        const Navigation::State state = Navigation::OpenCourse(courseId);
        fillLessonList(courseId);
        embed();
        showState(state);
    } catch (const DatabaseError &error) {
        ShowDatabaseError(u"Не удалось открыть курс"_s, error);
    }
}

void TForm9::openSpecialPage(Navigation::SpecialPage page)
{
    const Navigation::State state = Navigation::OpenSpecialPage(page);
    m_lessons->clear();
    if (Navigation::Info(page).embedded)
        embed();
    else
        showAsWindow();
    showState(state);
}

void TForm9::embed()
{
    MainWindowAccess *mainWindow = MainWindow();
    if (!mainWindow)
        return;
    QStackedWidget *holder = mainWindow->coursePageHolder();
    if (parentWidget() != holder) {
        hide();
        holder->addWidget(this);
    }
    m_embedded = true;
    m_toCatalogue->show();
    mainWindow->showTab(MainWindowAccess::CoursesTab);
    holder->setCurrentWidget(this);
    mainWindow->setFeedbackButtonVisible(false);
}

void TForm9::showAsWindow()
{
    if (m_embedded) {
        if (MainWindowAccess *mainWindow = MainWindow()) {
            QStackedWidget *holder = mainWindow->coursePageHolder();
            holder->removeWidget(this);
            mainWindow->setFeedbackButtonVisible(true);
        }
        setParent(nullptr, Qt::Window);
        m_embedded = false;
    }
    m_toCatalogue->hide();
    show();
    raise();
    activateWindow();
}

void TForm9::showState(const Navigation::State &state)
{
    setWindowTitle(state.caption);
    m_title->setText(state.title);
    m_pass->setText(state.rightCaption);
    m_pass->setIcon(state.rightIsStart ? startIcon() : passedIcon());
    m_pass->setVisible(state.rightVisible);
    m_previous->setVisible(state.leftVisible);
    m_lessonPanel->setVisible(state.lessonPanelVisible);
    if (state.lessonPanelVisible && m_splitter->sizes().value(1) == 0)
        m_navigation->show();
    else
        m_navigation->hide();
    if (state.selection >= 0 && state.selection < m_lessons->count()) {
        m_lessons->setCurrentRow(state.selection);
        m_lessons->scrollToItem(m_lessons->currentItem());
    } else {
        m_lessons->setCurrentRow(-1);
        m_lessons->clearSelection();
    }
    if (!state.address.isEmpty()) {
        if (LessonPageView *view = pageView()) {
            view->load(state.address, FailurePages());
            view->widget()->setFocus(Qt::OtherFocusReason);
        }
    }
    // At most one navigation a second: the controls that navigate wait for the lock's tick.
    for (QWidget *control : std::initializer_list<QWidget *>{m_previous, m_pass, m_go, m_lessons, m_refresh})
        control->setEnabled(!state.locked);
    if (state.locked)
        m_lock->start();
}

void TForm9::Timer_anti_ddosTimer()
{
    m_lock->stop();
    Navigation::Unlock();
    for (QWidget *control : std::initializer_list<QWidget *>{m_previous, m_pass, m_go, m_lessons, m_refresh})
        control->setEnabled(true);
}

void TForm9::sBitBtn_kursi_proidenClick()
{
    const std::optional<int> course = Navigation::ActiveCourse();
    if (!course || Navigation::Current().locked)
        return;
    try {
        markPassed(Kursi()[*course].zakladka);
        showState(Navigation::PassPage());
    } catch (const DatabaseError &error) {
        ShowDatabaseError(u"Не удалось сохранить, что урок пройден"_s, error);
    }
}

void TForm9::sBitBtn_kursi_predidushiyClick()
{
    try {
        showState(Navigation::PreviousPage());
    } catch (const DatabaseError &error) {
        ShowDatabaseError(u"Не удалось сохранить закладку курса"_s, error);
    }
}

void TForm9::sBitBtn_kursi_pereitiClick()
{
    if (m_lessons->currentRow() < 0)
        return;
    try {
        showState(Navigation::JumpTo(m_lessons->currentRow()));
    } catch (const DatabaseError &error) {
        ShowDatabaseError(u"Не удалось сохранить закладку курса"_s, error);
    }
}

void TForm9::sBitBtn_kursi_obnovitClick()
{
    showState(Navigation::Refresh());
}

void TForm9::sBitBtn_kursi_navigaciaClick()
{
    const int total = m_splitter->width();
    m_splitter->setSizes({std::max(0, total - lessonPanelWidth), lessonPanelWidth});
    m_navigation->hide();
}

void TForm9::closeBrowser()
{
    Navigation::Close();
    if (m_pageView)
        m_pageView->clear();
    m_lock->stop();
    for (QWidget *control : std::initializer_list<QWidget *>{m_previous, m_pass, m_go, m_lessons, m_refresh})
        control->setEnabled(true);
    m_navigation->hide();
    m_lessonPanel->show();
    if (m_splitter->sizes().value(1) == 0)
        sBitBtn_kursi_navigaciaClick();
    if (m_embedded) {
        if (MainWindowAccess *mainWindow = MainWindow()) {
            QStackedWidget *holder = mainWindow->coursePageHolder();
            holder->setCurrentIndex(0);
            mainWindow->setFeedbackButtonVisible(true);
        }
    } else {
        hide();
    }
    emit closed();
}

void TForm9::closeEvent(QCloseEvent *event)
{
    // A window of its own only hides; embedded, it has no close box.
    event->ignore();
    closeBrowser();
}
