#pragma once

#include "trainers/framework/view/base_trenajori.h"

#include <QList>

class QLabel;
class QLineEdit;
class QPushButton;

// The game page of trainer 9, "Лигатуры": a conjunct in the learner's Devanagari face, and the
// learner fills a slot for each of its consonants with the buttons captioned in IAST. The answer
// is graded as soon as its last slot is filled; a slot clicked before that is emptied again.
class TFrame_t9_game : public TBaseTrenajori
{
    Q_OBJECT

public:
    explicit TFrame_t9_game(QWidget *parent = nullptr);

    // The conjunct asked, and asking another one: what "Следующая лигатура" does with a conjunct
    // drawn.
    QString ligature() const { return m_ligature; }
    void askLigature(const QString &ligature);
    // The consonant button with that caption, in IAST after a start.
    QPushButton *letterButton(const QString &caption) const;
    // The answer slot, 0 to 2.
    QLineEdit *slot(int index) const { return m_slots.value(index); }

    void startSteps() override;

public slots:
    void sBitBtn_next_slovoClick();
    void sBitBtn15Click();
    void sBitBtn_proveritClick();
    void sBitBtn1Click();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    int slotsInPlay() const;
    void setAnswering(bool answering);

    QString m_ligature;
    QLabel *m_board;
    QList<QPushButton *> m_letters;
    QList<QLineEdit *> m_slots;
    QLabel *m_lastJoin;
    QPushButton *m_next;
};
