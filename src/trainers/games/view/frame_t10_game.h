#pragma once

#include "trainers/framework/view/base_trenajori.h"
#include "trainers/games/replacer.h"

class QButtonGroup;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QSlider;

// The game page of trainer 10, "Заменялка": the learner's Russian text, in which each level of the
// slider writes more syllables and letters in Devanagari. Nothing is graded; the text and its
// level stay while the program runs.
class TFrame_t10_game : public TBaseTrenajori
{
    Q_OBJECT

public:
    explicit TFrame_t10_game(QWidget *parent = nullptr);

    Replacer::Alphabet alphabet() const;
    // The text as the learner sees it, no-break spaces and all, its lines broken by "\n".
    QString text() const;
    int fontSize() const { return m_fontSize; }

public slots:
    void sTrackBar1Change();
    void sRadioGroup1Change();
    void sBitBtn1Click();
    void sBitBtn2Click();
    void sBitBtn3Click();
    void sBitBtn4Click();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void setText(const QString &text);
    void showFontSize();

    QLabel *m_memoCaption;
    QPlainTextEdit *m_memo;
    QButtonGroup *m_alphabets;
    QSlider *m_level;
    QLabel *m_levelCaption;
    QLabel *m_list;
    int m_fontSize = 16;
};
