#include "core/Cp1252.h"

#include <array>

namespace Cp1252 {
namespace {

// Bytes 0x80..0x9F; 0 marks the five bytes the code page leaves undefined.
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

// Letters that have no canonical decomposition but an obvious plain form.
struct Fallback { char16_t from; char to; };
constexpr Fallback kFallbacks[] = {
    {0x0110, 'D'}, {0x0111, 'd'}, {0x0126, 'H'}, {0x0127, 'h'}, {0x0131, 'i'},
    {0x0141, 'L'}, {0x0142, 'l'}, {0x013F, 'L'}, {0x0140, 'l'}, {0x0166, 'T'},
    {0x0167, 't'}, {0x0180, 'b'}, {0x0197, 'I'}, {0x01B5, 'Z'}, {0x01B6, 'z'},
    {0x2010, '-'}, {0x2011, '-'}, {0x2012, '-'}, {0x2212, '-'}, {0x00A0, ' '},
    {0x2002, ' '}, {0x2003, ' '}, {0x2009, ' '}, {0x201B, '\''}, {0x2032, '\''},
    {0x2033, '"'}, {0x201F, '"'},
};

// The five undefined bytes decode to the control of the same code, as Windows does, so that they
// come back unchanged when a record is saved again.
constexpr char16_t charFor(unsigned char b)
{
    if (b >= 0x80 && b <= 0x9F && kHighControls[b - 0x80] != 0)
        return kHighControls[b - 0x80];
    return b;
}

constexpr std::array<char16_t, 256> kCharOfByte = [] {
    std::array<char16_t, 256> table{};
    for (int b = 0; b < 256; ++b)
        table[size_t(b)] = charFor(static_cast<unsigned char>(b));
    return table;
}();

int byteFor(char16_t u)
{
    if (u <= 0xFF && charFor(static_cast<unsigned char>(u)) == u)
        return u;
    for (int b = 0x80; b <= 0x9F; ++b)
        if (charFor(static_cast<unsigned char>(b)) == u)
            return b;
    return -1;
}

int bestFit(char32_t ucs)
{
    if (ucs > 0xFFFF)
        return '?';
    const auto u = char16_t(ucs);
    for (const Fallback &f : kFallbacks)
        if (f.from == u)
            return f.to;
    // Take the base letter of a decomposable character when the code page has it.
    const QString decomposed = QString(QChar(u)).normalized(QString::NormalizationForm_KD);
    if (!decomposed.isEmpty() && decomposed[0].unicode() != u) {
        const int b = byteFor(decomposed[0].unicode());
        if (b >= 0)
            return b;
    }
    return '?';
}

} // namespace

QByteArray encode(QStringView input)
{
    // A letter typed as base + combining accent is one letter of the code page.
    const QString text = input.toString().normalized(QString::NormalizationForm_C);
    QByteArray out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t ucs = text[i].unicode();
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            ucs = QChar::surrogateToUcs4(text[i], text[i + 1]);
            ++i;
        }
        const int b = ucs <= 0xFFFF ? byteFor(char16_t(ucs)) : -1;
        out.append(char(b >= 0 ? b : bestFit(ucs)));
    }
    return out;
}

QString decode(QByteArrayView bytes)
{
    QString out(bytes.size(), Qt::Uninitialized);
    decodeInto(bytes, out.data());
    return out;
}

void decodeInto(QByteArrayView bytes, QChar *out)
{
    for (char ch : bytes)
        *out++ = QChar(kCharOfByte[static_cast<unsigned char>(ch)]);
}

} // namespace Cp1252
