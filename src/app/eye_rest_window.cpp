/*
 * Builds the eye-rest reminder and runs it with two one-second timers. m_hour runs from
 * startCounting and counts only the seconds in which the reminder is closed and the main window is
 * shown, active and not minimised. When the count reaches ActiveSecondsBeforeRest, m_hour stops,
 * the cloud is filled in, the window is shown, and m_rest starts counting RestSeconds down. done
 * ends both phases: it reports how the reminder was closed, puts back the first text and restarts
 * m_hour from zero.
 */
#include "app/eye_rest_window.h"

#include "shell/program_values.h"
#include "shell/view/program_style.h"
#include "shell/view/speech_cloud.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSvgWidget>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

const QString restText = u"Вы занимаетесь уже 1 час. Вашим глазам нужно отдохнуть, прогуляйтесь, посмотрите вдаль, "
                         "сделайте зарядку и приходите через"_s;
const QString hint = u"Мелисар — целитель. Он бережёт здоровье учеников и напоминает об отдыхе, "
                     "когда занятия затягиваются"_s;

// Makes a word-wrapped label placed top-left in the cloud. Plain text format keeps any markup-like
// characters in the text from being interpreted.
QLabel *cloudText(const QString &name, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setProperty("cloudText", true);
    return label;
}

} // namespace

TForm6::TForm6(QWidget *mainWindow)
    : m_mainWindow(mainWindow)
{
    setObjectName(u"TForm6"_s);
    setWindowTitle(u"Сообщение от Мелисар"_s);
    setWindowFlag(Qt::WindowStaysOnTopHint);

    // Мелисар with his name in both scripts.
    auto *picture = new QSvgWidget(u":/pictures/melisar.svg"_s, this);
    picture->setObjectName(u"sImage_melisar"_s);
    picture->setFixedSize(160, 200);
    picture->setToolTip(hint);
    auto *devanagariName = new QLabel(u"मेलिसार"_s, this);
    devanagariName->setObjectName(u"sLabel_melisar_dev"_s);
    devanagariName->setAlignment(Qt::AlignHCenter);
    devanagariName->setToolTip(hint);
    ProgramStyle::ShowDevanagari(devanagariName, ProgramStyle::DevanagariRole::Letter);
    auto *name = new QLabel(u"Мелисар"_s, this);
    name->setObjectName(u"sLabel_melisar"_s);
    name->setAlignment(Qt::AlignHCenter);
    name->setToolTip(hint);
    auto *guide = new QVBoxLayout;
    guide->setSpacing(2);
    guide->addStretch();
    guide->addWidget(picture);
    guide->addWidget(devanagariName);
    guide->addWidget(name);
    guide->addStretch();

    // What he says.
    auto *cloud = new SpeechCloud(u"sImage_oblako"_s, u"sLabel_hello_user"_s, SpeechCloud::TailLeft, this);
    m_greeting = cloud->label();
    m_greeting->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Both texts go into the cloud's own layout below its greeting label. The static_cast relies
    // on SpeechCloud laying itself out with a QVBoxLayout.
    m_text = cloudText(u"sLabel2"_s, cloud);
    m_text->setText(restText);
    m_countdown = cloudText(u"sLabel_timer"_s, cloud);
    m_countdown->setText(CountdownText(RestSeconds));
    auto *cloudLayout = static_cast<QVBoxLayout *>(cloud->layout());
    cloudLayout->setSpacing(10);
    cloudLayout->addWidget(m_text);
    cloudLayout->addWidget(m_countdown);
    cloudLayout->addStretch();
    cloud->setMinimumWidth(380);
    cloud->show();

    m_close = new QPushButton(u"Я достаточно отдохнул. Закрыть и продолжить"_s, this);
    m_close->setObjectName(u"sBitBtn_close"_s);
    m_close->setDefault(true);
    connect(m_close, &QPushButton::clicked, this, &QDialog::accept);

    auto *top = new QHBoxLayout;
    top->setSpacing(12);
    top->addLayout(guide);
    top->addWidget(cloud, 1);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 18, 20, 18);
    layout->setSpacing(14);
    layout->addLayout(top, 1);
    layout->addWidget(m_close, 0, Qt::AlignRight);
    resize(640, 340);

    // Neither timer starts here: m_hour waits for startCounting, and m_rest waits for the hour to
    // be reached.
    m_hour = new QTimer(this);
    m_hour->setObjectName(u"Timer_Melisar"_s);
    m_hour->setInterval(1000);
    connect(m_hour, &QTimer::timeout, this, &TForm6::Timer_MelisarTimer);
    m_rest = new QTimer(this);
    m_rest->setObjectName(u"Timer1"_s);
    m_rest->setInterval(1000);
    connect(m_rest, &QTimer::timeout, this, &TForm6::Timer1Timer);
}

QString TForm6::CountdownText(int seconds)
{
    // Uses integer division and remainder, so RestSeconds 630 gives "10 минут 30 секунд".
    return u"%1 минут %2 секунд"_s.arg(seconds / 60).arg(seconds % 60);
}

void TForm6::startCounting()
{
    m_activeSeconds = 0;
    m_hour->start();
}

void TForm6::Timer_MelisarTimer()
{
    // Seconds that fail this test are not counted at all, so the hour is active time rather than
    // wall-clock time. While the reminder is open, the count stays where it is.
    if (m_open || !m_mainWindow->isVisible() || !m_mainWindow->isActiveWindow() || m_mainWindow->isMinimized())
        return;
    // Because of the pre-increment, the 3600th counted second is the one that opens the reminder.
    if (++m_activeSeconds < ActiveSecondsBeforeRest)
        return;
    // Each opening takes the greeting from SignedInUserName. It also shows the countdown label
    // again at the full 630 seconds, since the label was hidden when the previous rest ran out.
    m_greeting->setText(SignedInUserName);
    m_restLeft = RestSeconds;
    m_countdown->setText(CountdownText(m_restLeft));
    m_countdown->show();
    m_rest->start();
    m_hour->stop();
    m_open = true;
    show();
    raise();
    activateWindow();
}

void TForm6::Timer1Timer()
{
    // A tick that arrives with nothing left changes nothing, so the label never shows a negative
    // time.
    if (m_restLeft <= 0)
        return;
    --m_restLeft;
    m_countdown->setText(CountdownText(m_restLeft));
    // At zero m_rest stops itself. m_restLeft stays at 0, which done then reports as "0003,".
    if (m_restLeft == 0) {
        m_text->setText(u"Вы отдохнули? Если ваши глаза чувствуют себя хорошо, продолжайте "_s);
        m_countdown->hide();
        m_rest->stop();
    }
}

void TForm6::done(int result)
{
    // Only a close that ends a shown reminder is reported and restarts the hour; any other done
    // call goes straight to QDialog.
    if (m_open) {
        m_open = false;
        AddUsageActionCode(m_restLeft > 0 ? u"0002,"_s : u"0003,"_s);
        m_activeSeconds = 0;
        m_hour->start();
        m_rest->stop();
        m_text->setText(restText);
    }
    QDialog::done(result);
}
