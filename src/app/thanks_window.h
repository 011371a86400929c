#pragma once

#include <QDialog>

class QLabel;
class QTimer;

// "Благодарности": the program thanks the learner first, then the free projects it is built on and
// the makers of its fonts, in two lists that roll up under the greeting, over and over, while the
// window is open.
class TForm7 : public QDialog
{
    Q_OBJECT

public:
    // Where the first list starts again, from the window's top: just under the bottom panel's edge.
    static constexpr int RestartTop = 520;

    explicit TForm7(QWidget *parent = nullptr);

    // The menu item: greets the learner by name and starts the roll from the start.
    void open(const QString &userName);

    QLabel *firstList() const { return m_list1; }
    QLabel *secondList() const { return m_list2; }
    QWidget *greetingPanel() const { return m_hello; }

public slots:
    // Every 60 ms: one pixel up.
    void Timer1Timer();

protected:
    void done(int result) override;

private:
    void placeLists(int firstTop);

    QWidget *m_roll;
    QWidget *m_hello;
    QLabel *m_greeting;
    QLabel *m_list1;
    QLabel *m_list2;
    QWidget *m_bottom;
    QTimer *m_timer;
};
