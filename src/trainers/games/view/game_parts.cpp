#include "trainers/games/view/game_parts.h"

#include "shell/program_values.h"
#include "shell/view/program_fonts.h"
#include "shell/view/program_style.h"
#include "trainers/framework/trainer_catalogue.h"
#include "trainers/games/mouth_pictures.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSvgWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// The picture in the parrot's cloud: large enough that the lips, teeth, palate and tongue are
// told apart at a glance.
constexpr int pictureSize = 190;

} // namespace

namespace GameParts {

QSvgWidget *CharacterPicture(const QString &name, const QString &file, const QString &hint, int height,
                             QWidget *parent)
{
    auto *picture = new QSvgWidget(file, parent);
    picture->setObjectName(name);
    picture->setToolTip(hint);
    picture->setAccessibleName(hint);
    // The characters are drawn 160 by 200.
    picture->setFixedSize(height * 4 / 5, height);
    return picture;
}

QLabel *LetterBoard(const QString &name, QWidget *parent)
{
    auto *board = new QLabel(parent);
    board->setObjectName(name);
    board->setAlignment(Qt::AlignCenter);
    board->setTextFormat(Qt::PlainText);
    board->setProperty("tablo", true);
    ProgramStyle::ShowDevanagari(board, ProgramStyle::DevanagariRole::Letter);
    return board;
}

QLabel *Title(int trainer, QWidget *parent)
{
    auto *title = new QLabel(TrainerCatalogue::Of(trainer).name, parent);
    title->setObjectName(u"sLabel_title"_s);
    title->setProperty("heading", true);
    return title;
}

QString WithDevanagariFace(const QString &rich, int pointSize)
{
    ProgramFonts::RegisterDevanagariFaces();
    // Words joined by blanks or hyphens stay in one run, as a sūtra is written.
    static const QRegularExpression runs(u"[\\x{0900}-\\x{097F}]+(?:[ \\-]+[\\x{0900}-\\x{097F}]+)*"_s);
    const QString open = u"<span style=\"font-family: '%1', '%2'; font-size: %3pt;\">"_s.arg(
        TrainerFont, ProgramFonts::TextFamily(), QString::number(pointSize));
    QString result;
    qsizetype done = 0;
    for (const QRegularExpressionMatch &run : runs.globalMatch(rich)) {
        result += rich.mid(done, run.capturedStart() - done) + open + run.captured() + u"</span>"_s;
        done = run.capturedEnd();
    }
    return result + rich.mid(done);
}

QHBoxLayout *TopRow(QWidget *title, QWidget *guide, QWidget *cloud, QLayout *right)
{
    auto *titleColumn = new QVBoxLayout;
    titleColumn->addWidget(title);
    titleColumn->addStretch();
    auto *top = new QHBoxLayout;
    top->setSpacing(0);
    top->addLayout(titleColumn);
    top->addSpacing(24);
    top->addWidget(guide, 0, Qt::AlignTop);
    top->addWidget(cloud, 0, Qt::AlignVCenter);
    top->addStretch();
    top->addSpacing(16);
    top->addLayout(right);
    return top;
}

} // namespace GameParts

ChoiceGroup::ChoiceGroup(const QString &name, const QString &title, const QStringList &items, QWidget *parent)
    : QGroupBox(title, parent), m_buttons(new QButtonGroup(this))
{
    setObjectName(name);
    setProperty("answerGroup", true);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 6, 10, 4);
    layout->setSpacing(0);
    for (int i = 0; i < items.size(); ++i) {
        auto *button = new QRadioButton(items[i], this);
        button->setObjectName(u"%1_%2"_s.arg(name).arg(i));
        ProgramStyle::ShowDevanagari(button, ProgramStyle::DevanagariRole::Cell);
        m_buttons->addButton(button, i);
        layout->addWidget(button);
    }
    connect(m_buttons, &QButtonGroup::idClicked, this, &ChoiceGroup::changed);
}

int ChoiceGroup::itemIndex() const
{
    return m_buttons->checkedId();
}

void ChoiceGroup::setItemIndex(int index)
{
    if (index >= 0 && m_buttons->button(index)) {
        m_buttons->button(index)->setChecked(true);
        return;
    }
    // An exclusive group keeps its choice when the chosen button is unchecked.
    m_buttons->setExclusive(false);
    for (QAbstractButton *button : m_buttons->buttons())
        button->setChecked(false);
    m_buttons->setExclusive(true);
}

QRadioButton *ChoiceGroup::item(int index) const
{
    return qobject_cast<QRadioButton *>(m_buttons->button(index));
}

LetterSoundSetting::LetterSoundSetting(QWidget *parent)
    : QWidget(parent)
{
    m_link = new QPushButton(u"Настройки"_s, this);
    m_link->setObjectName(u"sLabel_settings"_s);
    m_link->setProperty("link", true);
    m_link->setCursor(Qt::PointingHandCursor);
    m_link->setToolTip(u"Показать или скрыть настройки звука"_s);
    m_sound = new QCheckBox(u"звук"_s, this);
    m_sound->setObjectName(u"sCheckBox_settings_zvuk"_s);
    m_sound->setChecked(true);
    m_sound->setToolTip(u"Произносить букву, когда попугай Шука показывает её"_s);
    m_sound->hide();
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    layout->addWidget(m_link);
    layout->addWidget(m_sound);
    layout->addStretch();
    connect(m_link, &QPushButton::clicked, this, &LetterSoundSetting::sLabel_settingsClick);
}

bool LetterSoundSetting::soundOn() const
{
    return m_sound->isChecked();
}

void LetterSoundSetting::sLabel_settingsClick()
{
    m_sound->setVisible(m_sound->isHidden());
    m_link->setText(m_sound->isHidden() ? u"Настройки"_s : u"Настройки:"_s);
}

ShukaWithPicture::ShukaWithPicture(Place place, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(u"sPanel_shuka"_s);
    m_cloud = new SpeechCloud(u"Image_shuka_oblako"_s, u"sLabel_shuka_oblako"_s,
                              place == Beside ? SpeechCloud::TailRight : SpeechCloud::TailDown, this);
    m_picture = new QSvgWidget(m_cloud);
    m_picture->setObjectName(u"sImage_shuka_oblako_otvet"_s);
    m_picture->setFixedSize(pictureSize, pictureSize);
    static_cast<QVBoxLayout *>(m_cloud->layout())->insertWidget(0, m_picture, 0, Qt::AlignHCenter);
    m_cloud->setFixedWidth(pictureSize + 2 * 16 + (place == Beside ? 14 : 0));
    m_closed = GameParts::CharacterPicture(u"Image_shuka_close"_s, u":/pictures/shuka_closed.svg"_s, u"Шука"_s,
                                           place == Beside ? 120 : 100, this);
    m_open = GameParts::CharacterPicture(u"Image_shuka_open"_s, u":/pictures/shuka_open.svg"_s, u"Шука"_s,
                                         place == Beside ? 120 : 100, this);
    m_open->hide();
    QBoxLayout *layout = place == Beside ? static_cast<QBoxLayout *>(new QHBoxLayout(this))
                                         : static_cast<QBoxLayout *>(new QVBoxLayout(this));
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    const Qt::Alignment parrotPlace = place == Beside ? Qt::AlignBottom : Qt::AlignLeft;
    layout->addWidget(m_cloud, 0, place == Beside ? Qt::AlignBottom : Qt::AlignLeft);
    layout->addWidget(m_closed, 0, parrotPlace);
    layout->addWidget(m_open, 0, parrotPlace);
    // The cloud's place is kept while it is hidden, so that nothing moves when it shows.
    QSizePolicy keep = m_cloud->sizePolicy();
    keep.setRetainSizeWhenHidden(true);
    m_cloud->setSizePolicy(keep);
}

void ShukaWithPicture::showPicture(const MouthPictures::Picture *picture)
{
    if (!picture) {
        hidePicture();
        return;
    }
    m_shown = picture;
    m_picture->load(MouthPictures::ResourcePath(picture->name));
    m_picture->setAccessibleName(picture->caption);
    m_picture->setToolTip(picture->caption);
    m_cloud->say(picture->caption);
    m_closed->hide();
    m_open->show();
}

void ShukaWithPicture::hidePicture()
{
    m_shown = nullptr;
    m_cloud->say(QString());
    m_open->hide();
    m_closed->show();
}
