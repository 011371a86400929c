#include "trainers/framework/view/radio_group.h"

#include <QButtonGroup>
#include <QRadioButton>
#include <QGridLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

RadioGroup::RadioGroup(const QString &name, const QString &caption, const QStringList &items, QWidget *parent)
    : RadioGroup(name, caption, items, 1, parent)
{
}

RadioGroup::RadioGroup(const QString &name, const QString &caption, const QStringList &items, int columns,
                       QWidget *parent)
    : QGroupBox(caption, parent), m_buttons(new QButtonGroup(this)), m_count(int(items.size()))
{
    setObjectName(name);
    auto *layout = new QGridLayout(this);
    const int rows = std::max(1, (m_count + std::max(columns, 1) - 1) / std::max(columns, 1));
    for (int i = 0; i < m_count; ++i) {
        auto *button = new QRadioButton(items[i], this);
        button->setObjectName(u"%1_%2"_s.arg(name).arg(i));
        m_buttons->addButton(button, i);
        layout->addWidget(button, i % rows, i / rows);
    }
    connect(m_buttons, &QButtonGroup::idToggled, this, [this](int, bool checked) {
        if (checked)
            emit changed();
    });
}

QAbstractButton *RadioGroup::item(int index) const
{
    return m_buttons->button(index);
}

int RadioGroup::itemIndex() const
{
    return m_buttons->checkedId();
}

void RadioGroup::setItemIndex(int index)
{
    if (index == itemIndex())
        return;
    if (QAbstractButton *button = m_buttons->button(index)) {
        button->setChecked(true);
        return;
    }
    // An exclusive group keeps one button checked whatever is unchecked: none is chosen only with
    // the exclusivity off for a moment.
    m_buttons->setExclusive(false);
    if (QAbstractButton *checked = m_buttons->checkedButton())
        checked->setChecked(false);
    m_buttons->setExclusive(true);
    emit changed();
}
