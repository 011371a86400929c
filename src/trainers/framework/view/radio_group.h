#pragma once

#include <QGroupBox>
#include <QStringList>

class QAbstractButton;
class QButtonGroup;

// A group of radio buttons that is one control: one caption, one chosen item, one stored value
// (the item's index). Its buttons are parts of it, not controls of their own.
class RadioGroup : public QGroupBox
{
    Q_OBJECT

public:
    RadioGroup(const QString &name, const QString &caption, const QStringList &items, QWidget *parent = nullptr);
    // The items in that many columns, filled one column after another, top to bottom.
    RadioGroup(const QString &name, const QString &caption, const QStringList &items, int columns,
               QWidget *parent = nullptr);

    int itemIndex() const;
    int count() const { return m_count; }
    QAbstractButton *item(int index) const;
    // Chooses the item, as a click on it would; -1 chooses none.
    void setItemIndex(int index);

signals:
    // Another item is chosen, by a click or by setItemIndex.
    void changed();

private:
    QButtonGroup *m_buttons;
    int m_count;
};
