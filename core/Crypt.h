#pragma once

#include <QString>
#include <QStringView>

#include <cstdint>
#include <stdexcept>

// The reversible scrambler of the password file: two upper-case hexadecimal digits per character.
// Only the low 8 bits of each character code take part.
namespace Crypt {

struct Keys {
    std::uint16_t start;
    std::uint16_t multiplier;
    std::uint16_t addend;
};
// The constants the installed password file was made with; changing them locks every user out.
inline constexpr Keys kDefaultKeys{0x5A3C, 0xC6B1, 0x3E8D};

class DecodeError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

QString EncodePassword(QStringView text, Keys keys = kDefaultKeys);
// Throws DecodeError on a pair that is not hexadecimal; an odd last digit is ignored.
QString DecodePassword(QStringView digits, Keys keys = kDefaultKeys);

} // namespace Crypt
