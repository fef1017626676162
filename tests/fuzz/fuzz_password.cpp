#include "core/Crypt.h"
#include "core/PasswordFile.h"
#include "core/Text.h"
#include "tests/fuzz/FuzzSupport.h"

using namespace FuzzSupport;

namespace {

bool isHexDigit(QChar c)
{
    return (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'F') || (c >= u'a' && c <= u'f');
}

void scrambler(const QString &text)
{
    // Encoding gives two upper-case hexadecimal digits per character, and decoding gives the
    // text back, each character cut to its low 8 bits.
    const QString digits = Crypt::EncodePassword(text);
    FUZZ_CHECK(digits.size() == 2 * text.size());
    for (QChar c : digits)
        FUZZ_CHECK((c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'F'));
    QString low;
    for (QChar c : text)
        low += QChar(char16_t(c.unicode() & 0xFF));
    FUZZ_CHECK(Crypt::DecodePassword(digits) == low);

    // Decoding any text either refuses it or gives what encodes back to the same digits.
    QString decoded;
    try {
        decoded = Crypt::DecodePassword(text);
    } catch (const Crypt::DecodeError &) {
        bool allHex = true;
        for (qsizetype i = 0; i < text.size() / 2 * 2; ++i)
            allHex = allHex && isHexDigit(text[i]);
        FUZZ_CHECK(!allHex);
        return;
    }
    FUZZ_CHECK(Crypt::EncodePassword(decoded) == text.left(text.size() / 2 * 2).toUpper());
}

void passwordFile(const QByteArray &content, const QString &password)
{
    writeFile(PasswordFile::path(), content);
    try {
        PasswordFile::readStored();
    } catch (const PasswordFile::Error &) {
        // A damaged value is refused, never a crash.
    }
    bool storable = true;
    for (QChar c : Text::normalized(password))
        storable = storable && c.unicode() <= 0xFF;
    try {
        PasswordFile::store(password);
    } catch (const PasswordFile::Error &) {
        FUZZ_CHECK(!storable);
        return;
    }
    FUZZ_CHECK(storable);
    FUZZ_CHECK2(PasswordFile::readStored() == Text::normalized(password), password);
}

} // namespace

// Input: a selector byte, then a text for the scrambler, or a new password and the damaged
// password file.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    programFolder();
    FuzzedDataProvider in(data, size);
    if (in.ConsumeBool()) {
        scrambler(text(in, 200));
    } else {
        const QString password = text(in, 40);
        passwordFile(QByteArray::fromStdString(in.ConsumeRemainingBytesAsString()), password);
    }
    return 0;
}
