/*
 * Builds the program's main window: four tabs (courses, trainers, dictionary, tools), the menu
 * bar, and a round feedback button floating over the bottom-right corner. The other windows are
 * handed in afterwards through the set… methods, and every action that uses one checks for null
 * first. The small windows are instead made on first use. enterProgram runs after sign-in: it
 * loads the learner's data, starts the total-time count and the eye-rest hour, and shows the
 * window. A one-second timer adds to UsageCounters for each registered window, and for the tab in
 * view, while they are active. Closing only hides the window and hands over to the closing window.
 */
#include "app/main_window.h"

#include "app/about_window.h"
#include "app/dedication_window.h"
#include "app/eye_rest_window.h"
#include "app/thanks_window.h"

#include "courses/course.h"
#include "courses/view/course_catalogue_page.h"
#include "courses/view/lesson_browser.h"
#include "trainers/framework/display_settings.h"
#include "trainers/framework/trainer_list.h"
#include "trainers/framework/view/moy_progress.h"
#include "trainers/framework/view/trenirovki_tab.h"

#include "online/internet_probe.h"
#include "online/page_opener.h"
#include "online/site_addresses.h"
#include "online/usage_report.h"
#include "online/view/closing_window.h"
#include "online/view/feedback_window.h"
#include "shell/view/card_scroll_box.h"
#include "script/view/keyboard_window.h"
#include "script/view/transliterator_page.h"
#include "shell/message_routines.h"
#include "shell/program_values.h"
#include "shell/view/program_style.h"
#include "store/database_error.h"
#include "store/database_module.h"
#include "store/record_access.h"
#include "store/stay.h"
#include "store/user_rec.h"
#include "store/view/user_settings_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// number is read as Latin-1 and title as UTF-8 when the menu is built.
struct Volume
{
    const char *number;
    const char *title;
};

// The volumes of the Shrimad-Bhagavatam on the publisher's pages, with their cantos' titles.
const Volume bhagavatamVolumes[] = {
    {"1.1", "Творение"},          {"1.2", "Творение"},
    {"2", "Космическое проявление"},
    {"3.1", "Статус-кво"},        {"3.2", "Статус-кво"},       {"3.3", "Статус-кво"},
    {"4.1", "Творение четвертого уровня"}, {"4.2", "Творение четвертого уровня"},
    {"4.3", "Творение четвертого уровня"},
    {"5.1", "Творческий импульс"}, {"5.2", "Творческий импульс"},
    {"6.1", "Предписанные обязанности человечества"}, {"6.2", "Предписанные обязанности человечества"},
    {"7.1", "Наука о Боге"},      {"7.2", "Наука о Боге"},
    {"8.1", "Сворачивание космического творения"}, {"8.2", "Сворачивание космического творения"},
    {"9.1", "Освобождение"},      {"9.2", "Освобождение"},
    {"10.1", "Summum bonum"},     {"10.2", "Summum bonum"},    {"10.3", "Summum bonum"},
    {"10.4", "Summum bonum"},
    {"11.1", "Всеобщая история"},
    {"12", "Век деградации"},
};

// The dictionary is not written yet; its tab says so and asks for help.
QWidget *dictionaryPage(QWidget *parent)
{
    // The button runs the same donation action as the "Пожертвовать" menu item.
    auto *page = new QWidget(parent);
    page->setObjectName(u"sTabSheet_slovar"_s);
    auto *notice = new QLabel(u"Раздел в разработке!"_s, page);
    notice->setObjectName(u"sLabel_slovar"_s);
    notice->setStyleSheet(u"font-size: 16pt; font-weight: bold;"_s);
    auto *help = new QPushButton(u"Помочь проекту"_s, page);
    help->setObjectName(u"sBitBtn_slovar_help"_s);
    QObject::connect(help, &QPushButton::clicked, page, [] { RunDonationAction(); });
    auto *layout = new QVBoxLayout(page);
    layout->addStretch();
    layout->addWidget(notice, 0, Qt::AlignHCenter);
    layout->addSpacing(12);
    layout->addWidget(help, 0, Qt::AlignHCenter);
    layout->addStretch();
    return page;
}

} // namespace

TForm1::TForm1(QWidget *parent)
    : QMainWindow(parent)
{
    setObjectName(u"TForm1"_s);
    setWindowTitle(Program::WindowCaption());

    // isShowingTab, showTab and TimerMetrikaTimer use Tab values as indices into m_pages. The
    // addTab calls below therefore fix those indices: courses 0, trainers 1, dictionary 2, tools
    // 3.
    m_pages = new QTabWidget(this);
    m_pages->setObjectName(u"sPageControlMain"_s);
    // The courses' tab shows their cards, or the lesson browser.
    m_coursePages = new QStackedWidget(m_pages);
    m_coursePages->setObjectName(u"sPanel_kursi_holder"_s);
    m_catalogue = new TKursiCatalogue(m_coursePages);
    // The catalogue is page 0 of m_coursePages. eventFilter and TimerMetrikaTimer treat current
    // index 0 as "the course cards are shown" and any other page as the lesson browser.
    m_coursePages->addWidget(m_catalogue);
    // The trainers' tab shows their cards, or the page of the trainer that is open.
    m_trainers = new TTrenirovkiTab(m_pages);
    // Both lambdas read the keyboard and lesson-browser pointers when the signal fires, because
    // those windows are set only after construction.
    connect(m_trainers, &TTrenirovkiTab::keyboardShouldHide, this, [this] {
        if (m_keyboardWindow)
            m_keyboardWindow->hide();
    });
    connect(m_trainers, &TTrenirovkiTab::createTrainerWanted, this, [this] {
        if (m_lessonBrowser)
            m_lessonBrowser->openSpecialPage(LessonNavigation::SpecialPage::CreateTrainer);
    });
    m_pages->addTab(m_coursePages, u"Курсы"_s);
    m_pages->addTab(m_trainers, u"Тренировки"_s);
    m_pages->addTab(dictionaryPage(m_pages), u"Словарь"_s);
    auto *tools = new QTabWidget(m_pages);
    tools->setObjectName(u"sPageControl_instrumenti"_s);
    m_transliterator = new TransliteratorPage(tools);
    tools->addTab(m_transliterator, u"Транслитератор (Бета-тест)"_s);
    m_pages->addTab(tools, u"Инструменты"_s);
    setCentralWidget(m_pages);

    // The button has no layout. placeFeedbackButton positions it by hand whenever the window is
    // shown or resized.
    m_feedback = new QPushButton(u"✉"_s, this);
    m_feedback->setObjectName(u"sSpeedButton_feedback"_s);
    m_feedback->setToolTip(u"Написать письмо автору программы"_s);
    m_feedback->setAccessibleName(m_feedback->toolTip());
    m_feedback->setFixedSize(FeedbackButtonPlace::Size, FeedbackButtonPlace::Size);
    connect(m_feedback, &QPushButton::clicked, this, &TForm1::showFeedbackWindow);

    buildMenu();
    // Roomy where the screen allows it, never larger than the screen.
    const QSize room = screen()->availableGeometry().size() * 0.92;
    resize(std::min(1280, room.width()), std::min(860, room.height()));

    // Starts at construction and ticks every second, but a window only counts while it is visible
    // and active.
    m_metrika = new QTimer(this);
    m_metrika->setObjectName(u"TimerMetrika"_s);
    m_metrika->setInterval(1000);
    connect(m_metrika, &QTimer::timeout, this, &TForm1::TimerMetrikaTimer);
    m_metrika->start();

    // Not started here: enterProgram starts it, so only time after sign-in is counted.
    m_totalTime = new QTimer(this);
    m_totalTime->setObjectName(u"TimerObsheeVremya"_s);
    m_totalTime->setInterval(1000);
    connect(m_totalTime, &QTimer::timeout, this, &TForm1::TimerObsheeVremyaTimer);

    // Ticks until the window has been shown once, then stops for good, so the automatic check runs
    // at most once.
    m_updateCheck = new QTimer(this);
    m_updateCheck->setObjectName(u"TimerProverkaObnovlenia1"_s);
    m_updateCheck->setInterval(999);
    connect(m_updateCheck, &QTimer::timeout, this, &TForm1::TimerProverkaObnovlenia1Timer);
    m_updateCheck->start();

    // Must come after the tabs and menu exist, so that every widget already made gets the filter.
    // Widgets added later are caught through ChildAdded.
    watchWheel(this);
    SetMainWindow(this);
}

TForm1::~TForm1()
{
    // Clears the shared pointer only if it still points here, leaving any other window that
    // registered itself in place.
    if (MainWindow() == this)
        SetMainWindow(nullptr);
}

QStackedWidget *TForm1::coursePageHolder()
{
    return m_coursePages;
}

QStackedWidget *TForm1::trainerPageHolder()
{
    return m_trainers->pageHolder();
}

bool TForm1::isShowingTab(Tab tab) const
{
    // True only when the window is actually in front of the learner with that tab selected; a
    // minimised or inactive window never qualifies.
    return isVisible() && isActiveWindow() && !isMinimized() && m_pages->currentIndex() == tab;
}

void TForm1::showTab(Tab tab)
{
    m_pages->setCurrentIndex(tab);
}

void TForm1::setFeedbackButtonVisible(bool visible)
{
    m_feedback->setVisible(visible);
}

// Watches the wheel over the widget and everything inside it, also what is added later.
void TForm1::watchWheel(QWidget *widget)
{
    // Walks every descendant, not just direct children, because findChildren is recursive.
    widget->installEventFilter(this);
    for (QWidget *child : widget->findChildren<QWidget *>())
        child->installEventFilter(this);
}

// A wheel turned anywhere in the window first gives the focus to the card box of the tab shown.
bool TForm1::eventFilter(QObject *watched, QEvent *event)
{
    // When a watched widget gets a child, that child and everything already inside it are watched
    // too, so pages built later get the wheel handling.
    if (event->type() == QEvent::ChildAdded) {
        if (auto *child = qobject_cast<QWidget *>(static_cast<QChildEvent *>(event)->child()))
            watchWheel(child);
    } else if (event->type() == QEvent::Wheel) {
        // Only the grid of cards takes it: over a lesson or a trainer's page the wheel stays there.
        QWidget *tab = m_pages->currentWidget();
        // On the courses tab the cards are page 0. On the trainers tab, cardsShowing tells whether
        // the card grid rather than a trainer page is up.
        const bool cards = (tab == m_coursePages && m_coursePages->currentIndex() == 0)
            || (tab == m_trainers && m_trainers->cardsShowing());
        if (cards) {
            // Takes the first CardScrollBox found under the tab and only focuses it if it is
            // visible. The event is then passed on rather than consumed, so the wheel still
            // reaches its target.
            if (auto *box = tab->findChild<CardScrollBox *>(); box && box->isVisible())
                box->setFocus(Qt::MouseFocusReason);
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

QAction *TForm1::addItem(QMenu *menu, const QString &name, const QString &caption)
{
    QAction *action = menu->addAction(caption);
    action->setObjectName(name);
    return action;
}

QAction *TForm1::addPage(QMenu *menu, const QString &name, const QString &caption, const QUrl &page)
{
    QAction *action = addItem(menu, name, caption);
    // The URL is captured by value, so each action keeps its own page after the loop variables are
    // gone.
    connect(action, &QAction::triggered, this, [page] { OpenSitePage(page); });
    return action;
}

// Items whose window is not built yet are shown disabled; none pretends to work.
void TForm1::buildMenu()
{
    QMenuBar *bar = menuBar();
    bar->setObjectName(u"MainMenu1"_s);

    QMenu *main = bar->addMenu(u"Меню"_s);
    main->setObjectName(u"N_menu"_s);
    // The empty parentheses stay until enterProgram replaces the caption with the learner's name.
    m_logout = addItem(main, u"N_logout"_s, u"Выйти из профиля ()"_s);
    connect(m_logout, &QAction::triggered, this, &TForm1::logoutClick);
    connect(addItem(main, u"N_exit"_s, u"Выход из программы"_s), &QAction::triggered, this, &QWidget::close);

    QMenu *settings = bar->addMenu(u"Настройки"_s);
    settings->setObjectName(u"N_settings"_s);
    // Each item opens the settings window on its own tab. Nothing happens if the settings window
    // was never set.
    for (const auto &[name, caption, tab] :
         {std::tuple{u"N_settings_user"_s, u"Пользовательские"_s, TfrmUserSettings::UserTab},
          std::tuple{u"N_settings_interface"_s, u"Интерфейс"_s, TfrmUserSettings::InterfaceTab},
          std::tuple{u"N_settings_fonts"_s, u"Шрифты"_s, TfrmUserSettings::FontsTab}}) {
        connect(addItem(settings, name, caption), &QAction::triggered, this, [this, tab] {
            if (m_userSettings)
                m_userSettings->openOnTab(tab);
        });
    }

    QMenu *progress = bar->addMenu(u"Мой прогресс"_s);
    progress->setObjectName(u"N_progress"_s);
    addItem(progress, u"N_achievements"_s, u"Достижения"_s)->setEnabled(false);
    // Enabled once the window is there to open.
    m_totalStat = addItem(progress, u"N_total_stat"_s, u"Общая статистика"_s);
    // Stays disabled until setProgressWindow passes a window.
    m_totalStat->setEnabled(false);
    connect(m_totalStat, &QAction::triggered, this, [this] {
        if (m_progress)
            m_progress->openOn(TfMoyProgress::AllTimeTab);
    });
    m_trainersStat = addItem(progress, u"N_trainers_stat"_s, u"Общая статистика тренажёров"_s);
    m_trainersStat->setEnabled(false);
    connect(m_trainersStat, &QAction::triggered, this, [this] {
        if (m_progress)
            m_progress->openOn(TfMoyProgress::TrainersTab);
    });

    QMenu *help = bar->addMenu(u"Справка"_s);
    help->setObjectName(u"N_help"_s);
    // The favourable time has its page, but the menu does not show it.
    QAction *muhurta = addSpecialPage(help, u"N_muhurta"_s, u"Благоприятное время для начала изучения санскрита (Мухурта)"_s,
                                      LessonNavigation::SpecialPage::FavourableTime);
    // Hidden, not removed, so the action still exists under its object name.
    muhurta->setVisible(false);
    addSpecialPage(help, u"N_keyboard_layout"_s, u"Как установить раскладку деванагари в Windows 7"_s,
                   LessonNavigation::SpecialPage::KeyboardLayout);
    QMenu *books = help->addMenu(u"Печатные книги"_s);
    books->setObjectName(u"N_books"_s);
    QMenu *publisher = books->addMenu(u"Книги издательства «Бхактиведанта Бук Траст»"_s);
    publisher->setObjectName(u"N_books_bbt"_s);
    addPage(publisher, u"N_book_bg"_s, u"Бхагавад-гита как она есть"_s, SiteAddresses::PublisherBookPage(u"bg"_s));
    addPage(publisher, u"N_book_nbs"_s, u"Нарада-бхакти-сутра"_s,
            SiteAddresses::PublisherBookPage(u"narada-bhakti-sutra"_s));
    addPage(publisher, u"N_book_iso"_s, u"Шри Ишопанишад"_s, SiteAddresses::PublisherBookPage(u"sri-ishopanishad"_s));
    QMenu *bhagavatam = publisher->addMenu(u"Шримад-Бхагаватам"_s);
    bhagavatam->setObjectName(u"N_book_sb"_s);
    // For example, {"3.2", "Статус-кво"} gives object name "N_book_sb_3.2", caption "3.2
    // «Статус-кво»" and the page for volume "3.2".
    for (const Volume &volume : bhagavatamVolumes) {
        const QString number = QString::fromLatin1(volume.number);
        addPage(bhagavatam, u"N_book_sb_"_s + number,
                u"%1 «%2»"_s.arg(number, QString::fromUtf8(volume.title)),
                SiteAddresses::BhagavatamVolumePage(number));
    }
    QMenu *series = books->addMenu(u"Книги серии «Bibliotheca Sanscritica»"_s);
    series->setObjectName(u"N_books_bs"_s);
    // Book 1 gives "N_book_bs_1" and "Книга 1 серии «Bibliotheca Sanscritica»", up to book 10.
    for (int book = 1; book <= 10; ++book)
        addPage(series, u"N_book_bs_%1"_s.arg(book), u"Книга %1 серии «Bibliotheca Sanscritica»"_s.arg(book),
                SiteAddresses::BibliothecaSanscriticaPage(book));
    addSpecialPage(help, u"N_reading_guide"_s, u"Руководство по чтению санскрита (Бхактиведанта Бук Траст)"_s,
                   LessonNavigation::SpecialPage::ReadingGuide);
    addPage(help, u"N_catalog"_s, u"Каталог ссылок по санскриту"_s, SiteAddresses::CatalogPage());
    addPage(help, u"N_terms_table"_s, u"Сравнительная таблица различных переводов санскритских терминов"_s,
            SiteAddresses::TermsTablePage());

    QMenu *about = bar->addMenu(u"О программе"_s);
    about->setObjectName(u"N_about"_s);
    connect(addItem(about, u"N_about_program"_s, u"О программе «Самвидра» и новвоведения"_s), &QAction::triggered,
            this, &TForm1::showAbout);
    connect(addItem(about, u"N_dedication"_s, u"Программа посвящается"_s), &QAction::triggered, this,
            &TForm1::showDedication);
    connect(addItem(about, u"N_thanks"_s, u"Благодарности"_s), &QAction::triggered, this, &TForm1::showThanks);
    connect(addItem(about, u"N_contact"_s, u"Связаться с автором"_s), &QAction::triggered, this,
            &TForm1::showFeedbackWindow);
    connect(addItem(about, u"N_donate"_s, u"Пожертвовать"_s), &QAction::triggered, this, [] { RunDonationAction(); });
    // The action emits the signal directly; the check itself is whatever is connected to
    // updateCheckAsked.
    connect(addItem(about, u"N_update"_s, u"Проверить наличие новой версии"_s), &QAction::triggered, this,
            &TForm1::updateCheckAsked);
    addPage(about, u"N_reviews"_s, u"Отзывы"_s, SiteAddresses::ReviewsPage());
    addPage(about, u"N_follow"_s, u"Подписаться"_s, SiteAddresses::FollowPage());
}

QAction *TForm1::addSpecialPage(QMenu *menu, const QString &name, const QString &caption,
                               LessonNavigation::SpecialPage page)
{
    QAction *action = addItem(menu, name, caption);
    connect(action, &QAction::triggered, this, [this, page] {
        if (m_lessonBrowser)
            m_lessonBrowser->openSpecialPage(page);
    });
    return action;
}

void TForm1::setLessonBrowser(TForm9 *browser)
{
    // The catalogue gets the same browser, so opening a course card and the menu's special pages
    // use the same window.
    m_lessonBrowser = browser;
    m_catalogue->setLessonBrowser(browser);
}

void TForm1::setProgressWindow(TfMoyProgress *progress)
{
    m_progress = progress;
    // The pointer-to-bool conversion enables both statistics items for a window and disables them
    // again for null.
    m_totalStat->setEnabled(progress);
    m_trainersStat->setEnabled(progress);
    if (progress)
        connect(progress, &TfMoyProgress::feedbackWanted, this, &TForm1::showFeedbackWindow);
}

void TForm1::setKeyboardWindow(TForm8 *keyboard)
{
    m_keyboardWindow = keyboard;
    m_transliterator->setKeyboard(keyboard);
}

void TForm1::enterProgram()
{
    // A name is shown as it is written: an ampersand, which an imported name may hold, is no
    // shortcut mark here.
    QString name = TDBM::instance()->LogonUserExt.UserName;
    // Doubling the ampersand makes the menu show it literally: a name "A&B" becomes "A&&B" and
    // displays as "A&B".
    m_logout->setText(u"Выйти из профиля: "_s + name.replace(u'&', u"&&"_s));
    // The steps run in order, and the first DatabaseError skips the rest: if Stay::Begin throws,
    // courses, trainers and the Devanagari font are not loaded. After the error message the window
    // still starts its timers and shows.
    try {
        Stay::Begin();
        kursi_init();
        trenajori_init();
        trenajori_settings_load();
        // The learner's Devanagari face, which every Devanagari text of the program takes.
        ProgramStyle::SetDevanagariFamily(DisplaySettings::Current().font);
    } catch (const DatabaseError &error) {
        ShowDatabaseError(u"Не удалось прочитать ваши настройки и время занятий"_s, error);
    }
    m_totalTime->start();
    // The reminder is made on the first sign-in only. startCounting then sets its count back to
    // zero each time.
    if (!m_eyeRest)
        m_eyeRest = std::make_unique<TForm6>(this);
    m_eyeRest->startCounting();
    show();
}

void TForm1::setClosingWindow(TForm10 *window)
{
    m_closingWindow = window;
    // The trainers' page times as the report lists them, trainer 1 first (the list's record 0 is
    // no trainer).
    window->setTrainerTimesSource([] {
        QList<TrainerTimes> times;
        const QList<TTrenajor> &trainers = Trenajori();
        for (qsizetype i = 1; i < trainers.size(); ++i)
            times.append({trainers[i].time_duration, trainers[i].about_time_duration,
                          trainers[i].settings_time_duration, trainers[i].stats_time_duration});
        return times;
    });
    // Counter indices are one below the f-numbers in the comments: index 16 is f17. The same holds
    // for 11 to 14 below and for 6 to 10 in TimerMetrikaTimer.
    countWhileActive(window, 16); // f17
}

// Each small window is made when the learner first opens it, and its seconds count from then.
void TForm1::showAbout()
{
    // Made once and then reused, so its usage counter is registered only once.
    if (!m_about) {
        m_about = std::make_unique<TForm4>();
        countWhileActive(m_about.get(), 11); // f12
    }
    m_about->show();
    m_about->raise();
    m_about->activateWindow();
}

void TForm1::showDedication()
{
    if (!m_dedication) {
        // Passes this window so that closing the dedication brings the main window forward.
        m_dedication = std::make_unique<TForm3>(this);
        countWhileActive(m_dedication.get(), 12); // f13
    }
    m_dedication->open();
}

void TForm1::showThanks()
{
    if (!m_thanks) {
        m_thanks = std::make_unique<TForm7>();
        countWhileActive(m_thanks.get(), 13); // f14
    }
    m_thanks->open(SignedInUserName);
}

void TForm1::showFeedbackWindow()
{
    if (!m_feedbackWindow) {
        m_feedbackWindow = std::make_unique<TForm5>();
        countWhileActive(m_feedbackWindow.get(), 14); // f15
    }
    m_feedbackWindow->openWithOther();
}

void TForm1::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    // m_shownOnce is what lets TimerProverkaObnovlenia1Timer go ahead.
    m_shownOnce = true;
    placeFeedbackButton();
}

void TForm1::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    placeFeedbackButton();
}

void TForm1::placeFeedbackButton()
{
    // Places the button so that its centre, not its corner, sits CentreFromRight from the right
    // edge and CentreFromBottom from the bottom. raise keeps it above the tab widget underneath.
    m_feedback->move(width() - FeedbackButtonPlace::CentreFromRight - m_feedback->width() / 2,
                     height() - FeedbackButtonPlace::CentreFromBottom - m_feedback->height() / 2);
    m_feedback->raise();
}

void TForm1::countWhileActive(QWidget *window, int counter)
{
    // Registrations only accumulate. Each tick of m_metrika checks every entry again.
    m_countedWindows.append({window, counter});
}

void TForm1::TimerMetrikaTimer()
{
    // A registered window adds one to its counter for each second it is both visible and the
    // active window.
    for (const auto &[window, counter] : std::as_const(m_countedWindows)) {
        if (window && window->isVisible() && window->isActiveWindow())
            ++UsageCounters[counter];
    }
    // "Мой прогресс" counts f01 to f06 by the page it shows while it is the active window.
    if (m_progress) {
        // The progress window reports which counters its current page should add to this second.
        for (int counter : m_progress->usageCountersNow())
            ++UsageCounters[counter];
    }
    // Counters f07 to f11 count the main window's tabs while it is active and not minimised.
    if (!isVisible() || !isActiveWindow() || isMinimized())
        return;
    // Only the courses, trainers, dictionary and tools tabs add here; any other index adds
    // nothing.
    switch (m_pages->currentIndex()) {
    case CoursesTab:
        if (m_coursePages->currentIndex() == 0)
            ++UsageCounters[7]; // f08: the course cards
        else
            ++UsageCounters[6]; // f07: the lesson browser
        break;
    case TrainingTab:
        // While a trainer's own page is open, this tab adds to no counter here.
        if (m_trainers->cardsShowing())
            ++UsageCounters[8]; // f09: the grid of trainer cards
        break;
    case DictionaryTab:
        ++UsageCounters[9]; // f10
        break;
    case ToolsTab:
        ++UsageCounters[10]; // f11
        break;
    }
}

void TForm1::TimerObsheeVremyaTimer()
{
    // One per second from sign-in, whether or not the window is active; Stay::StoreTotalTime saves
    // it on close.
    ++TotalTimeCounter;
}

void TForm1::TimerProverkaObnovlenia1Timer()
{
    // The first tick after the window is shown stops the timer. If there is no internet at that
    // moment, no check is asked for and none is retried.
    if (!m_shownOnce)
        return;
    m_updateCheck->stop();
    // The update check itself comes with the updater; without the site it ends silently.
    if (HasInternet())
        emit updateCheckWanted();
}

void TForm1::logoutClick()
{
    try {
        // A failure to save is shown to the learner, but logout still goes on.
        Stay::StoreLeavingTime();
    } catch (const DatabaseError &error) {
        ShowDatabaseError(u"Не удалось сохранить время выхода из профиля"_s, error);
    }
    // Called with zeros before the restart, so the restarted program does not sign in on its own.
    TUserRec::UpdateAutoEnter(0, 0);
    RestartProgram();
}

void TForm1::closeEvent(QCloseEvent *event)
{
    try {
        Stay::StoreTotalTime();
    } catch (const DatabaseError &error) {
        ShowDatabaseError(u"Не удалось сохранить время ваших занятий"_s, error);
    }
    // The close is refused and the window only hides. Since main turns off quitting when the last
    // window closes, ending the program is left to the closing window shown here.
    event->ignore();
    hide();
    if (m_keyboardWindow)
        m_keyboardWindow->hide();
    if (m_closingWindow)
        m_closingWindow->show();
}
