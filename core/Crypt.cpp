#include "core/Crypt.h"

namespace Crypt {
namespace {

std::uint16_t nextKey(std::uint16_t key, std::uint8_t c, Keys keys)
{
    // The sum is computed in 32 bits and cut back to 16, so the key wraps modulo 65536.
    return std::uint16_t((std::uint32_t(c) + key) * keys.multiplier + keys.addend);
}

int hexValue(QChar ch)
{
    const char16_t u = ch.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    return -1;
}

} // namespace

// Each output byte is the character's low byte XORed with the key's high byte. Both directions
// then advance the key from that scrambled byte, so decoding retraces the same keys.
QString EncodePassword(QStringView text, Keys keys)
{
    static constexpr char16_t digits[] = u"0123456789ABCDEF";
    QString out;
    out.reserve(text.size() * 2);
    std::uint16_t key = keys.start;
    for (QChar ch : text) {
        const auto b = std::uint8_t(ch.unicode() & 0xFF);
        // With the default start key, whose high byte is 0x5A, 'A' (0x41) becomes 0x1B and is
        // written "1B".
        const auto c = std::uint8_t(b ^ (key >> 8));
        out.append(QChar(digits[c >> 4]));
        out.append(QChar(digits[c & 0xF]));
        key = nextKey(key, c, keys);
    }
    return out;
}

QString DecodePassword(QStringView digits, Keys keys)
{
    QString out;
    // An odd trailing digit is dropped by the integer division: 5 digits decode to 2 characters.
    const qsizetype count = digits.size() / 2;
    out.reserve(count);
    std::uint16_t key = keys.start;
    for (qsizetype i = 0; i < count; ++i) {
        const int high = hexValue(digits[2 * i]);
        const int low = hexValue(digits[2 * i + 1]);
        if (high < 0 || low < 0)
            throw DecodeError("not a hexadecimal pair");
        const auto c = std::uint8_t(high * 16 + low);
        out.append(QChar(char16_t(c ^ (key >> 8))));
        key = nextKey(key, c, keys);
    }
    return out;
}

} // namespace Crypt
