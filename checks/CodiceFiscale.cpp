#include "checks/CodiceFiscale.h"

#include <array>

namespace CodiceFiscale {

namespace {

// Both tables are indexed by the character's place in this alphabet.
constexpr QStringView alphabet = u"0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";

constexpr std::array<int, 36> oddValues = {
    // 0  1  2  3  4   5   6   7   8   9
       1, 0, 5, 7, 9, 13, 15, 17, 19, 21,
    // A  B  C  D  E   F   G   H   I   J  K  L   M   N   O  P  Q  R   S   T   U   V   W   X   Y   Z
       1, 0, 5, 7, 9, 13, 15, 17, 19, 21, 2, 4, 18, 20, 11, 3, 6, 8, 12, 14, 16, 10, 22, 25, 24, 23,
};

constexpr std::array<int, 36> evenValues = {
    // 0  1  2  3  4  5  6  7  8  9
       0, 1, 2, 3, 4, 5, 6, 7, 8, 9,
    // A  B  C  D  E  F  G  H  I  J   K   L   M   N   O   P   Q   R   S   T   U   V   W   X   Y   Z
       0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25,
};

int valueIn(const std::array<int, 36> &table, QChar c)
{
    const qsizetype index = alphabet.indexOf(c);
    return index < 0 ? -1 : table[index];
}

} // namespace

int oddPositionValue(QChar c) { return valueIn(oddValues, c); }

int evenPositionValue(QChar c) { return valueIn(evenValues, c); }

QChar checkCharacter(QStringView code)
{
    constexpr qsizetype summed = length - 1;
    if (code.size() < summed)
        return {};
    int sum = 0;
    for (qsizetype i = 0; i < summed; ++i) {
        // i counts from 0, so even indexes are the odd positions.
        const int value = i % 2 == 0 ? oddPositionValue(code[i]) : evenPositionValue(code[i]);
        if (value < 0)
            return {};
        sum += value;
    }
    return QChar(u'A' + sum % 26);
}

} // namespace CodiceFiscale

bool isValidCodiceFiscale(QStringView code)
{
    if (code.size() != CodiceFiscale::length)
        return false;
    const QChar expected = CodiceFiscale::checkCharacter(code);
    return !expected.isNull() && code.back() == expected;
}
