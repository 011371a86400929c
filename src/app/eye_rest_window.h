#pragma once

#include <QDialog>

class QLabel;
class QPushButton;
class QTimer;

// The eye-rest reminder: after an hour of active work in the main window the healer Мелисар asks
// the learner to rest the eyes and counts the proposed rest down. Only seconds in which the main
// window is active, shown and not minimised count toward the hour; the count starts at sign-in
// and again from zero whenever the reminder closes. How it was closed goes into the usage report:
// "0002," before the rest was over, "0003," after.
class TForm6 : public QDialog
{
    Q_OBJECT

public:
    static constexpr int ActiveSecondsBeforeRest = 3600;
    static constexpr int RestSeconds = 630;

    // mainWindow: the window whose active seconds count toward the hour.
    explicit TForm6(QWidget *mainWindow);

    // Sign-in: the hour begins.
    void startCounting();

    int activeSeconds() const { return m_activeSeconds; }
    int restLeft() const { return m_restLeft; }

    // The countdown as the reminder shows it: 629 is "10 минут 29 секунд".
    static QString CountdownText(int seconds);

public slots:
    void Timer_MelisarTimer();
    void Timer1Timer();

protected:
    // The button, Escape and the close box all end here.
    void done(int result) override;

private:
    QWidget *m_mainWindow;
    QLabel *m_greeting;
    QLabel *m_text;
    QLabel *m_countdown;
    QPushButton *m_close;
    QTimer *m_hour;
    QTimer *m_rest;
    int m_activeSeconds = 0;
    int m_restLeft = 0;
    bool m_open = false;
};
