#include "trainers/games/view/word_game_page.h"

#include "script/keyboard_layout.h"
#include "script/view/keyboard_window.h"
#include "shell/view/program_style.h"
#include "shell/view/speech_cloud.h"
#include "store/database_error.h"
#include "store/record_access.h"
#include "trainers/framework/trainer_list.h"
#include "trainers/games/practice_words.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSvgWidget>
#include <QTextEdit>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int guideColumnWidth = 250;
constexpr int buttonWidth = 170;
constexpr int wideButtonWidth = 210;

// A guide character with the cloud they speak in, above them; the cloud keeps its room while it
// is hidden, so that nothing moves when a guide speaks.
QWidget *guide(SpeechCloud *cloud, QSvgWidget *picture, QWidget *parent)
{
    auto *column = new QWidget(parent);
    column->setFixedWidth(guideColumnWidth);
    QSizePolicy keepRoom = cloud->sizePolicy();
    keepRoom.setRetainSizeWhenHidden(true);
    cloud->setSizePolicy(keepRoom);
    cloud->setFixedWidth(guideColumnWidth - 10);
    cloud->setMinimumHeight(150);
    picture->setFixedSize(168, 210);
    auto *layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    layout->addWidget(cloud, 0, Qt::AlignHCenter | Qt::AlignBottom);
    layout->addWidget(picture, 0, Qt::AlignHCenter);
    return column;
}

} // namespace

WordGamePage::WordGamePage(int trainer, std::function<TForm8 *()> keyboard, QWidget *parent)
    : TBaseTrenajori(trainer, parent), m_keyboard(std::move(keyboard))
{
    setFixedWidth(960);

    m_title = new QLabel(this);
    m_title->setObjectName(u"sLabel_title"_s);
    m_title->setProperty("heading", true);
    m_title->setAlignment(Qt::AlignCenter);

    m_samvidraCloud = makeCloud(u"sLabel_oblako_samvidra"_s, u"sImage_oblako_samvidra"_s, SpeechCloud::TailDown);
    m_orisanCloud = makeCloud(u"sLabel_oblako_orisani"_s, u"sImage_oblako_orisani"_s, SpeechCloud::TailDown);
    m_samvidra = new QSvgWidget(u":/pictures/samvidra.svg"_s, this);
    m_samvidra->setObjectName(u"sImage_samvidra"_s);
    m_orisan = new QSvgWidget(u":/pictures/orisan.svg"_s, this);
    m_orisan->setObjectName(u"sImage_orisana"_s);

    // The task, on a card of its own.
    auto *card = new QWidget(this);
    card->setObjectName(u"sPanel_tablo"_s);
    card->setProperty("card", true);
    card->setAttribute(Qt::WA_StyledBackground);
    m_tablo = new QLabel(card);
    m_tablo->setObjectName(u"sLabel_tablo"_s);
    m_tablo->setProperty("task", true);
    m_tablo->setAlignment(Qt::AlignCenter);
    m_tablo->setTextFormat(Qt::PlainText);
    m_tablo->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_tablo->setMinimumHeight(120);
    auto *cardLayout = new QVBoxLayout(card);
    cardLayout->setContentsMargins(16, 8, 16, 8);
    cardLayout->addWidget(m_tablo);

    m_answerCaption = new QLabel(this);
    m_answerCaption->setObjectName(u"sLabel_vvod_slova"_s);
    m_answer = new QLineEdit(this);
    m_answer->setObjectName(u"sEdit_vvod_slova"_s);
    m_answer->setProperty("answer", true);
    m_answerCaption->setBuddy(m_answer);
    m_answer->installEventFilter(this);
    m_keyboardButton = new QPushButton(u"⌨"_s, this);
    m_keyboardButton->setObjectName(u"sBitBtn_keyboard"_s);
    m_keyboardButton->setToolTip(u"Виртуальная клавиатура"_s);
    m_keyboardButton->setAccessibleName(m_keyboardButton->toolTip());
    m_keyboardButton->setProperty("keyboardButton", true);
    m_keyboardButton->hide();
    connect(m_keyboardButton, &QPushButton::clicked, this, &WordGamePage::sBitBtn_keyboardClick);
    m_answerRow = new QHBoxLayout;
    m_answerRow->setSpacing(6);
    m_answerRow->addWidget(m_answer, 1);
    m_answerRow->addWidget(m_keyboardButton);

    m_check = new QPushButton(u"Проверить"_s, this);
    m_check->setObjectName(u"sBitBtn_proverit"_s);
    m_next = new QPushButton(u"Следующее слово"_s, this);
    m_next->setObjectName(u"sBitBtn_next_slovo"_s);
    m_next->hide();
    setWideButtons(false);
    connect(m_check, &QPushButton::clicked, this, &WordGamePage::sBitBtn_proveritClick);
    connect(m_next, &QPushButton::clicked, this, &WordGamePage::sBitBtn_next_slovoClick);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_check);
    buttons->addWidget(m_next);
    buttons->addStretch();

    auto *middle = new QVBoxLayout;
    middle->setSpacing(8);
    middle->addStretch();
    middle->addWidget(card);
    middle->addSpacing(10);
    middle->addWidget(m_answerCaption);
    middle->addLayout(m_answerRow);
    middle->addSpacing(6);
    middle->addLayout(buttons);
    middle->addStretch();

    auto *stage = new QHBoxLayout;
    stage->setSpacing(16);
    stage->addWidget(guide(m_samvidraCloud, m_samvidra, this));
    stage->addLayout(middle, 1);
    stage->addWidget(guide(m_orisanCloud, m_orisan, this));

    QWidget *bar = makeExperienceBar();
    bar->setFixedWidth(440);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 12, 16, 16);
    layout->setSpacing(10);
    layout->addWidget(m_title);
    layout->addLayout(stage);
    layout->addSpacing(6);
    layout->addWidget(bar, 0, Qt::AlignHCenter);
    layout->addStretch();
}

const TTrenajor &WordGamePage::settings() const
{
    static const TTrenajor none;
    return trainer() < Trenajori().size() ? Trenajori()[trainer()] : none;
}

void WordGamePage::setWideButtons(bool wide)
{
    for (QPushButton *button : {m_check, m_next})
        button->setMinimumWidth(wide ? wideButtonWidth : buttonWidth);
}

QString WordGamePage::nextWord() const
{
    const TTrenajor &trainer = settings();
    QHash<QChar, int> errors;
    if (trainer.settings_chashe_oshibki) {
        try {
            errors = PracticeWords::RecentErrors(trainer.id);
        } catch (const DatabaseError &error) {
            // The word is made all the same, of the letters alike.
            ShowDatabaseError(u"Не удалось прочитать, в каких буквах вы ошибались"_s, error);
        }
    }
    return PracticeWords::NextWord(trainer, errors);
}

void WordGamePage::clearTask()
{
    pers_orisana_right(QString(), false, 0);
    pers_samvidra(QString(), false, 0);
    m_answer->clear();
}

void WordGamePage::showAsking()
{
    m_next->hide();
    m_check->show();
    m_answer->setReadOnly(false);
    // Only while the learner looks at the trainers' tab: the page shows just then.
    if (isVisible())
        m_answer->setFocus(Qt::OtherFocusReason);
}

void WordGamePage::showAnswered()
{
    m_check->hide();
    m_next->show();
    m_answer->setReadOnly(true);
}

void WordGamePage::recordAnswer(const TArrValues &record)
{
    try {
        TrainersStat->Stat(trainer(), record);
    } catch (const DatabaseError &error) {
        ShowDatabaseError(u"Не удалось сохранить ваш ответ, и опыт за него не прибавлен"_s, error);
        return;
    }
    addExperience();
    proc_t_progressbar2();
}

void WordGamePage::startSteps()
{
    sBitBtn_next_slovoClick();
    proc_t_progressbar(trainer());
    m_samvidra->setToolTip(u"Самвидра"_s);
    m_orisan->setToolTip(u"Шрила Орисан"_s);
    applyLook();
    // The keyboard types into the field the learner is in.
    QWidget *focused = QApplication::focusWidget();
    const bool field = qobject_cast<QLineEdit *>(focused) || qobject_cast<QPlainTextEdit *>(focused)
        || qobject_cast<QTextEdit *>(focused);
    if (field && keyboard())
        keyboard()->setTarget(focused);
}

void WordGamePage::sBitBtn_keyboardClick()
{
    TForm8 *window = keyboard();
    if (!window)
        return;
    window->hide();
    if (const std::optional<int> page = keyboardPage())
        window->showPage(TForm8::Page(*page));
    auto *bar = findChild<QProgressBar *>(u"sGauge_progress"_s);
    const QPoint below = bar->mapToGlobal(QPoint(0, bar->height()));
    window->move(below.x() - 3, below.y() + 5);
    window->show();
    window->setTarget(m_answer);
    // The learner goes on typing, and holding Shift or the right Alt, in the answer.
    m_answer->setFocus(Qt::OtherFocusReason);
}

bool WordGamePage::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_answer)
        return TBaseTrenajori::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::ShortcutOverride:
        // The right Alt is the keyboard's: taken here, it never reaches the menu bar, which would
        // take the focus from the answer on its release.
        if (m_followHeldKeys) {
            auto *key = static_cast<QKeyEvent *>(event);
            if (SanskritKeyboard::IsRightAlt(key->key(), key->nativeVirtualKey(), key->nativeScanCode())) {
                event->accept();
                return true;
            }
        }
        break;
    case QEvent::KeyPress:
        if (heldKey(static_cast<QKeyEvent *>(event), true))
            return true;
        return sEdit_vvod_slovaKeyPress(static_cast<QKeyEvent *>(event));
    case QEvent::KeyRelease:
        return heldKey(static_cast<QKeyEvent *>(event), false);
    default:
        break;
    }
    return TBaseTrenajori::eventFilter(watched, event);
}

// Trainer 2: Shift and the right Alt held in the answer box show the keyboard's layers. Returns
// whether the key is the right Alt, which the box keeps for itself.
bool WordGamePage::heldKey(QKeyEvent *event, bool down)
{
    if (!m_followHeldKeys)
        return false;
    const bool shift = event->key() == Qt::Key_Shift;
    const bool rightAlt = SanskritKeyboard::IsRightAlt(event->key(), event->nativeVirtualKey(), event->nativeScanCode());
    if (!shift && !rightAlt)
        return false;
    if (TForm8 *window = keyboard()) {
        SanskritKeyboard::Modifiers modifiers = window->modifiers();
        (shift ? modifiers.shift : modifiers.rightAlt) = down;
        window->setModifiers(modifiers);
    }
    return rightAlt;
}

// Every key: the answer stays as it is while the verdict shows. Enter grades a typed answer, or
// after the verdict brings the next task; it never reaches the box.
bool WordGamePage::sEdit_vvod_slovaKeyPress(QKeyEvent *event)
{
    m_answer->setReadOnly(!m_next->isHidden());
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter)
        return false;
    if (!m_answer->text().isEmpty()) {
        if (!m_check->isHidden())
            sBitBtn_proveritClick();
        else
            sBitBtn_next_slovoClick();
    }
    return true;
}
