#pragma once

#include "online/usage_report.h"

#include <QWidget>

#include <functional>

class SiteClient;

// The closing window, shown when the main window closes: the authors' appeal with "Пожертвовать",
// "Принять участие" and "Выход". Closing it ends the program: the learner's leaving time is
// stored, and the usage report is sent first when the learner agrees to it (asked of the profile
// database at that moment, so that a consent withdrawn in the settings counts). The program waits
// for the site at most UsageReport::WaitMs.
class TForm10 : public QWidget
{
    Q_OBJECT

public:
    explicit TForm10(QWidget *parent = nullptr);

    // Where the seconds spent on each trainer's pages come from (trainer 1 first); none without it.
    void setTrainerTimesSource(std::function<QList<TrainerTimes>()> source) { m_trainerTimes = std::move(source); }
    // How the program ends; QCoreApplication::quit() unless a test notes it instead.
    void setProgramEnder(std::function<void()> ender) { m_endProgram = std::move(ender); }

public slots:
    void sLabel_donateClick();
    void sLabel_take_partClick();

protected:
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void endProgram();

    SiteClient *m_client = nullptr;
    std::function<QList<TrainerTimes>()> m_trainerTimes;
    std::function<void()> m_endProgram;
    bool m_ending = false;
};
