#pragma once

#include <QDialog>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class SiteClient;

// "Написать письмо автору программы": a message to the program's authors, posted to the site's
// feedback script, with the chosen subject and, if the learner wants an answer, an e-mail address.
// After a message has gone the window thanks the learner and its button closes it; hidden, it is
// ready for the next message. The social network buttons open the program's pages on its site.
class TForm5 : public QDialog
{
    Q_OBJECT

public:
    explicit TForm5(QWidget *parent = nullptr);

    // Every "write to the author" of the program comes here: the window appears with the subject
    // "Другое" chosen.
    void openWithOther();

    static const QStringList &Categories();
    // The explanation under the greeting for each subject, in the order of Categories().
    static QString Explanation(int category);

public slots:
    void sBitBtn_sendClick();
    void sComboBox_temaChange(int category);

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void send();
    void sent();
    void notSent(const QString &explanation);
    void setComposing(bool composing);
    void applyEnabling();

    SiteClient *m_client;
    QLabel *m_greeting;
    QLabel *m_explanation;
    QLabel *m_categoryCaption;
    QComboBox *m_category;
    QLabel *m_messageCaption;
    QPlainTextEdit *m_message;
    QLabel *m_emailCaption;
    QLineEdit *m_email;
    QPushButton *m_send;
    QPushButton *m_subscribe;
    QGroupBox *m_social;
    bool m_thanked = false;
    bool m_sending = false;
};
