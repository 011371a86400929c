#pragma once

#include "store/sql_parameters.h"
#include "trainers/framework/view/base_trenajori.h"

#include <functional>
#include <optional>

class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QSvgWidget;
class SpeechCloud;
class TForm8;
struct TTrenajor;

// What the game pages of trainers 1, 2 and 3 share: a word or a digit to read or write, the answer
// box, the buttons "Проверить" and "Следующее слово", Самвидра and Орисан commenting in their
// clouds, the experience bar and the keyboard button. The page asks while "Проверить" shows and has
// answered while "Следующее слово" shows.
class WordGamePage : public TBaseTrenajori
{
    Q_OBJECT

public:
    // The keyboard is asked for when it is needed: the program's one keyboard window, or none.
    WordGamePage(int trainer, std::function<TForm8 *()> keyboard, QWidget *parent);

    // The card's start button: a new task, the experience read, the look of the trainer's system.
    void startSteps() override;

public slots:
    virtual void sBitBtn_next_slovoClick() = 0;
    virtual void sBitBtn_proveritClick() = 0;
    void sBitBtn_keyboardClick();

protected:
    const TTrenajor &settings() const;
    TForm8 *keyboard() const { return m_keyboard ? m_keyboard() : nullptr; }
    // The keyboard page the keyboard button opens; none leaves the page shown last.
    virtual std::optional<int> keyboardPage() const = 0;
    // Title, captions, fonts and buttons by the system of the trainer's settings.
    virtual void applyLook() = 0;

    // The next word of the trainer's letters, favouring those the learner errs in where the
    // trainer is set so.
    QString nextWord() const;
    // Hides both clouds and clears the answer box.
    void clearTask();
    void showAsking();
    void showAnswered();
    // Stores the answer record, and only then counts the answer on the bar.
    void recordAnswer(const TArrValues &record);
    // Trainer 2: the keyboard's layers follow Shift and the right Alt held in the answer box.
    void followHeldKeys() { m_followHeldKeys = true; }
    void setWideButtons(bool wide);

    bool eventFilter(QObject *watched, QEvent *event) override;

    QLabel *m_title;
    QLabel *m_tablo;
    QLabel *m_answerCaption;
    QLineEdit *m_answer;
    QHBoxLayout *m_answerRow;
    QPushButton *m_check;
    QPushButton *m_next;
    QPushButton *m_keyboardButton;
    SpeechCloud *m_samvidraCloud;
    SpeechCloud *m_orisanCloud;
    QSvgWidget *m_samvidra;
    QSvgWidget *m_orisan;

private:
    bool sEdit_vvod_slovaKeyPress(QKeyEvent *event);
    bool heldKey(QKeyEvent *event, bool down);

    std::function<TForm8 *()> m_keyboard;
    bool m_followHeldKeys = false;
};
