#pragma once

#include "trainers/games/view/word_game_page.h"

// Trainer 3's game page: a Devanagari digit, whose value the learner types as an ordinary digit.
class TFrame_t3_game : public WordGamePage
{
    Q_OBJECT

public:
    explicit TFrame_t3_game(QWidget *parent = nullptr);

    // The digit shown, and asking another one: what "Следующая цифра" does with a digit picked.
    QString digit() const;
    void askDigit(const QString &digit);

public slots:
    void sBitBtn_next_slovoClick() override;
    void sBitBtn_proveritClick() override;

protected:
    std::optional<int> keyboardPage() const override { return std::nullopt; }
    void applyLook() override;
};
