#pragma once

#include <QDialog>

// "О программе «Самвидра»": the program's version, what it is for and what is new in this version.
class TForm4 : public QDialog
{
    Q_OBJECT

public:
    explicit TForm4(QWidget *parent = nullptr);
};
