#pragma once

#include "ui/checks/IdentifierCheckWindow.h"

// frmCodFisc: tells whether a fiscal code has the right check letter.
class CodFisc final : public IdentifierCheckWindow
{
    Q_OBJECT
public:
    CodFisc(Context &context, QWidget *parent);

    QLineEdit *const txtCodFisc;

    // Every change the user makes: the text is trimmed and its letters upper-cased.
    void txtCodFiscTyping();

protected:
    Verdict verdict(const QString &code) const override;
    // The edit itself is upper-cased, so a code given in lower case shows as it was checked.
    QString textToCheck() override;
};
