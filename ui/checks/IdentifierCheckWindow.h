#pragma once

#include "ui/Prompter.h"

#include <QDialog>
#include <QString>

class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;
struct Context;

// What the fiscal code and VAT number windows share: the framed window with the logo, the
// instruction, one edit on a gradient strip, "Controlla" and "Chiudi", and the check button's flow:
// a text of the wrong length is reported and the window stays open for a correction; any other text
// gets its verdict and the window closes.
class IdentifierCheckWindow : public QDialog
{
    Q_OBJECT
public:
    struct Layout {
        const char *windowName;
        QString caption;
        QString logo; // resource of the picture at the top
        int clientWidth;
        QString instruction;
        const char *editName;
        qsizetype codeLength;   // the edit's maximum length, and the only length that is checked
        QString lengthMessage;
    };
    struct Verdict {
        MessageKind kind;
        QString text;
    };

    // The text to check, as the caller hands it over. A longer text than the code length is kept
    // whole, so that the length message reports it instead of a shortened copy being checked.
    void presetCode(const QString &code);

    QLabel *lblTitolo = nullptr;
    QPushButton *btnControlla = nullptr;
    QPushButton *btnChiudi = nullptr;

    void btnControllaClick();

protected:
    IdentifierCheckWindow(Context &context, QWidget *parent, const Layout &layout);

    QLineEdit *codeEdit() const { return m_edit; }
    // The verdict on an upper-cased text of the right length.
    virtual Verdict verdict(const QString &code) const = 0;
    // What "Controlla" checks: the edit's text upper-cased.
    virtual QString textToCheck();
    // Keys reaching the edit; true when the key is consumed. Enter only moves on to "Controlla".
    virtual bool editKeyDown(QKeyEvent *event);
    // Replaces the edit's text after the user changed it, keeping the caret where `caret` says.
    void rewriteCode(const QString &text, qsizetype caret);

    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    Context &m_context;
    QLineEdit *m_edit = nullptr;
    const qsizetype m_codeLength;
    const QString m_lengthMessage;
};
