#include "app/dedication_window.h"

#include "shell/view/card_scroll_box.h"
#include "shell/view/program_style.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QSvgWidget>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

struct Dedication
{
    const char *picture;
    const char16_t *text;
};

// The learners the program is for, each with the guide who meets them in it.
const Dedication dedications[] = {
    {":/pictures/kumara.svg",
     u"Тем, кто только начинает: кто впервые выводит अ и ещё путает ई с इ. Каждая буква, которую вы "
     u"узнали, — уже шаг к санскриту."},
    {":/pictures/samvidra.svg",
     u"Тем, кто учится сам, без учителя рядом: по вечерам, после работы, в дороге, урок за уроком. "
     u"Эта программа написана, чтобы вам было на что опереться."},
    {":/pictures/tilaman.svg",
     u"Тем, кто учится слышать и произносить: кто повторяет звуки вслух и хочет знать, где во рту "
     u"рождается каждый из них."},
    {":/pictures/orisan.svg",
     u"Тем, кто читает древние тексты в подлиннике или мечтает о том дне, когда прочтёт первую строку "
     u"сам, без перевода."},
    {":/pictures/gadzha.svg",
     u"Тем, кто возвращается: кто однажды бросил и снова открыл учебник. Санскрит терпелив — он ждал вас."},
};

} // namespace

TForm3::TForm3(QWidget *mainWindow)
    : m_mainWindow(mainWindow)
{
    setObjectName(u"TForm3"_s);
    setWindowTitle(u"Программа посвящяется"_s);

    m_box = new CardScrollBox(u"sScrollBox1"_s, u"sPanel_content"_s, this);
    m_box->setAccessibleName(u"Программа посвящается"_s);
    QWidget *content = m_box->widget();
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(28, 22, 28, 22);
    column->setSpacing(18);
    auto *heading = new QLabel(u"Программа посвящается:"_s, content);
    heading->setObjectName(u"sLabel_heading"_s);
    heading->setProperty("heading", true);
    column->addWidget(heading);
    auto *learners = new QLabel(u"всем, кто изучает санскрит"_s, content);
    learners->setObjectName(u"sLabel_learners"_s);
    learners->setProperty("dedicationLead", true);
    column->addWidget(learners);
    int number = 0;
    for (const Dedication &dedication : dedications) {
        ++number;
        auto *picture = new QSvgWidget(QString::fromLatin1(dedication.picture), content);
        picture->setObjectName(u"sImage_dedication%1"_s.arg(number));
        picture->setFixedSize(96, 120);
        auto *text = new QLabel(content);
        text->setObjectName(u"sLabel_dedication%1"_s.arg(number));
        text->setTextFormat(Qt::RichText);
        text->setText(ProgramStyle::WithDevanagariRuns(QString::fromUtf16(dedication.text), 15));
        text->setWordWrap(true);
        text->setProperty("dedication", true);
        auto *row = new QHBoxLayout;
        row->setSpacing(18);
        row->addWidget(picture, 0, Qt::AlignTop);
        row->addWidget(text, 1, Qt::AlignVCenter);
        column->addLayout(row);
    }
    auto *closing = new QLabel(u"Пусть санскрит откроется вам — буква за буквой, слово за словом."_s, content);
    closing->setObjectName(u"sLabel_wish"_s);
    closing->setWordWrap(true);
    closing->setAlignment(Qt::AlignCenter);
    closing->setProperty("dedicationLead", true);
    column->addSpacing(6);
    column->addWidget(closing);
    m_close = new QPushButton(u"Закрыть"_s, content);
    m_close->setObjectName(u"sBitBtn_close"_s);
    m_close->setAutoDefault(false);
    m_close->setMinimumWidth(120);
    m_close->hide();
    connect(m_close, &QPushButton::clicked, this, &QDialog::accept);
    column->addWidget(m_close, 0, Qt::AlignHCenter);
    column->addStretch();

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_box);
    resize(620, 560);

    m_timer = new QTimer(this);
    m_timer->setObjectName(u"Timer1"_s);
    m_timer->setInterval(5000);
    connect(m_timer, &QTimer::timeout, this, &TForm3::Timer1Timer);
}

void TForm3::open()
{
    m_box->verticalScrollBar()->setValue(0);
    m_timer->start();
    show();
    raise();
    activateWindow();
}

void TForm3::Timer1Timer()
{
    m_timer->stop();
    m_close->show();
}

void TForm3::done(int result)
{
    QDialog::done(result);
    m_mainWindow->raise();
    m_mainWindow->activateWindow();
}
