#pragma once

#include <QString>

// Which check the trainee workspace opens for its code field.
enum class IdentifierCheck {
    FiscalCode, // empty, or holding anything but digits
    VatNumber,  // digits only
};

// Decided on the field's text trimmed.
IdentifierCheck whichCheck(const QString &fieldText);
