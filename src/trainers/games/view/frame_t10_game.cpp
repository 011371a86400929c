#include "trainers/games/view/frame_t10_game.h"

#include "shell/view/program_style.h"
#include "trainers/games/view/game_parts.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSlider>
#include <QTextDocument>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int trainerNumber = 10;
// The text's size in points: one larger while it is at most the largest, one smaller while it is
// above the smallest.
constexpr int largestFontSize = 80;
constexpr int smallestFontSize = 4;
// The Devanagari of the list of replacements.
constexpr int listDevanagari = 15;

QString memoCaption(Replacer::Alphabet alphabet)
{
    return alphabet == Replacer::Alphabet::Cyrillic ? u"Вставьте текст на кириллице:"_s
                                                    : u"Вставьте текст на латинице:"_s;
}

QPushButton *button(const QString &name, const QString &caption, QWidget *parent)
{
    auto *made = new QPushButton(caption, parent);
    made->setObjectName(name);
    return made;
}

} // namespace

TFrame_t10_game::TFrame_t10_game(QWidget *parent)
    : TBaseTrenajori(trainerNumber, parent)
{
    auto *title = GameParts::Title(trainerNumber, this);

    m_memoCaption = new QLabel(memoCaption(Replacer::Alphabet::Cyrillic), this);
    m_memoCaption->setObjectName(u"sLabel_memo"_s);
    m_memo = new QPlainTextEdit(this);
    m_memo->setObjectName(u"sMemo1"_s);
    m_memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Lines long enough to read a paragraph without the eye jumping back at every few words.
    m_memo->setMinimumSize(960, 360);
    ProgramStyle::ShowDevanagari(m_memo, ProgramStyle::DevanagariRole::Text);
    m_memoCaption->setBuddy(m_memo);
    m_memo->setPlainText(Replacer::SampleText(Replacer::Alphabet::Cyrillic));
    showFontSize();

    // The level: its caption, the slider with a mark at every level, and the replacements in force.
    m_levelCaption = new QLabel(u"Уровень сложности: 0"_s, this);
    m_levelCaption->setObjectName(u"sLabel2"_s);
    m_levelCaption->setMinimumWidth(m_levelCaption->fontMetrics().horizontalAdvance(u"Уровень сложности: 15"_s) + 8);
    m_level = new QSlider(Qt::Horizontal, this);
    m_level->setObjectName(u"sTrackBar1"_s);
    m_level->setRange(0, Replacer::MaxLevel);
    m_level->setSingleStep(1);
    m_level->setPageStep(3);
    m_level->setAccessibleName(u"Уровень сложности"_s);
    m_level->setToolTip(u"Чем выше уровень, тем больше букв текста написано на деванагари"_s);
    m_levelCaption->setBuddy(m_level);
    connect(m_level, &QSlider::valueChanged, this, &TFrame_t10_game::sTrackBar1Change);
    m_list = new QLabel(this);
    m_list->setObjectName(u"sLabel1"_s);
    m_list->setWordWrap(true);
    m_list->setTextFormat(Qt::RichText);
    m_list->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    auto *levelRow = new QHBoxLayout;
    levelRow->setSpacing(12);
    levelRow->addWidget(m_levelCaption);
    levelRow->addWidget(m_level, 1);

    // The alphabet, two choices side by side under the text they clear.
    auto *alphabetBox = new QGroupBox(u"Очистить и выбрать алфавит текста ↑"_s, this);
    alphabetBox->setObjectName(u"sRadioGroup1"_s);
    alphabetBox->setMinimumWidth(alphabetBox->fontMetrics().horizontalAdvance(alphabetBox->title()) + 48);
    m_alphabets = new QButtonGroup(alphabetBox);
    auto *alphabetRow = new QHBoxLayout(alphabetBox);
    alphabetRow->setSpacing(24);
    const QStringList alphabetNames = {u"Кириллица"_s, u"Латиница"_s};
    for (int i = 0; i < alphabetNames.size(); ++i) {
        auto *choice = new QRadioButton(alphabetNames[i], alphabetBox);
        choice->setObjectName(u"sRadioGroup1_%1"_s.arg(i));
        m_alphabets->addButton(choice, i);
        alphabetRow->addWidget(choice);
    }
    alphabetRow->addStretch();
    m_alphabets->button(0)->setChecked(true);
    connect(m_alphabets, &QButtonGroup::idClicked, this, &TFrame_t10_game::sRadioGroup1Change);

    QPushButton *larger = button(u"sBitBtn1"_s, u"Увеличить размер шрифта"_s, this);
    QPushButton *clear = button(u"sBitBtn2"_s, u"Очистить"_s, this);
    QPushButton *smaller = button(u"sBitBtn3"_s, u"Уменьшить размер шрифта"_s, this);
    QPushButton *sample = button(u"sBitBtn4"_s, u"Вставить пример"_s, this);
    clear->setToolTip(u"Стереть текст и вернуть уровень сложности к нулю"_s);
    sample->setToolTip(u"Вставить пример текста на выбранном алфавите"_s);
    connect(larger, &QPushButton::clicked, this, &TFrame_t10_game::sBitBtn1Click);
    connect(clear, &QPushButton::clicked, this, &TFrame_t10_game::sBitBtn2Click);
    connect(smaller, &QPushButton::clicked, this, &TFrame_t10_game::sBitBtn3Click);
    connect(sample, &QPushButton::clicked, this, &TFrame_t10_game::sBitBtn4Click);

    auto *textButtons = new QVBoxLayout;
    textButtons->setSpacing(6);
    textButtons->addWidget(sample);
    textButtons->addWidget(clear);
    auto *fontButtons = new QVBoxLayout;
    fontButtons->setSpacing(6);
    fontButtons->addWidget(larger);
    fontButtons->addWidget(smaller);
    auto *controls = new QHBoxLayout;
    controls->setSpacing(16);
    controls->addWidget(alphabetBox, 0, Qt::AlignTop);
    controls->addLayout(textButtons);
    controls->addLayout(fontButtons);
    controls->addStretch();

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 0, 16, 12);
    layout->setSpacing(8);
    layout->addWidget(title);
    layout->addWidget(m_memoCaption);
    layout->addWidget(m_memo, 1);
    layout->addLayout(controls);
    layout->addSpacing(4);
    layout->addLayout(levelRow);
    layout->addWidget(m_list);
}

Replacer::Alphabet TFrame_t10_game::alphabet() const
{
    return m_alphabets->checkedId() == 1 ? Replacer::Alphabet::Latin : Replacer::Alphabet::Cyrillic;
}

QString TFrame_t10_game::text() const
{
    // The raw text keeps the no-break spaces the plain text would turn into blanks.
    QString raw = m_memo->document()->toRawText();
    raw.replace(QChar::ParagraphSeparator, u'\n');
    return raw;
}

void TFrame_t10_game::setText(const QString &text)
{
    // The learner keeps reading where he was.
    const int scrolled = m_memo->verticalScrollBar()->value();
    m_memo->setPlainText(text);
    m_memo->verticalScrollBar()->setValue(scrolled);
}

void TFrame_t10_game::sTrackBar1Change()
{
    const int level = m_level->value();
    const QString before = text();
    const QString after = Replacer::AtLevel(before, level, alphabet());
    if (after != before)
        setText(after);
    QStringList lines = Replacer::ListAt(level, alphabet()).split(u'\r');
    for (QString &line : lines)
        line = ProgramStyle::WithDevanagariRuns(line, listDevanagari);
    m_list->setText(lines.join(u"<br>"_s));
    m_levelCaption->setText(u"Уровень сложности: %1"_s.arg(level));
}

void TFrame_t10_game::sRadioGroup1Change()
{
    m_memo->clear();
    if (m_level->value() == 0)
        sTrackBar1Change();
    else
        m_level->setValue(0);
    m_memoCaption->setText(memoCaption(alphabet()));
}

void TFrame_t10_game::sBitBtn1Click()
{
    if (m_fontSize <= largestFontSize) {
        ++m_fontSize;
        showFontSize();
    }
}

void TFrame_t10_game::sBitBtn2Click()
{
    m_memo->clear();
    if (m_level->value() == 0)
        sTrackBar1Change();
    else
        m_level->setValue(0);
}

void TFrame_t10_game::sBitBtn3Click()
{
    if (m_fontSize > smallestFontSize) {
        --m_fontSize;
        showFontSize();
    }
}

void TFrame_t10_game::sBitBtn4Click()
{
    // The level's replacements wait for the slider's next move.
    m_memo->setPlainText(Replacer::SampleText(alphabet()));
}

void TFrame_t10_game::showEvent(QShowEvent *event)
{
    // Room for the whole list, in the size the style sheet gives it, so that the text does not
    // shrink and grow as the slider moves.
    m_list->setMinimumHeight(m_list->fontMetrics().lineSpacing() * 6);
    TBaseTrenajori::showEvent(event);
}

void TFrame_t10_game::showFontSize()
{
    // The face is the style sheet's, the learner's Devanagari with the Latin and Cyrillic after it.
    m_memo->setStyleSheet(u"QPlainTextEdit { font-size: %1pt; }"_s.arg(m_fontSize));
}
