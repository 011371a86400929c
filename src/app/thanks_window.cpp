/*
 * Builds the thanks dialog, in which two rich-text lists sit on a full-window panel and a 60 ms
 * timer moves them up one pixel at a time. The greeting panel on top and the close-button panel at
 * the bottom are painted over the lists where they come in and go out. open sets the greeting,
 * measures every panel once styles apply, puts the first list at RestartTop and starts the timer.
 * The second list always hangs under the first, so only the first list's top is tracked. done
 * stops the timer when the dialog closes.
 */
#include "app/thanks_window.h"

#include "shell/view/program_fonts.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

// The fixed window width; the list width comes from it as 600 − 2 × 36 = 528.
constexpr int windowWidth = 600;
// Height of the close-button panel below RestartTop, so the window is 520 + 64 = 584 pixels tall.
constexpr int bottomHeight = 64;
// Side margin shared by the lists and the greeting's layout, so both columns of text line up.
constexpr int listMargin = 36;

// One thanked item as a rich-text paragraph: the name in bold, a line break, then what it does.
QString entry(const QString &name, const QString &what)
{
    return u"<p style=\"margin-bottom: 10px;\"><b>%1</b><br>%2</p>"_s.arg(name, what);
}

// A section heading, set larger and in its own colour so it stands apart from the entries.
QString heading(const QString &text)
{
    return u"<p style=\"margin-bottom: 14px; font-size: 12pt; color: #9a4f12;\"><b>%1</b></p>"_s.arg(text);
}

// A word in the face itself, so that the thanks show what each maker made.
QString sample(const QString &family)
{
    // The family goes in single quotes inside the style, so a family name with spaces still works.
    return u"<span style=\"font-family: '%1'; font-size: 16pt;\">संस्कृतम्</span>"_s.arg(family);
}

// The first list is a heading followed by the projects, one entry each, in the alphabetical order
// that the greeting's hint announces.
QString projectsList()
{
    return heading(u"Свободным проектам, на которых построена «Самвидра»:"_s)
        + entry(u"CMake"_s, u"собирает программу из исходного кода"_s)
        + entry(u"cpp-httplib"_s, u"на нём работает сайт программы: уроки, обновления, письма авторам"_s)
        + entry(u"Debian"_s, u"свободная система, из пакетов которой программа берёт библиотеки и шрифты"_s)
        + entry(u"eSpeak NG"_s, u"его голосом записаны звуки букв в тренажёрах"_s)
        + entry(u"GIFLIB"_s, u"сохраняет анимацию распевания в файл GIF"_s)
        + entry(u"Ninja"_s, u"быстро пересобирает программу при каждом изменении"_s)
        + entry(u"Qt"_s, u"окна, звук, сеть, рисунки и встроенный браузер уроков"_s)
        + entry(u"SQLite"_s, u"хранит профили учеников, их успехи и настройки"_s);
}

QString fontsList()
{
    // The samples below read this list at indexes 0 to 5, so DevanagariFamilies must return at
    // least six names, and its order decides which face each entry shows.
    const QStringList faces = ProgramFonts::DevanagariFamilies();
    return heading(u"Создателям шрифтов, которыми программа пишет:"_s)
        + entry(u"Google"_s, u"Noto Sans — шрифт всех русских текстов программы"_s)
        + entry(u"IMRC (Индия) для Кембриджского университета"_s,
                u"Nakula и Sahadeva %1 %2<br>латиница в них — из шрифта Nimbus Roman No9 L (URW++)"_s.arg(
                    sample(faces[2]), sample(faces[3])))
        + entry(u"Monotype для Google"_s, u"Noto Sans Devanagari %1"_s.arg(sample(faces[0])))
        + entry(u"Red Hat, проект Lohit"_s, u"Lohit Devanagari %1"_s.arg(sample(faces[1])))
        + entry(u"SIL International"_s, u"Annapurna SIL %1"_s.arg(sample(faces[5])))
        + entry(u"Universal Thirst, Indian Type Foundry и Monotype для Google"_s,
                u"Noto Serif Devanagari %1"_s.arg(sample(faces[4])))
        + u"<p style=\"margin-top: 18px;\"><b>И всем, кто изучает санскрит вместе с «Самвидрой»</b> — "
          "за каждый пройденный урок, каждый вопрос и каждое письмо.</p>"_s;
}

// Makes a wrapped, centred rich-text label on the roll panel; it gets no size here, because its
// height depends on its width and on the styles applied later in open.
QLabel *rollingList(const QString &name, const QString &text, QWidget *parent)
{
    auto *list = new QLabel(parent);
    list->setObjectName(name);
    list->setTextFormat(Qt::RichText);
    list->setWordWrap(true);
    list->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    list->setText(text);
    return list;
}

} // namespace

TForm7::TForm7(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(u"TForm7"_s);
    setWindowTitle(u"Благодарности"_s);
    // The faces are registered before the lists are built and painted, so the font-family names in
    // the samples can be found.
    ProgramFonts::RegisterDevanagariFaces();

    // The lists roll on the window's whole face; the greeting above and the button below cover
    // them where they go in and out.
    m_roll = new QWidget(this);
    m_roll->setObjectName(u"sPanel_roll"_s);
    // placeLists puts the second list directly under the first, so the two roll as one column.
    m_list1 = rollingList(u"sLabel_list1"_s, projectsList(), m_roll);
    m_list2 = rollingList(u"sLabel_list2"_s, fontsList(), m_roll);

    // As a later sibling of m_roll it is painted over the lists; the styled-background attribute
    // lets the style sheet fill it, so the lists passing under it are hidden.
    m_hello = new QWidget(this);
    m_hello->setObjectName(u"sPanel_hello"_s);
    m_hello->setAttribute(Qt::WA_StyledBackground);
    auto *title = new QLabel(u"Благодарности: "_s, m_hello);
    title->setObjectName(u"sLabel_title"_s);
    title->setProperty("heading", true);
    auto *order = new QLabel(u"(в алфавитном порядке)"_s, m_hello);
    order->setObjectName(u"sLabel_order"_s);
    order->setProperty("hint", true);
    m_greeting = new QLabel(m_hello);
    m_greeting->setObjectName(u"sLabel_hello"_s);
    // Plain text, so the learner's name is shown exactly as typed and is never read as markup.
    m_greeting->setTextFormat(Qt::PlainText);
    m_greeting->setWordWrap(true);
    m_greeting->setAlignment(Qt::AlignHCenter);
    auto *titleRow = new QHBoxLayout;
    titleRow->addStretch();
    titleRow->addWidget(title);
    titleRow->addWidget(order, 0, Qt::AlignBaseline);
    titleRow->addStretch();
    auto *helloLayout = new QVBoxLayout(m_hello);
    helloLayout->setContentsMargins(listMargin, 18, listMargin, 14);
    helloLayout->setSpacing(12);
    helloLayout->addLayout(titleRow);
    helloLayout->addWidget(m_greeting);

    m_bottom = new QWidget(this);
    m_bottom->setObjectName(u"sPanel_bottom"_s);
    // Also a later sibling with a filled background, so the lists rising from y 520 stay hidden
    // behind it until they pass its top edge.
    m_bottom->setAttribute(Qt::WA_StyledBackground);
    auto *close = new QPushButton(u"Закрыть"_s, m_bottom);
    close->setObjectName(u"sBitBtn_close"_s);
    close->setMinimumWidth(120);
    // accept ends in done, which also stops the roll.
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    auto *bottomLayout = new QHBoxLayout(m_bottom);
    bottomLayout->addStretch();
    bottomLayout->addWidget(close);
    bottomLayout->addStretch();

    setFixedSize(windowWidth, RestartTop + bottomHeight);
    // The roll panel covers the whole window, so the lists can move up past y 0 and are clipped at
    // the window's edges.
    m_roll->setGeometry(rect());
    m_bottom->setGeometry(0, RestartTop, windowWidth, bottomHeight);

    m_timer = new QTimer(this);
    m_timer->setObjectName(u"Timer1"_s);
    // One pixel every 60 ms is about 16 to 17 pixels a second.
    m_timer->setInterval(60);
    connect(m_timer, &QTimer::timeout, this, &TForm7::Timer1Timer);
}

void TForm7::open(const QString &userName)
{
    m_greeting->setText(u"В первую очередь благодарим вас, "_s + userName + u"!"_s + u"\n\n"_s
                        + u"Спасибо, что изучаете санскрит, выбрав программу «Самвидра»! "_s);
    // Sizes as the style sheet makes them.
    ensurePolished();
    for (QWidget *part : {static_cast<QWidget *>(m_hello), static_cast<QWidget *>(m_list1),
                          static_cast<QWidget *>(m_list2)})
        part->ensurePolished();
    // The greeting's height follows its wrapped text at 600 px; if its layout reports no
    // height-for-width, the size hint is used instead.
    m_hello->setGeometry(0, 0, windowWidth,
                        m_hello->hasHeightForWidth() ? m_hello->heightForWidth(windowWidth) : m_hello->sizeHint().height());
    const int listWidth = windowWidth - 2 * listMargin;
    // Each list gets the height its wrapped text needs at 528 px, and the restart test in
    // Timer1Timer depends on these heights.
    m_list1->resize(listWidth, m_list1->heightForWidth(listWidth));
    m_list2->resize(listWidth, m_list2->heightForWidth(listWidth));
    // Starting again from RestartTop on every open means a reopened window does not resume where
    // the roll last stopped.
    placeLists(RestartTop);
    m_timer->start();
    show();
    raise();
    activateWindow();
}

void TForm7::placeLists(int firstTop)
{
    m_list1->move(listMargin, firstTop);
    // The second list follows the first list's bottom edge, so moving the first list moves the
    // whole column.
    m_list2->move(listMargin, m_list1->y() + m_list1->height());
}

void TForm7::Timer1Timer()
{
    placeLists(m_list1->y() - 1);
    // The roll restarts once the second list's bottom reaches the greeting's bottom edge (y1 + h1
    // + h2 ≤ greeting height). For example, with a greeting of 150 and lists of 400 and 500, it
    // restarts when y1 ≤ −750: 1270 ticks after 520, about 76 s.
    if (m_list1->y() <= m_hello->height() - m_list1->height() - m_list2->height())
        placeLists(RestartTop);
}

void TForm7::done(int result)
{
    // accept and reject both end here, so closing by the button, by Escape or from the title bar
    // all stop the timer.
    m_timer->stop();
    QDialog::done(result);
}
