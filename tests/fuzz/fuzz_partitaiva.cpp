#include "checks/PartitaIvaCheck.h"
#include "tests/fuzz/FuzzSupport.h"

#include <QString>

namespace {

// The Luhn rule of the partita IVA, written out again.
bool expectedValid(const QString &number)
{
    if (number.size() != 11)
        return false;
    int sum = 0;
    for (int i = 0; i < 11; ++i) {
        const char16_t c = number[i].unicode();
        if (c < u'0' || c > u'9')
            return false;
        if (i == 10)
            break;
        const int digit = c - u'0';
        sum += i % 2 == 0 ? digit : (2 * digit > 9 ? 2 * digit - 9 : 2 * digit);
    }
    return number[10].unicode() - u'0' == (10 - sum % 10) % 10;
}

} // namespace

// Input: the number as UTF-8.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString number = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    FUZZ_CHECK2(isValidPartitaIva(number) == expectedValid(number), number);

    // The office code is characters 8 to 10, and a name comes only from an exact row.
    const QStringView code = officeCodeOf(number);
    if (number.size() >= 10)
        FUZZ_CHECK2(code == QStringView(number).mid(7, 3), number);
    const QString name = officeName(code);
    bool listed = false;
    for (const VatOffice &office : vatOffices())
        if (office.code == code) {
            listed = true;
            FUZZ_CHECK2(name == office.name, number);
        }
    if (!listed)
        FUZZ_CHECK2(name.isEmpty(), number);
    return 0;
}
