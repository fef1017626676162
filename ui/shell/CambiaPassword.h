/*
 * Declares the password-change window. Its three masked fields, their focus frames and both
 * buttons are public members. closed() is emitted from closeEvent, so whoever opened this
 * non-modal window learns when it is gone.
 */
#pragma once

#include <QWidget>

struct Context;
class QLineEdit;
class QPushButton;
class EnterOrder;
class FocusFrame;

// frmCambiaPassword: changes the access password. Not modal: the password window hides meanwhile.
class CambiaPassword : public QWidget
{
    Q_OBJECT
public:
    explicit CambiaPassword(Context &context, QWidget *parent = nullptr);

    QLineEdit *txtPasswordOld;
    QLineEdit *txtPasswordNew;
    QLineEdit *txtConferma;
    FocusFrame *effPasswordOld;
    FocusFrame *effPasswordNew;
    FocusFrame *effConferma;
    QPushButton *cmdOK;
    QPushButton *cmdEsci;

signals:
    void closed();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void FormShow();
    void updateOk();
    void cmdOKClick();
    void failed();

    Context &m_context;
    EnterOrder *m_enterOrder;
};
