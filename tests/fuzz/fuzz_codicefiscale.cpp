#include "checks/CodiceFiscale.h"
#include "checks/WhichCheck.h"
#include "core/Text.h"
#include "tests/fuzz/FuzzSupport.h"

#include <QString>

namespace {

// The published check-character rule, written out again from its two tables so that the library
// is compared with an independent reading of the rule.
int oddValue(char16_t c)
{
    static constexpr int kOdd[26] = {1, 0, 5, 7, 9, 13, 15, 17, 19, 21, 2, 4, 18,
                                     20, 11, 3, 6, 8, 12, 14, 16, 10, 22, 25, 24, 23};
    if (c >= u'0' && c <= u'9')
        return kOdd[c - u'0'];
    if (c >= u'A' && c <= u'Z')
        return kOdd[c - u'A'];
    return -1;
}

int evenValue(char16_t c)
{
    if (c >= u'0' && c <= u'9')
        return c - u'0';
    if (c >= u'A' && c <= u'Z')
        return c - u'A';
    return -1;
}

// The right 16th character, or a null character when one of the first 15 has no value.
QChar expectedCheck(const QString &code)
{
    int sum = 0;
    for (int i = 0; i < 15; ++i) {
        const int value = i % 2 == 0 ? oddValue(code[i].unicode()) : evenValue(code[i].unicode());
        if (value < 0)
            return {};
        sum += value;
    }
    return QChar(u'A' + sum % 26);
}

} // namespace

// Input: the code as UTF-8.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString code = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    const bool valid = isValidCodiceFiscale(code);
    const bool expected = code.size() == 16 && !expectedCheck(code).isNull() && code[15] == expectedCheck(code);
    FUZZ_CHECK2(valid == expected, code);
    if (code.size() >= 15)
        FUZZ_CHECK2(CodiceFiscale::checkCharacter(code) == expectedCheck(code), code);

    // The workspace's button opens the VAT check exactly for a trimmed text of digits only.
    const QString trimmed = Text::trimmed(code);
    bool digits = !trimmed.isEmpty();
    for (QChar c : trimmed)
        digits = digits && c >= u'0' && c <= u'9';
    FUZZ_CHECK2((whichCheck(code) == IdentifierCheck::VatNumber) == digits, code);
    return 0;
}
