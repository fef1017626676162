/*
 * A trimmed text of digits alone selects the VAT check; anything else, a blank field included,
 * selects the fiscal code check.
 */
#include "checks/WhichCheck.h"

#include "core/Text.h"

IdentifierCheck whichCheck(const QString &fieldText)
{
    const QString code = Text::trimmed(fieldText);
    if (!code.isEmpty() && Text::isAllDigits(code))
        return IdentifierCheck::VatNumber;
    return IdentifierCheck::FiscalCode;
}
