#include "trainers/games/view/frame_t7_game.h"

#include "script/letter_generators.h"
#include "script/letter_sounds.h"
#include "shell/line_breaks.h"
#include "shell/program_values.h"
#include "shell/view/program_style.h"
#include "shell/view/speech_cloud.h"
#include "store/database_error.h"
#include "store/record_access.h"
#include "trainers/games/mouth_pictures.h"
#include "trainers/games/view/game_parts.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSvgWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using ClassifySound::Group;

namespace {

constexpr int trainerNumber = 7;
// The Devanagari of the clouds, at a size read without effort that still lets a whole
// classification fit its cloud.
constexpr int cloudDevanagari = 14;
// The BGR colours of the guide characters' words: ordinary, a right answer, a wrong one.
constexpr quint16 black = 0;
constexpr quint16 green = 32768;
constexpr quint16 red = 255;

struct GroupInfo
{
    Group group;
    const char16_t *name;
    const char16_t *title;
};

const GroupInfo groupInfo[] = {
    {Group::Type, u"RadioGroup_t7_TipBukvy", u"Тип звука"},
    {Group::Length, u"RadioGroup_t7_glasnie", u"Долгота"},
    {Group::Kind, u"RadioGroup_t7_prostye_diftongi", u"Простой или дифтонг"},
    {Group::Manner, u"RadioGroup_t7_soglasnie", u"Смычный или шипящий"},
    {Group::Breath, u"RadioGroup_t7_prana", u"Придыхание"},
    {Group::Voice, u"RadioGroup_t7_ghosha", u"Звонкость"},
    {Group::Place, u"RadioGroup_t7_varga", u"Место образования"},
};

QStringList captions(Group group)
{
    QStringList items;
    for (const SoundClasses::SoundClass &soundClass : ClassifySound::ChoicesOf(group))
        items.append(SoundClasses::Caption(soundClass));
    return items;
}

} // namespace

TFrame_t7_game::TFrame_t7_game(QWidget *parent)
    : TBaseTrenajori(trainerNumber, parent)
{
    auto *title = GameParts::Title(trainerNumber, this);

    // Самвидра asks and grades, at the top of the page.
    auto *samvidra = GameParts::CharacterPicture(u"sImage_samvidra"_s, u":/pictures/samvidra.svg"_s,
                                                 u"Самвидра"_s, 90, this);
    SpeechCloud *samvidraCloud = makeCloud(u"sLabel_oblako_samvidra"_s, u"sImage_oblako_samvidra"_s,
                                           SpeechCloud::TailLeft);
    samvidraCloud->setFixedWidth(300);

    // The letter, the two buttons, and the parrot who shows the mouth after a wrong answer.
    auto *boardCard = new QWidget(this);
    boardCard->setObjectName(u"sPanel_tablo"_s);
    boardCard->setProperty("card", true);
    boardCard->setAttribute(Qt::WA_StyledBackground);
    m_board = GameParts::LetterBoard(u"sLabel_tablo"_s, boardCard);
    m_board->setMinimumSize(190, 150);
    auto *boardLayout = new QVBoxLayout(boardCard);
    boardLayout->setContentsMargins(8, 4, 8, 4);
    boardLayout->addWidget(m_board);
    m_check = new QPushButton(u"Проверить"_s, this);
    m_check->setObjectName(u"sBitBtn_proverit"_s);
    m_next = new QPushButton(u"Следующая буква"_s, this);
    m_next->setObjectName(u"sBitBtn_next_slovo"_s);
    m_next->hide();
    connect(m_check, &QPushButton::clicked, this, &TFrame_t7_game::sBitBtn_proveritClick);
    connect(m_next, &QPushButton::clicked, this, &TFrame_t7_game::sBitBtn_next_slovoClick);
    m_shuka = new ShukaWithPicture(ShukaWithPicture::Below, this);
    auto *left = new QVBoxLayout;
    left->setSpacing(10);
    left->addWidget(boardCard, 0, Qt::AlignHCenter);
    left->addWidget(m_check, 0, Qt::AlignHCenter);
    left->addWidget(m_next, 0, Qt::AlignHCenter);
    left->addStretch();
    left->addWidget(m_shuka, 0, Qt::AlignLeft);

    // The groups, in three columns: the vowels' questions, the consonants', the place.
    for (const GroupInfo &info : groupInfo) {
        auto *group = new ChoiceGroup(QString::fromUtf16(info.name), QString::fromUtf16(info.title),
                                     captions(info.group), this);
        m_groups[size_t(info.group)] = group;
        connect(group, &ChoiceGroup::changed, this,
                info.group == Group::Type ? &TFrame_t7_game::RadioGroup_t7_TipBukvyChange
                                          : &TFrame_t7_game::RadioGroup_t7_otherChange);
    }
    const SoundClasses::SoundClass *nasal = SoundClasses::FindClass(u"anunasika"_s);
    m_nasal = new QCheckBox(nasal ? SoundClasses::Caption(*nasal) : QString(), this);
    m_nasal->setObjectName(u"CheckBox_t7_nosovoi"_s);
    ProgramStyle::ShowDevanagari(m_nasal, ProgramStyle::DevanagariRole::Cell);
    connect(m_nasal, &QCheckBox::clicked, this, &TFrame_t7_game::RadioGroup_t7_otherChange);
    auto *nasalBox = new QGroupBox(u"Носовой"_s, this);
    m_nasalBox = nasalBox;
    nasalBox->setObjectName(u"sGroupBox_t7_nosovoi"_s);
    nasalBox->setProperty("answerGroup", true);
    auto *nasalLayout = new QVBoxLayout(nasalBox);
    nasalLayout->setContentsMargins(10, 6, 10, 4);
    nasalLayout->addWidget(m_nasal);

    auto *vowelColumn = new QVBoxLayout;
    vowelColumn->addWidget(group(Group::Type));
    vowelColumn->addWidget(group(Group::Length));
    vowelColumn->addWidget(group(Group::Kind));
    vowelColumn->addStretch();
    auto *consonantColumn = new QVBoxLayout;
    consonantColumn->addWidget(group(Group::Manner));
    consonantColumn->addWidget(group(Group::Breath));
    consonantColumn->addWidget(group(Group::Voice));
    consonantColumn->addWidget(nasalBox);
    consonantColumn->addStretch();
    auto *placeColumn = new QVBoxLayout;
    placeColumn->addWidget(group(Group::Place));
    placeColumn->addStretch();
    auto *groups = new QHBoxLayout;
    groups->setSpacing(12);
    groups->addLayout(vowelColumn);
    groups->addLayout(consonantColumn);
    groups->addLayout(placeColumn);

    // Under the groups, after a wrong answer: Орисан with the full classification, Тиламан with
    // the sūtra of the place.
    auto *orisan = GameParts::CharacterPicture(u"sImage_orisana"_s, u":/pictures/orisan.svg"_s,
                                               u"Шрила Орисан"_s, 90, this);
    SpeechCloud *orisanCloud = makeCloud(u"sLabel_oblako_orisani"_s, u"sImage_oblako_orisani"_s,
                                         SpeechCloud::TailLeft);
    orisanCloud->label()->setTextFormat(Qt::RichText);
    orisanCloud->label()->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    orisanCloud->setFixedWidth(320);
    auto *tilaman = GameParts::CharacterPicture(u"sImage_tilaman"_s, u":/pictures/tilaman.svg"_s,
                                                u"Шрила Тиламан"_s, 90, this);
    SpeechCloud *tilamanCloud = makeCloud(u"sLabel_oblako_tilamani"_s, u"Image_oblako_tilaman"_s,
                                          SpeechCloud::TailLeft);
    tilamanCloud->label()->setTextFormat(Qt::RichText);
    // The feedback button's corner stays free: the row ends before it.
    tilamanCloud->setFixedWidth(305);
    // The clouds keep their room while hidden, so that nothing moves when they show.
    for (SpeechCloud *cloud : {samvidraCloud, orisanCloud, tilamanCloud}) {
        QSizePolicy policy = cloud->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        cloud->setSizePolicy(policy);
    }
    auto *guides = new QHBoxLayout;
    guides->setSpacing(0);
    guides->addWidget(orisan, 0, Qt::AlignTop);
    guides->addWidget(orisanCloud, 0, Qt::AlignTop);
    guides->addSpacing(6);
    guides->addWidget(tilaman, 0, Qt::AlignTop);
    guides->addWidget(tilamanCloud, 0, Qt::AlignTop);
    guides->addStretch();

    auto *right = new QVBoxLayout;
    right->setSpacing(10);
    right->addLayout(groups);
    right->addLayout(guides);
    right->addStretch();

    auto *middle = new QHBoxLayout;
    middle->setSpacing(18);
    middle->addLayout(left);
    middle->addLayout(right);

    m_sound = new LetterSoundSetting(this);
    auto *barColumn = new QVBoxLayout;
    barColumn->setSpacing(4);
    QWidget *bar = makeExperienceBar();
    bar->setFixedWidth(300);
    barColumn->addWidget(bar);
    barColumn->addWidget(m_sound);
    barColumn->addStretch();
    QHBoxLayout *top = GameParts::TopRow(title, samvidra, samvidraCloud, barColumn);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 0, 16, 8);
    layout->setSpacing(6);
    layout->addLayout(top);
    layout->addLayout(middle);
    layout->addStretch();

    sBitBtn_procedure_enabledClick();
}

ChoiceGroup *TFrame_t7_game::group(Group which) const
{
    return m_groups[size_t(which)];
}

ClassifySound::Answer TFrame_t7_game::answer() const
{
    ClassifySound::Answer answer;
    for (int g = 0; g < ClassifySound::GroupCount; ++g)
        answer.chosen[g] = m_groups[g]->itemIndex();
    answer.nasal = m_nasal->isChecked();
    return answer;
}

void TFrame_t7_game::showAnswer(const ClassifySound::Answer &answer)
{
    for (int g = 0; g < ClassifySound::GroupCount; ++g)
        m_groups[g]->setItemIndex(answer.chosen[g]);
    m_nasal->setChecked(answer.nasal);
}

void TFrame_t7_game::startSteps()
{
    sBitBtn_next_slovoClick();
    proc_t_progressbar(trainerNumber);
}

void TFrame_t7_game::sBitBtn_next_slovoClick()
{
    askLetter(PickRandomLetter(SoundClasses::Pool()));
}

void TFrame_t7_game::askLetter(const QString &letter)
{
    for (ChoiceGroup *shown : m_groups)
        shown->show();
    m_shuka->hidePicture();
    pers_orisana_right(QString(), false, black);
    pers_tilaman(QString(), false, black);
    pers_samvidra(ClassifySound::Question(SignedInUserName), false, black);

    m_letter = letter;
    m_board->setText(letter);

    m_next->hide();
    m_check->show();
    // A new letter starts with no choice anywhere: the groups the type opens come back empty.
    showAnswer(ClassifySound::Answer());
    group(Group::Type)->setEnabled(true);
    sBitBtn_procedure_enabledClick();
}

void TFrame_t7_game::RadioGroup_t7_TipBukvyChange()
{
    sBitBtn_procedure_enabledClick();
}

void TFrame_t7_game::RadioGroup_t7_otherChange()
{
    sBitBtn_procedure_enabledClick();
}

void TFrame_t7_game::sBitBtn_procedure_enabledClick()
{
    const ClassifySound::Answer cleared = ClassifySound::Cleared(answer());
    showAnswer(cleared);
    const ClassifySound::Open open = ClassifySound::OpenFor(cleared[Group::Type]);
    for (int g = 0; g < ClassifySound::GroupCount; ++g) {
        if (Group(g) != Group::Type)
            m_groups[g]->setEnabled(open.groups[g]);
    }
    m_nasalBox->setEnabled(open.nasal);
    m_check->setEnabled(ClassifySound::CanCheck(cleared));
}

void TFrame_t7_game::lockGroups()
{
    for (ChoiceGroup *locked : m_groups)
        locked->setEnabled(false);
    m_nasalBox->setEnabled(false);
}

void TFrame_t7_game::sBitBtn_proveritClick()
{
    const ClassifySound::Verdict verdict = ClassifySound::Grade(m_letter, answer());
    if (verdict.right)
        pers_samvidra(ClassifySound::Praise(SignedInUserName), true, green);
    else
        pers_samvidra(ClassifySound::Reproach(SignedInUserName), true, red);
    addExperience();
    try {
        TrainersStat->Stat(trainerNumber, MakeStatValues(m_letter, verdict.userInput, verdict.rightKeys,
                                                         verdict.wrongKeys, 0, verdict.right));
    } catch (const DatabaseError &error) {
        ShowDatabaseError(u"Не удалось сохранить ваш ответ"_s, error);
    }
    if (!verdict.right) {
        pers_orisana_right(GameParts::WithDevanagariFace(ClassifySound::RightAnswer(m_letter), cloudDevanagari),
                           false, black);
        sBitBtn_procedure_shukaClick();
    }
    lockGroups();
    proc_t_progressbar2();
    m_check->hide();
    m_next->show();
    m_next->setFocus();
}

void TFrame_t7_game::sBitBtn_procedure_shukaClick()
{
    m_shuka->showPicture(MouthPictures::OfLetter(m_letter));
    if (m_sound->soundOn())
        PlayLetterSound(m_letter);
    pers_tilaman(GameParts::WithDevanagariFace(RichLineBreaks(ClassifySound::Sutra(m_letter)), cloudDevanagari),
                 false, black);
}
