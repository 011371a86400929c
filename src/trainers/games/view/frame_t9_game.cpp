#include "trainers/games/view/frame_t9_game.h"

#include "script/from_devanagari.h"
#include "shell/line_breaks.h"
#include "shell/program_values.h"
#include "shell/view/main_window_access.h"
#include "shell/view/program_style.h"
#include "shell/view/speech_cloud.h"
#include "store/database_error.h"
#include "store/record_access.h"
#include "store/view/user_settings_window.h"
#include "trainers/games/ligatures.h"
#include "trainers/games/view/game_parts.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSvgWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int trainerNumber = 9;
// The consonant buttons stand by their groups: the first letters of the five stop groups on the
// first row, their second letters on the next, and so on, then the semivowels and sibilants.
constexpr int buttonColumns = 5;
constexpr int keyWidth = 72;
constexpr int keyHeight = 46;
// Windows BGR: green for a right answer, red for a wrong one.
constexpr quint16 green = 32768;
constexpr quint16 red = 255;

const QStringList slotNames = {u"Первая буква лигатуры"_s, u"Вторая буква лигатуры"_s, u"Третья буква лигатуры"_s};

} // namespace

TFrame_t9_game::TFrame_t9_game(QWidget *parent)
    : TBaseTrenajori(trainerNumber, parent)
{
    auto *title = GameParts::Title(trainerNumber, this);
    QWidget *bar = makeExperienceBar();
    bar->setFixedWidth(300);

    auto *samvidra = GameParts::CharacterPicture(u"sImage_samvidra"_s, u":/pictures/samvidra.svg"_s,
                                                 u"Самвидра"_s, 110, this);
    SpeechCloud *samvidraCloud = makeCloud(u"sLabel_oblako_samvidra"_s, u"sImage_oblako_samvidra"_s,
                                           SpeechCloud::TailLeft);
    samvidraCloud->label()->setProperty("cloudText", true);
    samvidraCloud->setMinimumWidth(420);
    // Title, Самвидра and the bar share the top row, so that the 33 letters fit under the
    // conjunct without scrolling.
    auto *barColumn = new QVBoxLayout;
    barColumn->addWidget(bar);
    barColumn->addStretch();
    QHBoxLayout *top = GameParts::TopRow(title, samvidra, samvidraCloud, barColumn);

    // The conjunct, and under it the slots of its letters joined by viramas.
    m_board = GameParts::LetterBoard(u"sLabel_tablo"_s, this);
    m_board->setMinimumSize(300, 170);
    m_board->setAccessibleName(u"Лигатура"_s);
    auto *slotPanel = new QWidget(this);
    slotPanel->setObjectName(u"sPanel2"_s);
    auto *slotRow = new QHBoxLayout(slotPanel);
    slotRow->setContentsMargins(0, 0, 0, 0);
    slotRow->setSpacing(6);
    for (int i = 0; i < 3; ++i) {
        if (i > 0) {
            auto *join = new QLabel(u"+ "_s + ProgramStyle::ShownAlone(u"्"_s) + u" +"_s, slotPanel);
            join->setObjectName(u"sLabel%1"_s.arg(i));
            join->setProperty("ligatureJoin", true);
            ProgramStyle::ShowDevanagari(join, ProgramStyle::DevanagariRole::Letter);
            slotRow->addWidget(join);
            if (i == 2)
                m_lastJoin = join;
        }
        auto *edit = new QLineEdit(slotPanel);
        edit->setObjectName(u"sEdit%1"_s.arg(i + 1));
        edit->setReadOnly(true);
        edit->setAlignment(Qt::AlignCenter);
        edit->setProperty("ligatureSlot", true);
        edit->setFixedWidth(110);
        edit->setCursor(Qt::PointingHandCursor);
        edit->setAccessibleName(slotNames[i]);
        edit->setToolTip(u"Щёлкните, чтобы стереть букву"_s);
        edit->installEventFilter(this);
        slotRow->addWidget(edit);
        m_slots.append(edit);
    }

    auto *orisan = GameParts::CharacterPicture(u"sImage_orisana"_s, u":/pictures/orisan.svg"_s, u"Шрила Орисан"_s,
                                               170, this);
    SpeechCloud *orisanCloud = makeCloud(u"sLabel_oblako_orisani"_s, u"sImage_oblako_orisani"_s,
                                         SpeechCloud::TailRight);
    orisanCloud->label()->setProperty("cloudText", true);
    orisanCloud->setMinimumWidth(200);
    QSizePolicy keep = orisanCloud->sizePolicy();
    keep.setRetainSizeWhenHidden(true);
    orisanCloud->setSizePolicy(keep);
    auto *orisanRow = new QHBoxLayout;
    orisanRow->setSpacing(0);
    orisanRow->addWidget(orisanCloud, 0, Qt::AlignVCenter);
    orisanRow->addWidget(orisan, 0, Qt::AlignBottom);

    auto *task = new QVBoxLayout;
    task->setSpacing(8);
    task->addWidget(m_board, 0, Qt::AlignHCenter);
    task->addWidget(slotPanel, 0, Qt::AlignHCenter);
    auto *middle = new QHBoxLayout;
    middle->setSpacing(24);
    middle->addSpacing(140);
    middle->addLayout(task, 1);
    middle->addLayout(orisanRow);

    // The consonant buttons, captioned in Devanagari until a start writes them in IAST.
    auto *keys = new QWidget(this);
    keys->setObjectName(u"sPanel1"_s);
    auto *grid = new QGridLayout(keys);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(6);
    const QString letters = Ligatures::ButtonLetters();
    for (int i = 0; i < letters.size(); ++i) {
        auto *button = new QPushButton(QString(letters[i]), keys);
        button->setObjectName(u"sBitBtn%1"_s.arg(i + 15));
        button->setProperty("key", true);
        button->setProperty("iastKey", true);
        button->setFixedSize(keyWidth, keyHeight);
        connect(button, &QPushButton::clicked, this, &TFrame_t9_game::sBitBtn15Click);
        grid->addWidget(button, i / buttonColumns, i % buttonColumns);
        m_letters.append(button);
    }

    m_next = new QPushButton(u"Следующая лигатура"_s, this);
    m_next->setObjectName(u"sBitBtn_next_slovo"_s);
    connect(m_next, &QPushButton::clicked, this, &TFrame_t9_game::sBitBtn_next_slovoClick);
    QSizePolicy keepNext = m_next->sizePolicy();
    keepNext.setRetainSizeWhenHidden(true);
    m_next->setSizePolicy(keepNext);
    m_next->hide();
    auto *font = new QPushButton(u"Выбрать другой шрифт"_s, this);
    font->setObjectName(u"sBitBtn1"_s);
    font->setToolTip(u"Показать лигатуры другим шрифтом деванагари"_s);
    connect(font, &QPushButton::clicked, this, &TFrame_t9_game::sBitBtn1Click);
    auto *actions = new QVBoxLayout;
    actions->setSpacing(10);
    actions->addWidget(m_next);
    actions->addWidget(font);
    actions->addStretch();

    auto *bottom = new QHBoxLayout;
    bottom->setSpacing(40);
    bottom->addStretch();
    bottom->addWidget(keys, 0, Qt::AlignTop);
    bottom->addLayout(actions);
    bottom->addStretch();

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 0, 16, 12);
    layout->setSpacing(8);
    layout->addLayout(top);
    layout->addLayout(middle);
    layout->addSpacing(8);
    layout->addLayout(bottom);
    layout->addStretch();
}

QPushButton *TFrame_t9_game::letterButton(const QString &caption) const
{
    for (QPushButton *button : m_letters) {
        if (button->text() == caption)
            return button;
    }
    return nullptr;
}

void TFrame_t9_game::startSteps()
{
    sBitBtn_next_slovoClick();
    proc_t_progressbar(trainerNumber);
    // An IAST caption passes unchanged, so every start may write them.
    for (QPushButton *button : m_letters)
        button->setText(DevanagariToIast(button->text()));
}

void TFrame_t9_game::sBitBtn_next_slovoClick()
{
    askLigature(Ligatures::Next());
}

void TFrame_t9_game::askLigature(const QString &ligature)
{
    m_ligature = ligature;
    setAnswering(true);
    m_board->setText(ligature);
    const bool third = slotsInPlay() == 3;
    m_slots[2]->setVisible(third);
    m_lastJoin->setVisible(third);
    for (QLineEdit *edit : std::as_const(m_slots))
        edit->clear();
    pers_orisana_right(QString(), false, 0);
    pers_samvidra(Ligatures::Task(SignedInUserName), false, 0);
    m_next->hide();
    MainWindowAccess *mainWindow = MainWindow();
    if (mainWindow && mainWindow->isShowingTab(MainWindowAccess::TrainingTab))
        m_slots[0]->setFocus();
}

int TFrame_t9_game::slotsInPlay() const
{
    return Ligatures::SlotCount(m_ligature);
}

void TFrame_t9_game::setAnswering(bool answering)
{
    for (QPushButton *button : std::as_const(m_letters))
        button->setEnabled(answering);
    for (QLineEdit *edit : std::as_const(m_slots))
        edit->setEnabled(answering);
}

void TFrame_t9_game::sBitBtn15Click()
{
    auto *pressed = qobject_cast<QPushButton *>(sender());
    if (!pressed)
        return;
    for (int i = 0; i < slotsInPlay(); ++i) {
        if (m_slots[i]->text().isEmpty()) {
            m_slots[i]->setText(pressed->text());
            bool complete = true;
            for (int j = 0; j < slotsInPlay(); ++j)
                complete = complete && !m_slots[j]->text().isEmpty();
            if (complete)
                sBitBtn_proveritClick();
            return;
        }
    }
}

void TFrame_t9_game::sBitBtn_proveritClick()
{
    setAnswering(false);
    QStringList filled;
    for (QLineEdit *edit : std::as_const(m_slots))
        filled.append(edit->text());
    const Ligatures::Verdict verdict = Ligatures::Grade(m_ligature, filled);
    if (verdict.right) {
        pers_samvidra(u"Верно! Продолжайте!"_s, true, green);
    } else {
        pers_orisana_right(PlainLineBreaks(Ligatures::Correction(m_ligature)), false, 0);
        pers_samvidra(u"Неверно! Продолжайте!"_s, true, red);
    }
    addExperience();
    try {
        TrainersStat->Stat(trainerNumber, MakeStatValues(verdict.matter, verdict.answer, verdict.rightAnswer,
                                                         verdict.wrongAnswer, 0, verdict.right));
    } catch (const DatabaseError &error) {
        ShowDatabaseError(u"Не удалось сохранить ваш ответ"_s, error);
    }
    proc_t_progressbar2();
    m_next->show();
    m_next->setFocus();
}

void TFrame_t9_game::sBitBtn1Click()
{
    if (TfrmUserSettings *settings = TfrmUserSettings::instance())
        settings->openOnTab(TfrmUserSettings::FontsTab);
}

bool TFrame_t9_game::eventFilter(QObject *watched, QEvent *event)
{
    // A slot has no click of its own: a click on it, or Delete or Backspace in it, empties it so
    // the learner can change the letter before the answer is complete.
    auto *edit = qobject_cast<QLineEdit *>(watched);
    if (edit && m_slots.contains(edit) && edit->isEnabled()) {
        if (event->type() == QEvent::MouseButtonRelease) {
            edit->clear();
        } else if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent *>(event)->key();
            if (key == Qt::Key_Delete || key == Qt::Key_Backspace) {
                edit->clear();
                return true;
            }
        }
    }
    return TBaseTrenajori::eventFilter(watched, event);
}
