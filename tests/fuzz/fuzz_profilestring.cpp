#include "core/ProfileString.h"
#include "core/Text.h"
#include "tests/fuzz/FuzzSupport.h"

using namespace FuzzSupport;

namespace {

// A section or key name the program could write and find again: trimmed, not empty, on one line.
// A key holds no '=' and does not start like a comment or a section header.
bool isName(const QString &name, bool key)
{
    if (name.isEmpty() || Text::trimmed(name) != name || name.contains(u'\n') || name.contains(u'\r'))
        return false;
    return !key || (!name.contains(u'=') && !name.startsWith(u';') && !name.startsWith(u'['));
}

bool sameName(const QString &a, const QString &b)
{
    return Text::upperAscii(a) == Text::upperAscii(b);
}

} // namespace

// Input: two section names, two key names, a value, then the INI file's bytes.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzedDataProvider in(data, size);
    const QString section = QString::fromLatin1(in.ConsumeRandomLengthString(16));
    const QString key = QString::fromLatin1(in.ConsumeRandomLengthString(16));
    const QString otherSection = QString::fromLatin1(in.ConsumeRandomLengthString(16));
    const QString otherKey = QString::fromLatin1(in.ConsumeRandomLengthString(16));
    const QString value = QString::fromLatin1(in.ConsumeRandomLengthString(40));
    const std::string content = in.ConsumeRemainingBytesAsString();

    const QString path = programFolder() + u"profile.ini";
    writeFile(path, QByteArray::fromStdString(content));

    bool ok = false;
    const QString before = ProfileString::read(path, otherSection, otherKey, &ok);
    FUZZ_CHECK(ok);
    ProfileString::read(path, section, key, &ok);
    FUZZ_CHECK(ok);

    if (!isName(section, false) || !isName(key, true) || value.contains(u'\n') || value.contains(u'\r'))
        return 0;

    FUZZ_CHECK(ProfileString::write(path, section, key, value));
    FUZZ_CHECK2(ProfileString::read(path, section, key, &ok) == Text::trimmed(value), value);
    // Only the one key changes.
    if (!(sameName(section, otherSection) && sameName(key, otherKey)))
        FUZZ_CHECK2(ProfileString::read(path, otherSection, otherKey, &ok) == before, before);
    // Writing the same value again leaves the file as it is.
    const QByteArray written = readFile(path);
    FUZZ_CHECK(ProfileString::write(path, section, key, value));
    FUZZ_CHECK(readFile(path) == written);
    return 0;
}
