#include "online/view/feedback_window.h"

#include "online/feedback.h"
#include "online/mac_address.h"
#include "online/page_opener.h"
#include "online/site_addresses.h"
#include "online/site_client.h"
#include "shell/clock.h"
#include "shell/program_values.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

const QString initialExplanation = u"Через эту форму вы можете отправить мне сообщение\n\n"
                                   "Я буду рад любому пожеланию, предложению, отзыву, вопросу, информации об ошибке и т.д. "_s;
constexpr int otherCategory = 4;

QIcon sendIcon()
{
    return QIcon(u":/pictures/feedback_send.svg"_s);
}

QIcon closeIcon()
{
    return QIcon(u":/pictures/feedback_done.svg"_s);
}

} // namespace

const QStringList &TForm5::Categories()
{
    static const QStringList categories = {u"Вопрос по программе"_s, u"Ошибка в программе"_s, u"Отзыв"_s,
                                           u"Пожелание или предложение"_s, u"Другое"_s};
    return categories;
}

QString TForm5::Explanation(int category)
{
    switch (category) {
    case 0:
        return u"Вопросы по грамматике санскрита лучше задавать в курсах под уроками. А здесь я буду рад "
               "получить ваш вопрос по программе"_s;
    case 1:
        return u"Если вы нашли ошибку, пришлите мне подробную информацию о ней, как её вызвать, и мы её "
               "исправим в следующих версиях программы"_s;
    case 2:
        return u"Вы также можете оставить отзыв публично в соц.сетях на наших страницах чтобы другие люди "
               "увидели его, вдохновились и тоже присоединились к изучению санскрита"_s;
    case 3:
        return u"Вы можете прислать ваши идеи по улучшению программы"_s;
    case otherCategory:
        return initialExplanation.chopped(1);
    default:
        return initialExplanation;
    }
}

TForm5::TForm5(QWidget *parent)
    : QDialog(parent), m_client(new SiteClient(this))
{
    setObjectName(u"TForm5"_s);
    setWindowTitle(u"Написать письмо автору программы"_s);
    setWindowFlag(Qt::WindowStaysOnTopHint);

    m_greeting = new QLabel(u"Здравствуйте, user_name"_s, this);
    m_greeting->setObjectName(u"sLabel_hello_user"_s);
    m_greeting->setTextFormat(Qt::PlainText);
    m_greeting->setProperty("heading", true);
    m_explanation = new QLabel(initialExplanation, this);
    m_explanation->setObjectName(u"sLabel2"_s);
    m_explanation->setTextFormat(Qt::PlainText);
    m_explanation->setWordWrap(true);
    m_explanation->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Room for the longest of its texts, so that the form below stays where it is.
    m_explanation->setMinimumHeight(m_explanation->fontMetrics().lineSpacing() * 4);

    m_categoryCaption = new QLabel(u"Тема "_s, this);
    m_categoryCaption->setObjectName(u"sLabel_tema"_s);
    m_category = new QComboBox(this);
    m_category->setObjectName(u"sComboBox_tema"_s);
    m_category->addItems(Categories());
    m_category->setCurrentIndex(-1);
    m_categoryCaption->setBuddy(m_category);

    m_messageCaption = new QLabel(u"Сообщение"_s, this);
    m_messageCaption->setObjectName(u"sLabel_message"_s);
    m_message = new QPlainTextEdit(this);
    m_message->setObjectName(u"sMemo_message"_s);
    m_message->setAccessibleName(m_messageCaption->text());
    m_message->setTabChangesFocus(true);
    m_messageCaption->setBuddy(m_message);

    m_emailCaption = new QLabel(u"Ваш Email (если хотите получить ответ)"_s, this);
    m_emailCaption->setObjectName(u"sLabel_email"_s);
    m_email = new QLineEdit(this);
    m_email->setObjectName(u"sEdit_email"_s);
    m_email->setAccessibleName(m_emailCaption->text());
    m_emailCaption->setBuddy(m_email);

    m_send = new QPushButton(sendIcon(), u"Отправить"_s, this);
    m_send->setObjectName(u"sBitBtn_send"_s);
    m_send->setAutoDefault(false);
    m_send->setIconSize(QSize(20, 20));
    m_send->setEnabled(false);
    m_subscribe = new QPushButton(u"Подписаться на новостную email-рассылку"_s, this);
    m_subscribe->setObjectName(u"sBitBtn_subscribe"_s);
    m_subscribe->setAutoDefault(false);
    m_subscribe->setProperty("link", true);
    m_subscribe->setVisible(false);

    m_social = new QGroupBox(u"Или свяжитесь со мной в соц. сетях с пометкой «Самвидра»"_s, this);
    m_social->setObjectName(u"sGroupBox_social"_s);
    auto *socialRow = new QHBoxLayout(m_social);
    socialRow->setContentsMargins(10, 14, 10, 10);
    for (const auto &[name, caption, network] :
         {std::tuple{u"sBitBtn_vkontakte"_s, u"Вконтакте"_s, u"vkontakte"_s},
          std::tuple{u"sBitBtn_facebook"_s, u"Facebook"_s, u"facebook"_s},
          std::tuple{u"sBitBtn_odnoklassniki"_s, u"Одноклассники"_s, u"odnoklassniki"_s},
          std::tuple{u"sBitBtn_telegram"_s, u"Телеграм"_s, u"telegram"_s}}) {
        auto *button = new QPushButton(caption, m_social);
        button->setObjectName(name);
        button->setAutoDefault(false);
        button->setProperty("small", true);
        connect(button, &QPushButton::clicked, this,
                [network] { OpenSitePage(SiteAddresses::SocialNetworkPage(network)); });
        socialRow->addWidget(button);
    }

    auto *form = new QGridLayout;
    form->setHorizontalSpacing(10);
    form->setVerticalSpacing(6);
    form->addWidget(m_categoryCaption, 0, 0);
    form->addWidget(m_category, 0, 1);
    form->addWidget(m_messageCaption, 1, 0, 1, 2);
    form->addWidget(m_message, 2, 0, 1, 2);
    form->addWidget(m_emailCaption, 3, 0, 1, 2);
    form->addWidget(m_email, 4, 0, 1, 2);
    form->setColumnStretch(1, 1);
    form->setRowStretch(2, 1);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_subscribe);
    buttons->addStretch();
    buttons->addWidget(m_send);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(22, 18, 22, 18);
    layout->setSpacing(10);
    layout->addWidget(m_greeting);
    layout->addWidget(m_explanation);
    layout->addLayout(form, 1);
    layout->addLayout(buttons);
    layout->addSpacing(4);
    layout->addWidget(m_social);
    resize(600, 580);

    connect(m_category, &QComboBox::currentIndexChanged, this, &TForm5::sComboBox_temaChange);
    connect(m_message, &QPlainTextEdit::textChanged, this, &TForm5::applyEnabling);
    connect(m_email, &QLineEdit::textChanged, this, &TForm5::applyEnabling);
    connect(m_send, &QPushButton::clicked, this, &TForm5::sBitBtn_sendClick);
    connect(m_subscribe, &QPushButton::clicked, this, [] { OpenSitePage(SiteAddresses::FollowPage()); });
}

void TForm5::openWithOther()
{
    // Chosen again when it already was, the subject would not change: the explanation is set here,
    // or a thanks from the last message would stay.
    m_category->setCurrentIndex(otherCategory);
    sComboBox_temaChange(otherCategory);
    show();
    raise();
    activateWindow();
}

void TForm5::sComboBox_temaChange(int category)
{
    if (m_thanked)
        return;
    m_explanation->setText(Explanation(category));
}

void TForm5::showEvent(QShowEvent *event)
{
    m_greeting->setText(u"Здравствуйте, "_s + SignedInUserName);
    QDialog::showEvent(event);
}

// Sending is allowed exactly while there is a message; subscribing is offered once there is an
// address to subscribe.
void TForm5::applyEnabling()
{
    if (m_thanked) {
        m_send->setEnabled(true);
        return;
    }
    m_send->setEnabled(!m_sending && !m_message->toPlainText().isEmpty());
    m_subscribe->setVisible(!m_email->text().isEmpty());
}

void TForm5::setComposing(bool composing)
{
    for (QWidget *part : std::initializer_list<QWidget *>{m_categoryCaption, m_category, m_messageCaption, m_message,
                                                          m_emailCaption, m_email})
        part->setVisible(composing);
    if (!composing)
        m_subscribe->setVisible(false);
}

void TForm5::sBitBtn_sendClick()
{
    if (m_thanked) {
        hide();
        return;
    }
    send();
}

void TForm5::send()
{
    if (m_sending || m_message->toPlainText().isEmpty())
        return;
    m_sending = true;
    m_message->setReadOnly(true);
    m_email->setReadOnly(true);
    applyEnabling();
    const FormFields fields = Feedback::Fields(GetMACAddress(), SignedInUserName, m_category->currentText(),
                                               m_message->toPlainText(), m_email->text(), Clock::now());
    m_client->postForm(SiteAddresses::FeedbackScript(), fields, Feedback::WaitMs, [this](const SiteAnswer &answer) {
        m_sending = false;
        m_message->setReadOnly(false);
        m_email->setReadOnly(false);
        switch (answer.outcome) {
        case SiteAnswer::Success:
            sent();
            break;
        case SiteAnswer::HttpError:
            notSent(u"Ошибка! Сайт программы ответил ошибкой (%1), и сообщение не отправлено. Попробуйте "
                    "отправить его снова немного позже"_s.arg(answer.status));
            break;
        case SiteAnswer::NetworkError:
            // A site address the program cannot use is no fault of the learner's connection.
            if (const QString problem = SiteAddresses::SiteRootProblem(); !problem.isEmpty())
                notSent(u"Ошибка! "_s + problem);
            else
                notSent(u"Ошибка! Скорее всего, у вас отключен доступ к Интернету. Проверьте, имеет ли программа "
                        "доступ к Интернету, и попробуйте отправить сообщение снова"_s);
            break;
        }
    });
}

void TForm5::sent()
{
    m_message->clear();
    if (!isVisible())
        return; // closed while it was going: the next opening starts afresh
    m_thanked = true;
    m_explanation->setText(m_email->text().isEmpty()
                               ? u"Спасибо! Ваше сообщение успешно отправлено"_s
                               : u"Спасибо! Ваше сообщение успешно отправлено. Если вы указали email правильно, "
                                 "ожидайте ответ. "_s);
    m_send->setText(u"Закрыть"_s);
    m_send->setIcon(closeIcon());
    setComposing(false);
    applyEnabling();
    m_send->setFocus();
}

// The message stays, to be sent again.
void TForm5::notSent(const QString &explanation)
{
    m_explanation->setText(explanation);
    applyEnabling();
}

void TForm5::hideEvent(QHideEvent *event)
{
    QDialog::hideEvent(event);
    m_thanked = false;
    m_send->setText(u"Отправить"_s);
    m_send->setIcon(sendIcon());
    setComposing(true);
    applyEnabling();
}
