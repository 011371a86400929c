#pragma once

#include "shell/view/speech_cloud.h"

#include <QGroupBox>
#include <QStringList>
#include <QWidget>

class QButtonGroup;
class QCheckBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QSvgWidget;

namespace MouthPictures {
struct Picture;
}

class QHBoxLayout;
class QLayout;

// The pieces the game pages of the trainers share.
namespace GameParts {

// A guide character's picture, with the character's name as its hint.
QSvgWidget *CharacterPicture(const QString &name, const QString &file, const QString &hint, int height,
                             QWidget *parent);

// The asked letter, large, in the learner's Devanagari face.
QLabel *LetterBoard(const QString &name, QWidget *parent);

// The page's title: the trainer's name.
QLabel *Title(int trainer, QWidget *parent);

// The top of a game page: the title, the guide with her cloud beside it, and at the right the
// learner's progress (right), each held at the top.
QHBoxLayout *TopRow(QWidget *title, QWidget *guide, QWidget *cloud, QLayout *right);

// Rich text in which every run of Devanagari is written in the learner's face at the given size,
// for clouds whose texts mix Russian, IAST and Devanagari. The text's markup is kept as it is.
QString WithDevanagariFace(const QString &rich, int pointSize);

} // namespace GameParts

// One question with its choices, of which at most one is chosen: the group is one control, named
// by its object name, its choices named after it with their index ("RadioGroup_t7_glasnie_1").
class ChoiceGroup : public QGroupBox
{
    Q_OBJECT

public:
    ChoiceGroup(const QString &name, const QString &title, const QStringList &items, QWidget *parent = nullptr);

    // The chosen item, or -1 when none is.
    int itemIndex() const;
    // Chooses the item; -1 leaves the group without a choice.
    void setItemIndex(int index);
    QRadioButton *item(int index) const;

signals:
    // The learner chose an item.
    void changed();

private:
    QButtonGroup *m_buttons;
};

// The "Настройки" link that shows and hides the "звук" box: the letter's recording plays only
// while the box is ticked.
class LetterSoundSetting : public QWidget
{
    Q_OBJECT

public:
    explicit LetterSoundSetting(QWidget *parent = nullptr);

    bool soundOn() const;

public slots:
    void sLabel_settingsClick();

private:
    QPushButton *m_link;
    QCheckBox *m_sound;
};

// The parrot Шука with the cloud in which he shows how the asked letter is said: a picture of the
// mouth and a few words on it. His beak is open while he shows it.
class ShukaWithPicture : public QWidget
{
    Q_OBJECT

public:
    // The parrot stands to the right of his cloud, or under it.
    enum Place { Beside, Below };
    explicit ShukaWithPicture(Place place, QWidget *parent = nullptr);

    void showPicture(const MouthPictures::Picture *picture);
    void hidePicture();
    // The picture shown, or null.
    const MouthPictures::Picture *shownPicture() const { return m_shown; }

private:
    SpeechCloud *m_cloud;
    QSvgWidget *m_picture;
    QSvgWidget *m_closed;
    QSvgWidget *m_open;
    const MouthPictures::Picture *m_shown = nullptr;
};
