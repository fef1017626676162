#pragma once

#include "ui/checks/IdentifierCheckWindow.h"

// frmPartitaIva: tells whether a VAT number has the right check digit and names the office that
// issued it.
class PartitaIva final : public IdentifierCheckWindow
{
    Q_OBJECT
public:
    PartitaIva(Context &context, QWidget *parent);

    QLineEdit *const txtPartitaIva;

    // Only digits get in by the keyboard; Enter moves on to "Controlla". True when the key is
    // swallowed.
    bool txtPartitaIvaKeyDown(QKeyEvent *event);
    // Text pasted or dropped into the edit keeps its digits only.
    void txtPartitaIvaTyping();

protected:
    Verdict verdict(const QString &code) const override;
    bool editKeyDown(QKeyEvent *event) override { return txtPartitaIvaKeyDown(event); }
};
