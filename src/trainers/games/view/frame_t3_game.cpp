#include "trainers/games/view/frame_t3_game.h"

#include "script/letter_generators.h"
#include "shell/line_breaks.h"
#include "shell/view/program_style.h"
#include "trainers/framework/trainer_catalogue.h"
#include "trainers/games/trainer3_game.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>

using namespace Qt::StringLiterals;

namespace {

constexpr int trainerNumber = 3;
constexpr quint16 black = 0;
constexpr quint16 green = 32768;
constexpr quint16 red = 255;

} // namespace

TFrame_t3_game::TFrame_t3_game(QWidget *parent)
    : WordGamePage(trainerNumber, {}, parent)
{
    ProgramStyle::ShowDevanagari(m_tablo, ProgramStyle::DevanagariRole::Letter);
    // A digit stands alone on the board, as large as a trainer's letter.
    m_tablo->setProperty("tablo", true);
    m_next->setText(u"Следующая цифра"_s);
    m_answerCaption->setText(u"Введите цифру: "_s);
    m_answer->setMaxLength(1);
    // One digit: the caption beside a small box, both in the middle.
    m_answer->setFixedWidth(70);
    m_answer->setAlignment(Qt::AlignCenter);
    m_answerRow->insertStretch(0);
    m_answerRow->insertWidget(1, m_answerCaption);
    m_answerRow->setStretch(2, 0);
    m_answerRow->addStretch();
    // An integer validator would let "+" and "-" through, and the digits of other scripts.
    m_answer->setValidator(new QRegularExpressionValidator(QRegularExpression(Trainer3Game::AnswerPattern()), m_answer));
    applyLook();
}

QString TFrame_t3_game::digit() const
{
    return m_tablo->text();
}

void TFrame_t3_game::applyLook()
{
    m_title->setText(TrainerCatalogue::Of(trainerNumber).name);
}

void TFrame_t3_game::sBitBtn_next_slovoClick()
{
    askDigit(PickRandomLetter(QString::fromUtf16(Trainer3Game::Digits)));
}

void TFrame_t3_game::askDigit(const QString &digit)
{
    clearTask();
    m_tablo->setText(digit);
    showAsking();
}

void TFrame_t3_game::sBitBtn_proveritClick()
{
    if (m_answer->text().isEmpty())
        return;
    const Trainer3Game::Verdict verdict = Trainer3Game::Grade(digit(), m_answer->text());
    if (verdict.right) {
        pers_samvidra(PlainLineBreaks(u"Верно\rПродолжайте!"_s), true, green);
    } else {
        pers_orisana_right(PlainLineBreaks(u"Правильная\rцифра:\r"_s) + verdict.rightDigit, false, black);
        pers_samvidra(PlainLineBreaks(u"Неверно\rПродолжайте!"_s), true, red);
    }
    recordAnswer(verdict.record);
    showAnswered();
}
