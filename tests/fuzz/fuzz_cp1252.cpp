#include "core/Cp1252.h"
#include "tests/fuzz/FuzzSupport.h"

#include <QByteArray>
#include <QString>

// Input: the first byte picks the direction, the rest is the bytes of an archive field or the
// UTF-16 code units of a typed text.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    const QByteArray rest(reinterpret_cast<const char *>(data) + 1, qsizetype(size - 1));
    if (data[0] & 1) {
        // Every byte is one character, and decode then encode is the identity: a record that is
        // loaded and saved again keeps every byte, the five undefined ones included.
        const QString decoded = Cp1252::decode(rest);
        FUZZ_CHECK(decoded.size() == rest.size());
        FUZZ_CHECK(Cp1252::encode(decoded) == rest);
        for (qsizetype i = 0; i < rest.size(); ++i)
            if (static_cast<unsigned char>(rest[i]) < 0x80)
                FUZZ_CHECK(decoded[i].unicode() == static_cast<unsigned char>(rest[i]));
    } else {
        // Any text becomes bytes whose text encodes to the same bytes: what a field shows after a
        // save is what the next save writes.
        const QString typed(reinterpret_cast<const QChar *>(rest.constData()), rest.size() / 2);
        const QByteArray encoded = Cp1252::encode(typed);
        FUZZ_CHECK(Cp1252::encode(Cp1252::decode(encoded)) == encoded);
        // Plain ASCII stays as it is.
        bool ascii = true;
        for (QChar c : typed)
            ascii = ascii && c.unicode() < 0x80;
        if (ascii)
            FUZZ_CHECK(encoded == typed.toLatin1());
    }
    return 0;
}
