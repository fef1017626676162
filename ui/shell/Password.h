#pragma once

#include <QWidget>

struct Context;
class QLabel;
class QLineEdit;
class QPushButton;
class FocusFrame;

// frmPassword: the program's main window, asking for the access password.
class Password : public QWidget
{
    Q_OBJECT
public:
    explicit Password(Context &context, QWidget *parent = nullptr);

    QLabel *lblPrompt;
    QLineEdit *txtPassword;
    FocusFrame *effPassword;
    QPushButton *cmdOK;
    QPushButton *cmdEsci;
    QPushButton *btnCambiaPassword;

    // Shown again after the change window closes: empty field, focus in it.
    void returnFromChange();

signals:
    void loggedIn();        // the start screen takes over
    void changeRequested(); // the change window takes over
    void exitRequested();   // the program ends

protected:
    void showEvent(QShowEvent *event) override;
    // The program's main window: closing it, by Esci or otherwise, ends the program.
    void closeEvent(QCloseEvent *event) override;

private:
    void FormShow();
    void txtPasswordChange();
    void txtPasswordKeyDown();
    void cmdOKClick();
    void cmdEsciClick();
    void btnCambiaPasswordClick();

    Context &m_context;
};
