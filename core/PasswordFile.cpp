#include "core/PasswordFile.h"

#include "core/Crypt.h"
#include "core/ProfileString.h"
#include "core/ProgramFolder.h"
#include "core/Text.h"

using namespace Qt::StringLiterals;

namespace PasswordFile {
namespace {
const QString kSection = u"Accesso"_s;
const QString kKey = u"Valore"_s;
} // namespace

QString fileName() { return u"unins000.dll"_s; }

QString path() { return ProgramFolder::path() + fileName(); }

QString readStored()
{
    bool readable = false;
    const QString digits = ProfileString::read(path(), kSection, kKey, &readable);
    if (!readable)
        throw Error("cannot read the password file");
    try {
        return Text::trimmed(Crypt::DecodePassword(digits));
    } catch (const Crypt::DecodeError &e) {
        throw Error(e.what());
    }
}

void store(const QString &password)
{
    const QString normalized = Text::normalized(password);
    // The scrambler keeps only the low 8 bits of a code: a character above 255 would come back as
    // another one, and the new password could never be typed again.
    for (QChar c : normalized)
        if (c.unicode() > 0xFF)
            throw Error("the password holds a character the password file cannot keep");
    const QString digits = Text::trimmed(Crypt::EncodePassword(normalized));
    if (!ProfileString::write(path(), kSection, kKey, digits))
        throw Error("cannot write the password file");
}

} // namespace PasswordFile
