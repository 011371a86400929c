#include "online/view/closing_window.h"

#include "online/mac_address.h"
#include "online/page_opener.h"
#include "online/site_addresses.h"
#include "online/site_client.h"
#include "shell/clock.h"
#include "shell/program_values.h"
#include "store/database_error.h"
#include "store/database_module.h"
#include "store/stay.h"
#include "store/user_rec.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// A link with its picture above it.
QToolButton *pictureLink(const QString &name, const QString &caption, const QString &picture, QWidget *parent)
{
    auto *link = new QToolButton(parent);
    link->setObjectName(name);
    link->setText(caption);
    link->setIcon(QIcon(picture));
    link->setIconSize(QSize(72, 72));
    link->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    link->setCursor(Qt::PointingHandCursor);
    link->setProperty("pictureLink", true);
    return link;
}

} // namespace

TForm10::TForm10(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(u"TForm10"_s);
    setWindowTitle(u"Обращение автора"_s);
    auto *heading = new QLabel(u"Обращение автора"_s, this);
    heading->setObjectName(u"sLabel_heading"_s);
    heading->setProperty("heading", true);
    auto *appeal = new QLabel(
        u"Спасибо, что занимаетесь санскритом вместе с «Самвидрой»! Каждое ваше занятие сохранено "
        "и будет ждать вас в следующий раз.\n\n"
        "«Самвидра» создаётся для тех, кто хочет читать и понимать санскрит, и растёт вместе с вами: "
        "новые уроки, тренажёры и исправления появляются благодаря тем, кто её поддерживает. "
        "Если программа вам помогает, вы можете поддержать её пожертвованием или принять участие "
        "в её жизни: рассказать о ней друзьям, прислать отзыв или идею, помочь с уроками.\n\n"
        "До новой встречи!"_s,
        this);
    appeal->setObjectName(u"sLabel_appeal"_s);
    appeal->setTextFormat(Qt::PlainText);
    appeal->setWordWrap(true);
    appeal->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    auto *donate = pictureLink(u"sLabel_donate"_s, u"Пожертвовать"_s, u":/pictures/closing_donate.svg"_s, this);
    auto *takePart = pictureLink(u"sLabel_take_part"_s, u"Принять участие"_s, u":/pictures/closing_take_part.svg"_s, this);
    auto *exit = pictureLink(u"sLabel_exit"_s, u"Выход"_s, u":/pictures/closing_exit.svg"_s, this);
    connect(donate, &QToolButton::clicked, this, &TForm10::sLabel_donateClick);
    connect(takePart, &QToolButton::clicked, this, &TForm10::sLabel_take_partClick);
    connect(exit, &QToolButton::clicked, this, &QWidget::close);
    auto *links = new QHBoxLayout;
    links->setSpacing(24);
    links->addStretch();
    links->addWidget(donate);
    links->addWidget(takePart);
    links->addWidget(exit);
    links->addStretch();

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(28, 22, 28, 22);
    layout->setSpacing(14);
    layout->addWidget(heading);
    layout->addWidget(appeal, 1);
    layout->addLayout(links);
    resize(560, 440);
}

void TForm10::sLabel_donateClick()
{
    RunDonationAction();
}

void TForm10::sLabel_take_partClick()
{
    OpenSitePage(SiteAddresses::FollowPageFromClosing());
}

void TForm10::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape)
        close();
    else
        QWidget::keyPressEvent(event);
}

void TForm10::closeEvent(QCloseEvent *event)
{
    event->accept();
    if (m_ending)
        return;
    m_ending = true;
    // The leaving time first: whatever the site does next, it is kept.
    try {
        Stay::StoreLeavingTime();
    } catch (const DatabaseError &error) {
        ShowDatabaseError(u"Не удалось сохранить время выхода из программы"_s, error);
    }
    TUserRec profile;
    try {
        if (!TUserRec::GetInfo(profile, TDBM::instance()->LogonUser))
            profile.SendStat = 0;
    } catch (const DatabaseError &) {
        profile.SendStat = 0; // the report is never worth a message at the end
    }
    if (profile.SendStat != 1) {
        endProgram();
        return;
    }
    QList<TrainerTimes> trainers;
    if (m_trainerTimes)
        trainers = m_trainerTimes();
    const FormFields report = UsageReport::Fields(GetMACAddress(), profile.Gender, SignInTime, Clock::now(),
                                                  UsageActionCodes,
                                                  UsageReport::DurationList(trainers, UsageCounters));
    if (!m_client)
        m_client = new SiteClient(this);
    // Whatever the answer, or none within the wait, the program ends.
    m_client->postForm(SiteAddresses::UsageReportScript(), report, UsageReport::WaitMs,
                       [this](const SiteAnswer &) { endProgram(); });
}

void TForm10::endProgram()
{
    if (m_endProgram)
        m_endProgram();
    else
        QCoreApplication::quit();
}
