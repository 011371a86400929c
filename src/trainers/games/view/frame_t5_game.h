#pragma once

#include "trainers/framework/view/base_trenajori.h"

#include <array>

class QCheckBox;
class QLabel;
class QPushButton;
class QSvgWidget;
class ShukaWithPicture;

// The game page of trainer 5, "Правильное расположение языка": a letter, and five pictures of the
// mouth of which the learner picks the one where it is formed. Самвидра grades; after a wrong
// choice Орисан describes the letter and the parrot Шука shows the right picture.
class TFrame_t5_game : public TBaseTrenajori
{
    Q_OBJECT

public:
    explicit TFrame_t5_game(QWidget *parent = nullptr);

    // The letter asked, and asking another one: what "Следующая буква" does with a letter picked.
    QString letter() const { return m_letter; }
    void askLetter(const QString &letter);

    // Picture 1 to 5.
    QPushButton *picture(int number) const { return m_pictures.at(number - 1); }

    void startSteps() override;

public slots:
    void sBitBtn_next_slovoClick();
    // The learner picks picture 1 to 5.
    void sImage_t5_vargaClick(int picture);
    void sLabel_t5_settingsClick();
    void sCheckBox_t5_settings_hintClick();
    void sLabel_t5_aboutClick();

private:
    void proc_t5_verno();
    void proc_t5_neverno();
    void enablePictures(bool enabled);

    QString m_letter;
    QLabel *m_board;
    QLabel *m_iast;
    QPushButton *m_next;
    QPushButton *m_settings;
    QCheckBox *m_sound;
    QCheckBox *m_hint;
    std::array<QPushButton *, 5> m_pictures = {};
    std::array<QSvgWidget *, 5> m_drawings = {};
    QWidget *m_pictureRow;
    QSvgWidget *m_orisan;
    ShukaWithPicture *m_shuka;
};
