#pragma once

#include <QDialog>

class CardScrollBox;
class QPushButton;
class QTimer;

// "Программа посвящяется" (so its caption has always been written): the program's dedication to the
// learners of Sanskrit, in a box the wheel scrolls 13 pixels a notch. Its "Закрыть" at the end
// appears five seconds after the window is first opened, so that the dedication is read before
// it is closed. Closing it brings the main window forward.
class TForm3 : public QDialog
{
    Q_OBJECT

public:
    // mainWindow: brought forward when this window closes.
    explicit TForm3(QWidget *mainWindow);

    // The menu item: the dedication from its top, the five seconds running.
    void open();

public slots:
    void Timer1Timer();

protected:
    void done(int result) override;

private:
    QWidget *m_mainWindow;
    CardScrollBox *m_box;
    QPushButton *m_close;
    QTimer *m_timer;
};
