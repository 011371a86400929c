#include "app/about_window.h"

#include "shell/program_values.h"
#include "shell/view/program_style.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSvgWidget>
#include <QTextBrowser>

using namespace Qt::StringLiterals;

namespace {

QString aboutText()
{
    const QString script = ProgramStyle::WithDevanagariRuns(u"देवनागरी"_s, 14);
    return u"<p>«Самвидра» — программа для русскоязычных учеников, изучающих санскрит. Она помогает освоить "
           "письмо деванагари (%1), звуки санскрита и их традиционную классификацию, читать и писать "
           "на деванагари и в латинских и кириллических транслитерациях.</p>"
           "<p>В программе:</p><ul>"
           "<li>курсы из уроков, с закладкой на уроке, где вы остановились, и отметками пройденных;</li>"
           "<li>одиннадцать тренажёров с опытом и уровнями;</li>"
           "<li>транслитератор: из деванагари в IAST, калькуттскую систему, ITRANS, Гарвард-Киото, "
           "SLP1, Вельтхёйса и три кириллические системы, а из шести из них — обратно;</li>"
           "<li>экранная клавиатура деванагари;</li>"
           "<li>профили учеников: на одном компьютере могут заниматься несколько человек, и у каждого "
           "свои успехи и настройки.</li></ul>"
           "<p><b>Что нового в версии %2</b></p><ul>"
           "<li>Шесть свободных шрифтов деванагари на выбор, с описанием каждого: «Настройки» → «Шрифты».</li>"
           "<li>Перенос профилей на другой компьютер: «Экспорт» и «Импорт» в окне входа.</li>"
           "<li>Тренажёр долготы гласных: текст распевается на доске, и долгие гласные звучат дольше.</li>"
           "<li>Тренажёры классификации звуков с рисунками положения языка и губ для каждой буквы.</li>"
           "<li>Обновление проверяет загруженную версию (её контрольную сумму SHA-256 и то, что она "
           "запускается) и только потом заменяет ею прежнюю.</li>"
           "<li>Напоминание Мелисара об отдыхе для глаз после часа занятий.</li>"
           "<li>Письмо авторам прямо из программы: «О программе» → «Связаться с автором».</li>"
           "<li>Программа работает в Linux и построена только на свободных библиотеках и шрифтах "
           "(о них — в окне «Благодарности»).</li></ul>"_s
        .arg(script, QString::fromLatin1(Program::Version));
}

} // namespace

TForm4::TForm4(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(u"TForm4"_s);
    setWindowTitle(u"О программе «Самвидра»"_s);

    auto *guide = new QSvgWidget(u":/pictures/samvidra.svg"_s, this);
    guide->setObjectName(u"sImage_samvidra"_s);
    guide->setFixedSize(128, 160);
    auto *title = new QLabel(u"Программа по изучению санскрита «Самвидра». Версия %1"_s.arg(QLatin1String(Program::Version)),
                             this);
    title->setObjectName(u"sLabel_title"_s);
    title->setProperty("heading", true);
    title->setWordWrap(true);
    auto *text = new QTextBrowser(this);
    text->setObjectName(u"sMemo_about"_s);
    text->setAccessibleName(u"О программе"_s);
    text->setOpenLinks(false);
    text->setHtml(aboutText());
    auto *ok = new QPushButton(u"Ок"_s, this);
    ok->setObjectName(u"sBitBtn_ok"_s);
    ok->setDefault(true);
    ok->setMinimumWidth(110);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    auto *guideColumn = new QVBoxLayout;
    guideColumn->addWidget(guide);
    guideColumn->addStretch();
    auto *right = new QVBoxLayout;
    right->setSpacing(10);
    right->addWidget(title);
    right->addWidget(text, 1);
    right->addWidget(ok, 0, Qt::AlignRight);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(20, 18, 22, 18);
    layout->setSpacing(18);
    layout->addLayout(guideColumn);
    layout->addLayout(right, 1);
    resize(760, 560);
}
