/*
 * Trainer 5's game page shows a random Devanagari letter and has the learner pick, among five
 * mouth pictures, the one that matches it. startSteps asks the first letter through
 * sBitBtn_next_slovoClick, and askLetter resets the characters, loads the five drawings for that
 * letter, enables them and hides "Следующая буква". A click reaches sImage_t5_vargaClick, which
 * grades with Trainer5Game::IsRight, adds experience, stores a record and shows the Next button.
 * The Next button's visibility is the page's only answered-or-not state. A wrong answer swaps the
 * picture row for Орисан's description, and Шука shows a picture for the letter; the settings
 * toggle the sound and the IAST line.
 */
#include "trainers/games/view/frame_t5_game.h"

#include "script/from_devanagari.h"
#include "script/letter_generators.h"
#include "script/letter_sounds.h"
#include "shell/line_breaks.h"
#include "shell/message_routines.h"
#include "shell/program_values.h"
#include "shell/view/speech_cloud.h"
#include "store/database_error.h"
#include "store/record_access.h"
#include "trainers/games/mouth_pictures.h"
#include "trainers/games/trainer5_game.h"
#include "trainers/games/view/game_parts.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSvgWidget>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

constexpr int trainerNumber = 5;
// The Devanagari of Орисан's description: read without effort, and the whole of it fits his cloud.
constexpr int cloudDevanagari = 13;
// Side of each mouth drawing; the buttons are sized from it, so 132 gives a button 152 wide and
// 176 tall, with room for the margins and the caption.
constexpr int drawingSize = 132;
// The BGR colours of the guide characters' words: ordinary, a right answer, a wrong one.
constexpr quint16 black = 0;
// In BGR the low byte is red and the middle byte green, so 32768 (0x008000) is a mid green and 255
// below is pure red.
constexpr quint16 green = 32768;
constexpr quint16 red = 255;

// With retainSizeWhenHidden the layout keeps a hidden widget's space. It is used on Самвидра's
// cloud, the IAST line and the Next button, so showing or hiding them never shifts the page.
void keepRoomWhenHidden(QWidget *widget)
{
    QSizePolicy policy = widget->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    widget->setSizePolicy(policy);
}

} // namespace

TFrame_t5_game::TFrame_t5_game(QWidget *parent)
    : TBaseTrenajori(trainerNumber, parent)
{
    auto *title = GameParts::Title(trainerNumber, this);

    // The bar, and under it the settings and the note on the trainer.
    QWidget *bar = makeExperienceBar();
    bar->setFixedWidth(320);
    m_settings = new QPushButton(u"Настройки"_s, this);
    m_settings->setObjectName(u"sLabel_t5_settings"_s);
    m_settings->setProperty("link", true);
    m_settings->setCursor(Qt::PointingHandCursor);
    m_settings->setToolTip(u"Показать или скрыть настройки"_s);
    m_sound = new QCheckBox(u"звук"_s, this);
    m_sound->setObjectName(u"sCheckBox_t5_settings_zvuk"_s);
    m_sound->setToolTip(u"Произносить букву после выбора картинки"_s);
    m_hint = new QCheckBox(u"подсказки IAST"_s, this);
    m_hint->setObjectName(u"sCheckBox_t5_settings_hint"_s);
    m_hint->setToolTip(u"Показывать букву в IAST под буквой деванагари"_s);
    // Sound and IAST hints start on, but the boxes stay hidden until the settings link is pressed.
    for (QCheckBox *box : {m_sound, m_hint}) {
        box->setChecked(true);
        box->hide();
    }
    auto *about = new QPushButton(u"О тренажёре"_s, this);
    about->setObjectName(u"sLabel_t5_about"_s);
    about->setProperty("link", true);
    about->setCursor(Qt::PointingHandCursor);
    connect(m_settings, &QPushButton::clicked, this, &TFrame_t5_game::sLabel_t5_settingsClick);
    connect(m_hint, &QCheckBox::clicked, this, &TFrame_t5_game::sCheckBox_t5_settings_hintClick);
    connect(about, &QPushButton::clicked, this, &TFrame_t5_game::sLabel_t5_aboutClick);
    auto *settingsRow = new QHBoxLayout;
    settingsRow->setSpacing(8);
    settingsRow->addWidget(m_settings);
    settingsRow->addWidget(m_sound);
    settingsRow->addWidget(m_hint);
    settingsRow->addStretch();
    settingsRow->addWidget(about);
    // The column keeps its size when the settings show, so that nothing moves.
    auto *barBox = new QWidget(this);
    barBox->setFixedWidth(440);
    barBox->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    auto *barColumn = new QVBoxLayout(barBox);
    barColumn->setContentsMargins(0, 0, 0, 0);
    barColumn->setSpacing(4);
    barColumn->addWidget(bar, 0, Qt::AlignLeft);
    barColumn->addLayout(settingsRow);
    // The link is made as tall as a check box, so the settings row keeps its height whether the
    // boxes show or not.
    m_settings->setMinimumHeight(m_sound->sizeHint().height());
    auto *top = new QHBoxLayout;
    top->addWidget(title, 0, Qt::AlignTop);
    top->addStretch();
    top->addWidget(barBox);

    // Самвидра asks and grades beside the letter.
    auto *samvidra = GameParts::CharacterPicture(u"sImage_samvidra"_s, u":/pictures/samvidra.svg"_s,
                                                 u"Самвидра"_s, 150, this);
    SpeechCloud *samvidraCloud = makeCloud(u"sLabel_oblako_samvidra"_s, u"sImage_oblako_samvidra"_s,
                                           SpeechCloud::TailLeft);
    samvidraCloud->setFixedWidth(250);
    keepRoomWhenHidden(samvidraCloud);

    auto *boardCard = new QWidget(this);
    boardCard->setObjectName(u"sPanel_tablo"_s);
    boardCard->setProperty("card", true);
    boardCard->setAttribute(Qt::WA_StyledBackground);
    boardCard->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    m_board = GameParts::LetterBoard(u"sLabel_tablo"_s, boardCard);
    m_board->setMinimumSize(200, 140);
    m_iast = new QLabel(boardCard);
    m_iast->setObjectName(u"sLabel_tablo_iast"_s);
    m_iast->setAlignment(Qt::AlignCenter);
    m_iast->setTextFormat(Qt::PlainText);
    m_iast->setProperty("iastHint", true);
    // With the hint off the label hides, but the card, fixed in height, keeps the line's room.
    keepRoomWhenHidden(m_iast);
    auto *boardLayout = new QVBoxLayout(boardCard);
    boardLayout->setContentsMargins(12, 4, 12, 8);
    boardLayout->setSpacing(0);
    boardLayout->addWidget(m_board);
    boardLayout->addWidget(m_iast);
    m_next = new QPushButton(u"Следующая буква"_s, this);
    m_next->setObjectName(u"sBitBtn_next_slovo"_s);
    m_next->setMinimumWidth(170);
    keepRoomWhenHidden(m_next);
    // Hidden until an answer is given; sImage_t5_vargaClick reads this to allow one choice per
    // letter.
    m_next->hide();
    connect(m_next, &QPushButton::clicked, this, &TFrame_t5_game::sBitBtn_next_slovoClick);
    auto *boardColumn = new QVBoxLayout;
    boardColumn->setSpacing(10);
    boardColumn->addWidget(boardCard, 0, Qt::AlignHCenter);
    boardColumn->addWidget(m_next, 0, Qt::AlignHCenter);

    auto *middle = new QHBoxLayout;
    middle->setSpacing(0);
    middle->addStretch();
    middle->addWidget(samvidra, 0, Qt::AlignVCenter);
    middle->addWidget(samvidraCloud, 0, Qt::AlignVCenter);
    middle->addSpacing(30);
    middle->addLayout(boardColumn);
    middle->addSpacing(30);
    // The parrot, who shows the right picture after a wrong choice.
    m_shuka = new ShukaWithPicture(ShukaWithPicture::Beside, this);
    // His cloud is as tall while hidden as with the longest caption, so that nothing moves when he
    // speaks.
    int shukaHeight = 0;
    // Articulation indices 0 to 6 are each shown only to measure him. hidePicture then leaves him
    // empty, and the minimum height holds the tallest size seen.
    for (int picture = 0; picture <= 6; ++picture) {
        m_shuka->showPicture(MouthPictures::ByArticulationIndex(picture));
        shukaHeight = std::max(shukaHeight, m_shuka->sizeHint().height());
    }
    m_shuka->hidePicture();
    m_shuka->setMinimumHeight(shukaHeight);
    middle->addWidget(m_shuka, 0, Qt::AlignVCenter);
    middle->addStretch();

    // The five pictures to choose from, from the throat to the lips.
    m_pictureRow = new QWidget(this);
    auto *pictureLayout = new QHBoxLayout(m_pictureRow);
    pictureLayout->setContentsMargins(0, 0, 0, 0);
    pictureLayout->setSpacing(10);
    // Picture numbers run from 1, so the arrays are indexed by number - 1; the lambda captures the
    // number so each button reports its own.
    for (int number = 1; number <= Trainer5Game::PictureCount; ++number) {
        const Trainer5Game::Place &place = Trainer5Game::PlaceOf(number);
        auto *button = new QPushButton(m_pictureRow);
        button->setObjectName(u"sImage_t5_%1"_s.arg(place.code));
        button->setProperty("mouthChoice", true);
        button->setAccessibleName(u"%1. %2"_s.arg(number).arg(place.caption));
        button->setToolTip(button->accessibleName());
        auto *drawing = new QSvgWidget(button);
        drawing->setFixedSize(drawingSize, drawingSize);
        drawing->setAttribute(Qt::WA_TransparentForMouseEvents);
        auto *caption = new QLabel(button->accessibleName(), button);
        caption->setAlignment(Qt::AlignCenter);
        caption->setAttribute(Qt::WA_TransparentForMouseEvents);
        caption->setProperty("mouthCaption", true);
        auto *layout = new QVBoxLayout(button);
        layout->setContentsMargins(8, 8, 8, 6);
        layout->setSpacing(2);
        layout->addWidget(drawing, 0, Qt::AlignHCenter);
        layout->addWidget(caption);
        button->setFixedSize(drawingSize + 20, drawingSize + 44);
        connect(button, &QPushButton::clicked, this, [this, number] { sImage_t5_vargaClick(number); });
        m_pictures[number - 1] = button;
        m_drawings[number - 1] = drawing;
        pictureLayout->addWidget(button);
    }

    // After a wrong choice, in the pictures' place: Орисан with the description.
    m_orisan = GameParts::CharacterPicture(u"sImage_orisana"_s, u":/pictures/orisan.svg"_s, u"Шрила Орисан"_s,
                                           150, this);
    // Орисан appears only after a wrong choice, in the row's place in the bottom layout.
    m_orisan->hide();
    SpeechCloud *orisanCloud = makeCloud(u"sLabel_oblako_orisani"_s, u"sImage_oblako_orisani"_s,
                                         SpeechCloud::TailLeft);
    // Rich text, since the description arrives with RichLineBreaks and a Devanagari face applied.
    orisanCloud->label()->setTextFormat(Qt::RichText);
    orisanCloud->label()->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    orisanCloud->setFixedWidth(600);

    auto *bottom = new QHBoxLayout;
    bottom->setSpacing(0);
    bottom->addStretch();
    bottom->addWidget(m_pictureRow, 0, Qt::AlignVCenter);
    bottom->addWidget(m_orisan, 0, Qt::AlignVCenter);
    bottom->addWidget(orisanCloud, 0, Qt::AlignVCenter);
    bottom->addStretch();

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 0, 16, 8);
    layout->setSpacing(8);
    layout->addLayout(top);
    layout->addLayout(middle);
    layout->addSpacing(8);
    layout->addLayout(bottom);
    layout->addStretch();
}

void TFrame_t5_game::startSteps()
{
    // The letter is asked first because askLetter clears Самвидра's cloud; the task set after it
    // is what stays shown.
    sBitBtn_next_slovoClick();
    proc_t_progressbar(trainerNumber);
    pers_samvidra(Trainer5Game::Task(SignedInUserName), false, black);
}

void TFrame_t5_game::sBitBtn_next_slovoClick()
{
    // The letter is picked at random from the UTF-16 letter list of Trainer5Game.
    askLetter(PickRandomLetter(QString::fromUtf16(Trainer5Game::Letters)));
}

void TFrame_t5_game::askLetter(const QString &letter)
{
    // m_letter is what grading, sound, description and record all use until the next letter.
    m_letter = letter;
    m_board->setText(letter);
    m_iast->setText(u"IAST: "_s + DevanagariToIast(letter));
    // The hint's visibility is reapplied for every letter, following the check box.
    m_iast->setVisible(m_hint->isChecked());
    pers_samvidra(QString(), false, black);
    pers_orisana_right(QString(), false, black);
    m_shuka->hidePicture();
    m_orisan->hide();
    for (int number = 1; number <= Trainer5Game::PictureCount; ++number) {
        const QString name = Trainer5Game::PictureName(letter, number);
        // Each picture's content depends on the letter: PictureName maps the letter and the
        // position to a named mouth picture.
        m_drawings[number - 1]->load(MouthPictures::ResourcePath(name));
        // The caption becomes the drawing's accessible description only when the name is a known
        // picture.
        if (const MouthPictures::Picture *shown = MouthPictures::Named(name))
            m_drawings[number - 1]->setAccessibleDescription(shown->caption);
    }
    m_pictureRow->show();
    enablePictures(true);
    // Hiding Next reopens the choice for the new letter.
    m_next->hide();
}

void TFrame_t5_game::enablePictures(bool enabled)
{
    for (QPushButton *button : m_pictures) {
        button->setEnabled(enabled);
        button->setCursor(enabled ? Qt::PointingHandCursor : Qt::ArrowCursor);
    }
}

void TFrame_t5_game::sImage_t5_vargaClick(int picture)
{
    // One choice per letter.
    if (!m_next->isHidden())
        return;
    // picture is the 1-based number of the clicked button.
    if (Trainer5Game::IsRight(m_letter, picture))
        proc_t5_verno();
    else
        proc_t5_neverno();
    // Experience is added for every answer, right or wrong.
    addExperience();
    try {
        // If saving fails, a message is shown, but the answer still stands on screen and the page
        // goes on to the progress bar and the Next button.
        TrainersStat->Stat(trainerNumber, Trainer5Game::Record(m_letter, picture));
    } catch (const DatabaseError &error) {
        ShowDatabaseError(u"Не удалось сохранить ваш ответ"_s, error);
    }
    proc_t_progressbar2();
    m_next->show();
    // Focus goes to Next, so the keyboard can move on at once.
    m_next->setFocus();
}

void TFrame_t5_game::proc_t5_verno()
{
    pers_samvidra(PlainLineBreaks(u"Верно\rПродолжайте!"_s), true, green);
    // A right answer only disables the pictures; a wrong one hides the whole row instead.
    enablePictures(false);
    if (m_sound->isChecked())
        PlayLetterSound(m_letter);
}

void TFrame_t5_game::proc_t5_neverno()
{
    pers_samvidra(PlainLineBreaks(u"Неверно\rПродолжайте!"_s), true, red);
    // The row hides and Орисан with his cloud takes its place, since both sit in the same bottom
    // layout.
    m_pictureRow->hide();
    m_orisan->show();
    pers_orisana_right(
        GameParts::WithDevanagariFace(RichLineBreaks(Trainer5Game::Description(m_letter)), cloudDevanagari), false,
        black);
    if (m_sound->isChecked())
        PlayLetterSound(m_letter);
    // Шука shows the articulation picture that ParrotPicture gives for the letter.
    m_shuka->showPicture(MouthPictures::ByArticulationIndex(Trainer5Game::ParrotPicture(m_letter)));
}

void TFrame_t5_game::sLabel_t5_settingsClick()
{
    // Both boxes toggle together, keyed on the sound box, and the link gains a colon while they
    // show.
    const bool show = m_sound->isHidden();
    m_sound->setVisible(show);
    m_hint->setVisible(show);
    m_settings->setText(show ? u"Настройки:"_s : u"Настройки"_s);
}

void TFrame_t5_game::sCheckBox_t5_settings_hintClick()
{
    // Only the current letter's line is toggled; askLetter applies the box again for the next one.
    m_iast->setVisible(m_hint->isChecked());
}

void TFrame_t5_game::sLabel_t5_aboutClick()
{
    AppMessageBox(Trainer5Game::About(), u"О тренажёре"_s, MessageFlags::Ok);
}
