#include "trainers/framework/view/period_bar.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using Statistics::Period;

PeriodBar::PeriodBar(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(u"sPanel_periods"_s);
    const std::pair<const char16_t *, const char16_t *> buttons[] = {
        {u"sBitBtn_segodnya", u"Сегодня"}, {u"sBitBtn_vchera", u"Вчера"},
        {u"sBitBtn_nedelya", u"Неделя"},   {u"sBitBtn_mesyac", u"Месяц"},
        {u"sBitBtn_kvartal", u"Квартал"},  {u"sBitBtn_god", u"Год"},
        {u"sBitBtn_all_days", u"Все дни"}, {u"sBitBtn_change_date", u"Указать дату"},
    };
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(6);
    row->addStretch();
    for (const auto &[name, caption] : buttons) {
        auto *button = new QPushButton(QString::fromUtf16(caption), this);
        button->setObjectName(QString::fromUtf16(name));
        button->setProperty("period", true);
        button->setFocusPolicy(Qt::TabFocus);
        // As wide as when it is bold, so that the row never moves when another button is chosen.
        button->setProperty("chosen", true);
        button->ensurePolished();
        button->setMinimumWidth(button->sizeHint().width());
        button->setProperty("chosen", false);
        button->style()->unpolish(button);
        button->style()->polish(button);
        m_buttons.append(button);
        row->addWidget(button);
    }
    row->addStretch();
    setShown(Period::Today);
}

QPushButton *PeriodBar::button(Period period) const
{
    return m_buttons.value(int(period));
}

void PeriodBar::setShown(Period period)
{
    m_shown = period;
    for (qsizetype i = 0; i < m_buttons.size(); ++i) {
        QPushButton *button = m_buttons[i];
        const bool chosen = i == int(period);
        if (button->property("chosen").toBool() == chosen)
            continue;
        // The style sheet makes the chosen button bold: it is polished again to show it.
        button->setProperty("chosen", chosen);
        button->style()->unpolish(button);
        button->style()->polish(button);
    }
}

DateRangeTab::DateRangeTab(const QString &applyName, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(u"sTabSheet_date"_s);
    const auto dateField = [this](const QString &name) {
        auto *field = new QDateEdit(this);
        field->setObjectName(name);
        field->setCalendarPopup(true);
        field->setDisplayFormat(u"dd.MM.yyyy"_s);
        field->setMinimumDate(Statistics::AllDaysFirst());
        field->setMinimumWidth(150);
        return field;
    };
    m_from = dateField(u"sDateEdit_ot"_s);
    m_to = dateField(u"sDateEdit_do"_s);
    auto *fromLabel = new QLabel(u"От: "_s, this);
    fromLabel->setBuddy(m_from);
    auto *toLabel = new QLabel(u"До: "_s, this);
    toLabel->setBuddy(m_to);
    m_apply = new QPushButton(u"Применить"_s, this);
    m_apply->setObjectName(applyName);

    auto *fields = new QGridLayout;
    fields->setHorizontalSpacing(10);
    fields->setVerticalSpacing(12);
    fields->addWidget(fromLabel, 0, 0, Qt::AlignRight);
    fields->addWidget(m_from, 0, 1);
    fields->addWidget(toLabel, 1, 0, Qt::AlignRight);
    fields->addWidget(m_to, 1, 1);
    fields->addWidget(m_apply, 2, 1, Qt::AlignLeft);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 24, 24, 24);
    auto *row = new QHBoxLayout;
    row->addStretch();
    row->addLayout(fields);
    row->addStretch();
    layout->addLayout(row);
    layout->addStretch();
}

Statistics::Days DateRangeTab::days() const
{
    return {m_from->date(), m_to->date()};
}

void DateRangeTab::setDays(const Statistics::Days &days)
{
    m_from->setDate(days.first);
    m_to->setDate(days.last);
}
