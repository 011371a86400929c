#include "trainers/framework/view/trenirovki_tab.h"

#include "shell/view/card_scroll_box.h"
#include "shell/view/category_filter_button.h"
#include "shell/view/late_children.h"
#include "store/database_error.h"
#include "trainers/framework/levels.h"
#include "trainers/framework/trainer_catalogue.h"
#include "trainers/framework/trainer_list.h"
#include "trainers/framework/view/about_t.h"
#include "trainers/framework/view/trainer_pages.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollArea>
#include <QStackedLayout>
#include <QStackedWidget>
#include <QSvgWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using PageKind = TTrenirovkiTab::PageKind;

namespace {

constexpr int cardWidth = 270;

const QString notYet = u"Эта страница тренажёра появится в следующих версиях программы"_s;

QString kindName(PageKind kind)
{
    switch (kind) {
    case PageKind::About: return u"info"_s;
    case PageKind::Game: return u"start"_s;
    case PageKind::Settings: return u"settings"_s;
    case PageKind::Statistics: return u"stats"_s;
    }
    return {};
}

QPushButton *smallButton(const QString &name, const QString &icon, const QString &hint, QWidget *parent)
{
    auto *button = new QPushButton(parent);
    button->setObjectName(name);
    button->setIcon(QIcon(icon));
    button->setIconSize(QSize(22, 22));
    button->setToolTip(hint);
    button->setAccessibleName(hint);
    button->setProperty("small", true);
    return button;
}

// A bar with its caption drawn over it, as the cards show their levels.
QWidget *levelBar(int trainer, bool active, QWidget *parent)
{
    auto *stack = new QWidget(parent);
    auto *layers = new QStackedLayout(stack);
    layers->setStackingMode(QStackedLayout::StackAll);
    auto *bar = new QProgressBar(stack);
    bar->setTextVisible(false);
    bar->setAccessibleName(u"Уровень"_s);
    auto *caption = new QLabel(stack);
    caption->setAlignment(Qt::AlignCenter);
    caption->setAttribute(Qt::WA_TransparentForMouseEvents);
    caption->setProperty("barCaption", true);
    if (active) {
        bar->setObjectName(u"sGauge_t%1"_s.arg(trainer));
        caption->setObjectName(u"sLabel_t%1_rang"_s.arg(trainer));
    } else {
        // A passive trainer keeps no experience: its bar is full for good.
        bar->setObjectName(u"sGauge_t%1_passive"_s.arg(trainer));
        bar->setRange(0, 1);
        bar->setValue(1);
        caption->setText(u"∞"_s);
    }
    layers->addWidget(caption);
    layers->addWidget(bar);
    stack->setFixedHeight(26);
    return stack;
}

} // namespace

TTrenirovkiTab::TTrenirovkiTab(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(u"sTabSheetTrenirovki"_s);

    // The page panel: the holder of the pages, centred and as wide as the page it shows.
    m_pagePanel = new QWidget(this);
    m_pagePanel->setObjectName(u"sPanel_Games_Info_Settings_Stats"_s);
    m_pageScroll = new QScrollArea(m_pagePanel);
    m_pageScroll->setFrameShape(QFrame::NoFrame);
    m_pageScroll->setWidgetResizable(true);
    auto *centre = new QWidget;
    m_holder = new QStackedWidget(centre);
    m_holder->setObjectName(u"sPanel_resize"_s);
    auto *centring = new QHBoxLayout(centre);
    centring->setContentsMargins(0, 0, 0, 0);
    centring->addStretch();
    centring->addWidget(m_holder);
    centring->addStretch();
    m_pageScroll->setWidget(centre);
    // The page stands on the tab's own paper, from edge to edge.
    m_pageScroll->viewport()->setAutoFillBackground(false);
    centre->setAutoFillBackground(false);
    auto *panelLayout = new QVBoxLayout(m_pagePanel);
    panelLayout->setContentsMargins(0, 44, 0, 0);
    panelLayout->addWidget(m_pageScroll);
    m_pagePanel->hide();

    m_back = new QPushButton(u"Тренажёры"_s, this);
    m_back->setObjectName(u"sBitBtn_t_back"_s);
    m_back->setToolTip(u"Вернуться к списку тренажёров"_s);
    m_back->hide();
    connect(m_back, &QPushButton::clicked, this, &TTrenirovkiTab::sBitBtn_t_backClick);

    // The mirror strip: the active trainer's card buttons, at hand on its pages.
    m_mirrors = new QWidget(this);
    m_mirrors->setObjectName(u"sPanel_t_4_buttons"_s);
    m_mirrorInfo = smallButton(u"sBitBtn_t_all_info"_s, u":/pictures/button_info.svg"_s, u"О тренажёре"_s, m_mirrors);
    m_mirrorSettings = smallButton(u"sBitBtn_t_all_settings"_s, u":/pictures/button_settings.svg"_s,
                                   u"Настройки тренажёра"_s, m_mirrors);
    m_mirrorStats = smallButton(u"sBitBtn_t_all_stats"_s, u":/pictures/button_stats.svg"_s,
                                u"Статистика по тренажёру"_s, m_mirrors);
    m_mirrorStart = new QPushButton(u"Начать"_s, m_mirrors);
    m_mirrorStart->setObjectName(u"sBitBtn_t_all_start"_s);
    m_mirrorStart->setProperty("small", true);
    auto *strip = new QHBoxLayout(m_mirrors);
    strip->setContentsMargins(0, 0, 0, 0);
    strip->setSpacing(4);
    strip->addWidget(m_mirrorStart);
    strip->addWidget(m_mirrorInfo);
    strip->addWidget(m_mirrorSettings);
    strip->addWidget(m_mirrorStats);
    m_mirrors->hide();
    m_mirrorSave = new QPushButton(u"Сохранить"_s, this);
    m_mirrorSave->setObjectName(u"sBitBtn_t_settings_save_and_back_zerkalo"_s);
    m_mirrorSave->hide();
    connect(m_mirrorInfo, &QPushButton::clicked, this, &TTrenirovkiTab::sBitBtn_t_all_infoClick);
    connect(m_mirrorSettings, &QPushButton::clicked, this, &TTrenirovkiTab::sBitBtn_t_all_settingsClick);
    connect(m_mirrorStats, &QPushButton::clicked, this, &TTrenirovkiTab::sBitBtn_t_all_statsClick);
    connect(m_mirrorStart, &QPushButton::clicked, this, &TTrenirovkiTab::sBitBtn_t_all_startClick);
    connect(m_mirrorSave, &QPushButton::clicked, this, &TTrenirovkiTab::sBitBtn_t_settings_save_and_back_zerkaloClick);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_pagePanel);
}

// The cards and their pictures are made when the tab is first shown, after sign-in: the program's
// start-up does not wait for them.
void TTrenirovkiTab::ensureBuilt()
{
    if (m_cards)
        return;
    m_cards = new CardScrollBox(u"sScrollBox_trenajori"_s, u"sPanel_trenajori"_s, this);
    static_cast<QVBoxLayout *>(layout())->insertWidget(0, m_cards);
    for (const TrainerCatalogue::Trainer &trainer : TrainerCatalogue::Trainers())
        m_trainerCards.insert(trainer.number, trainerCard(trainer.number, m_cards->cards()));
    authorsCard(m_cards->cards());
    m_filter = new CategoryFilterButton(u"sBitBtn_trenajori_sort"_s, u"PopupMenu_trenajori_sort"_s,
                                        u"popup_trenajori_sort_"_s, this);
    connect(m_filter, &CategoryFilterButton::filtered, this, &TTrenirovkiTab::applyFilter);
    applyFilter(m_filter->ticked());
}

QWidget *TTrenirovkiTab::trainerCard(int trainer, QWidget *parent)
{
    const TrainerCatalogue::Trainer &info = TrainerCatalogue::Of(trainer);
    auto *card = new QWidget(parent);
    card->setObjectName(u"sPanel_t%1_card"_s.arg(trainer));
    card->setProperty("card", true);
    card->setAttribute(Qt::WA_StyledBackground);
    card->setFixedWidth(cardWidth);
    auto *picture = new QSvgWidget(u":/pictures/trainer_%1.svg"_s.arg(trainer), card);
    picture->setFixedSize(200, 140);
    auto *caption = new QLabel(info.cardCaption, card);
    caption->setProperty("cardCaption", true);
    caption->setWordWrap(true);
    caption->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    caption->setMinimumHeight(66); // three lines, so that the cards stand level
    auto *start = new QPushButton(u"Начать"_s, card);
    start->setObjectName(u"sBitBtn_t%1_start"_s.arg(trainer));
    // Narrow padding, so that "Продолжить" fits beside the three small buttons of a card.
    start->setProperty("cardStart", true);
    auto *info_ = smallButton(u"sBitBtn_t%1_info"_s.arg(trainer), u":/pictures/button_info.svg"_s,
                              u"О тренажёре"_s, card);
    auto *settings = smallButton(u"sBitBtn_t%1_settings"_s.arg(trainer), u":/pictures/button_settings.svg"_s,
                                 u"Настройки тренажёра"_s, card);
    auto *stats = smallButton(u"sBitBtn_t%1_stats"_s.arg(trainer), u":/pictures/button_stats.svg"_s,
                              u"Статистика по тренажёру"_s, card);
    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(4);
    buttons->addWidget(start, 1);
    buttons->addWidget(info_);
    buttons->addWidget(settings);
    buttons->addWidget(stats);
    auto *column = new QVBoxLayout(card);
    column->setContentsMargins(14, 14, 14, 14);
    column->addWidget(picture, 0, Qt::AlignHCenter);
    column->addWidget(caption);
    column->addStretch();
    column->addWidget(levelBar(trainer, info.active, card));
    column->addLayout(buttons);

    connect(info_, &QPushButton::clicked, this, [this, trainer] { openPage(trainer, PageKind::About); });
    connect(start, &QPushButton::clicked, this, [this, trainer] { openPage(trainer, PageKind::Game); });
    connect(settings, &QPushButton::clicked, this, [this, trainer] { openPage(trainer, PageKind::Settings); });
    connect(stats, &QPushButton::clicked, this, [this, trainer] { openPage(trainer, PageKind::Statistics); });
    return card;
}

QWidget *TTrenirovkiTab::authorsCard(QWidget *parent)
{
    auto *card = new QWidget(parent);
    card->setObjectName(u"sPanel_t_authors_card"_s);
    card->setProperty("card", true);
    card->setAttribute(Qt::WA_StyledBackground);
    card->setFixedWidth(cardWidth);
    auto *picture = new QSvgWidget(u":/pictures/trainer_authors.svg"_s, card);
    picture->setFixedSize(200, 140);
    auto *caption = new QLabel(u"«Самвидра» \nдля авторов тренажёров"_s, card);
    caption->setProperty("cardCaption", true);
    caption->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    caption->setMinimumHeight(66);
    auto *bar = new QProgressBar(card);
    bar->setObjectName(u"sGauge_t_authors"_s);
    bar->setAccessibleName(u"Тренажёров в программе"_s);
    bar->setAlignment(Qt::AlignCenter);
    bar->setRange(0, TrainerCatalogue::AuthorsCardMaximum);
    bar->setValue(TrainerCount());
    bar->setFormat(TrainerCatalogue::AuthorsCardText(TrainerCount()));
    auto *create = new QPushButton(u"Создать тренажёр"_s, card);
    create->setObjectName(u"sBitBtn_add_t"_s);
    connect(create, &QPushButton::clicked, this, &TTrenirovkiTab::createTrainerWanted);
    auto *column = new QVBoxLayout(card);
    column->setContentsMargins(14, 14, 14, 14);
    column->addWidget(picture, 0, Qt::AlignHCenter);
    column->addWidget(caption);
    column->addStretch();
    column->addWidget(bar);
    column->addWidget(create);
    return card;
}

bool TTrenirovkiTab::cardsShowing() const
{
    return m_cards && !m_cards->isHidden();
}

QPushButton *TTrenirovkiTab::cardButton(int trainer, PageKind kind) const
{
    // Only among the cards: a game page may name its own buttons the same way.
    return m_cards ? m_cards->findChild<QPushButton *>(u"sBitBtn_t%1_%2"_s.arg(trainer).arg(kindName(kind))) : nullptr;
}

void TTrenirovkiTab::all_t_button_and_progressbar_load()
{
    if (!m_cards)
        return;
    for (const TrainerCatalogue::Trainer &info : TrainerCatalogue::Trainers()) {
        const int n = info.number;
        const int experience = n < Trenajori().size() ? Trenajori()[n].kol_vo_proidennih_etapov : 0;
        QPushButton *start = cardButton(n, PageKind::Game);
        start->setText(Levels::StartCaption(info.active, experience));
        // The pages each trainer has yet; the others wait for their version of the program.
        start->setEnabled(TrainerPages::HasGamePage(n));
        start->setToolTip(start->isEnabled() ? QString() : notYet);
        QPushButton *settings = cardButton(n, PageKind::Settings);
        settings->setEnabled(info.hasSettingsPage && TrainerPages::HasSettingsPage(n));
        settings->setToolTip(info.hasSettingsPage && !settings->isEnabled() ? notYet : u"Настройки тренажёра"_s);
        // A trainer's answers come from its game page: its statistics open once it has one.
        QPushButton *stats = cardButton(n, PageKind::Statistics);
        stats->setEnabled(info.hasStatisticsPage && TrainerPages::HasStatisticsPage() && TrainerPages::HasGamePage(n));
        stats->setToolTip(info.hasStatisticsPage && !stats->isEnabled() ? notYet : u"Статистика по тренажёру"_s);
        if (!info.active)
            continue;
        const Levels::Bar shown = Levels::CardBar(experience);
        auto *bar = findChild<QProgressBar *>(u"sGauge_t%1"_s.arg(n));
        bar->setRange(shown.minimum, shown.maximum);
        bar->setValue(shown.value);
        findChild<QLabel *>(u"sLabel_t%1_rang"_s.arg(n))->setText(shown.caption);
    }
}

void TTrenirovkiTab::applyFilter(const QSet<LearningCategory> &ticked)
{
    const QList<int> visible = TrainerCatalogue::VisibleTrainers(ticked);
    QList<QWidget *> shown;
    for (const TrainerCatalogue::Trainer &info : TrainerCatalogue::Trainers()) {
        QWidget *card = m_trainerCards.value(info.number);
        card->setVisible(visible.contains(info.number));
        if (visible.contains(info.number))
            shown.append(card);
    }
    shown.append(m_cards->cards()->findChild<QWidget *>(u"sPanel_t_authors_card"_s));
    m_cards->arrange(shown, cardWidth);
}

QWidget *TTrenirovkiTab::page(int trainer, PageKind kind)
{
    // One statistics page serves every trainer.
    const QPair<int, int> key(kind == PageKind::Statistics ? 0 : trainer, int(kind));
    if (QWidget *made = m_pages.value(key))
        return made;
    QWidget *made = nullptr;
    switch (kind) {
    case PageKind::About: made = new TAboutT(trainer, m_holder); break;
    case PageKind::Game: made = TrainerPages::MakeGamePage(trainer, m_holder); break;
    case PageKind::Settings: made = TrainerPages::MakeSettingsPage(trainer, m_holder); break;
    case PageKind::Statistics: made = TrainerPages::MakeStatisticsPage(m_holder); break;
    }
    if (made) {
        m_holder->addWidget(made);
        m_pages.insert(key, made);
    }
    return made;
}

void TTrenirovkiTab::three_buttons_in_trenajors()
{
    const int n = ActiveTrainerNumber();
    for (const auto &[mirror, kind] : {std::pair{m_mirrorInfo, PageKind::About},
                                       std::pair{m_mirrorSettings, PageKind::Settings},
                                       std::pair{m_mirrorStats, PageKind::Statistics}}) {
        QPushButton *card = cardButton(n, kind);
        mirror->setEnabled(card && card->isEnabled());
    }
    m_mirrorStart->setEnabled(cardButton(n, PageKind::Game) && cardButton(n, PageKind::Game)->isEnabled());
    m_mirrors->show();
    placeOverlays();
}

void TTrenirovkiTab::openPage(int trainer, PageKind kind)
{
    QWidget *shown = page(trainer, kind);
    if (!shown)
        return;
    m_cards->hide();
    m_back->show();
    m_pagePanel->show();
    if (kind == PageKind::Settings)
        m_mirrorSave->show();
    // The holder takes the page's width and stands in the middle of the tab.
    m_holder->setFixedWidth(std::max({shown->minimumWidth(), shown->sizeHint().width(), 400}));
    SetActiveTrainerNumber(trainer);
    three_buttons_in_trenajors();
    auto *hooks = dynamic_cast<TrainerPageHooks *>(shown);
    switch (kind) {
    case PageKind::About:
        m_holder->setCurrentWidget(shown);
        m_mirrorInfo->setEnabled(false);
        break;
    case PageKind::Settings:
        m_mirrorSettings->setEnabled(false);
        if (hooks)
            hooks->readValues();
        m_mirrorSave->setEnabled(false);
        m_holder->setCurrentWidget(shown);
        break;
    case PageKind::Statistics:
        m_holder->setCurrentWidget(shown);
        m_mirrorStats->setEnabled(false);
        if (hooks)
            hooks->showTrainer(trainer);
        break;
    case PageKind::Game:
        m_holder->setCurrentWidget(shown);
        m_mirrorStart->hide();
        if (hooks)
            hooks->startSteps();
        break;
    }
    placeOverlays();
}

void TTrenirovkiTab::sBitBtn_t_backClick()
{
    if (m_cards)
        m_cards->show();
    m_back->hide();
    m_pagePanel->hide();
    emit keyboardShouldHide();
    for (QWidget *made : std::as_const(m_pages)) {
        if (auto *hooks = dynamic_cast<TrainerPageHooks *>(made))
            hooks->leave();
    }
    m_mirrorSave->hide();
    m_mirrorStart->show();
    m_mirrors->hide();
    try {
        all_kol_vo_proidennih_etapov_load();
    } catch (const DatabaseError &error) {
        ShowDatabaseError(u"Не удалось прочитать ваш опыт в тренажёрах"_s, error);
    }
    all_t_button_and_progressbar_load();
}

void TTrenirovkiTab::sBitBtn_t_all_infoClick()
{
    m_mirrorStart->show();
    sBitBtn_t_backClick();
    if (QPushButton *button = cardButton(ActiveTrainerNumber(), PageKind::About))
        button->click();
}

void TTrenirovkiTab::sBitBtn_t_all_settingsClick()
{
    m_mirrorStart->show();
    sBitBtn_t_backClick();
    if (QPushButton *button = cardButton(ActiveTrainerNumber(), PageKind::Settings))
        button->click();
}

void TTrenirovkiTab::sBitBtn_t_all_statsClick()
{
    m_mirrorStart->show();
    sBitBtn_t_backClick();
    if (QPushButton *button = cardButton(ActiveTrainerNumber(), PageKind::Statistics))
        button->click();
}

void TTrenirovkiTab::sBitBtn_t_all_startClick()
{
    m_mirrorStart->hide();
    sBitBtn_t_backClick();
    if (QPushButton *button = cardButton(ActiveTrainerNumber(), PageKind::Game))
        button->click();
}

void TTrenirovkiTab::sBitBtn_t_settings_save_and_back_zerkaloClick()
{
    for (int trainer : {1, 2}) {
        QWidget *settings = m_pages.value({trainer, int(PageKind::Settings)});
        if (settings && settings->isVisible()) {
            if (auto *hooks = dynamic_cast<TrainerPageHooks *>(settings))
                hooks->saveAndBack();
        }
    }
    m_mirrorStart->show();
    m_mirrors->hide();
}

void TTrenirovkiTab::enableSaveMirror(bool enabled)
{
    m_mirrorSave->setEnabled(enabled);
}

void TTrenirovkiTab::placeOverlays()
{
    // The filter sorts the cards: it stands at the top right while they show. A page has the
    // strip of mirror buttons there instead.
    if (m_filter) {
        m_filter->setVisible(cardsShowing());
        m_filter->adjustSize();
        m_filter->move(width() - 60, 6);
        m_filter->raise();
    }
    m_back->adjustSize();
    m_back->move(10, 6);
    m_back->raise();
    m_mirrors->adjustSize();
    m_mirrors->move(width() - 12 - m_mirrors->width(), 6);
    m_mirrors->raise();
    m_mirrorSave->adjustSize();
    m_mirrorSave->move(m_mirrors->x() - m_mirrorSave->width() - 8, 6);
    m_mirrorSave->raise();
}

void TTrenirovkiTab::showEvent(QShowEvent *event)
{
    if (!m_cards) {
        ensureBuilt();
        ShowChildrenMadeLate(this);
        m_pagePanel->hide();
        m_back->hide();
        m_mirrors->hide();
        m_mirrorSave->hide();
    }
    QWidget::showEvent(event);
    try {
        all_kol_vo_proidennih_etapov_load();
    } catch (const DatabaseError &error) {
        ShowDatabaseError(u"Не удалось прочитать ваш опыт в тренажёрах"_s, error);
    }
    all_t_button_and_progressbar_load();
    placeOverlays();
}

void TTrenirovkiTab::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    emit keyboardShouldHide();
}

void TTrenirovkiTab::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    placeOverlays();
}
