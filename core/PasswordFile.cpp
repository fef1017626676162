#include "PasswordFile.h"

#include "Crypt.h"
#include "ProfileString.h"
#include "ProgramFolder.h"
#include "Text.h"

using namespace Qt::StringLiterals;

namespace PasswordFile {
namespace {
const QString kSection = u"Accesso"_s;
const QString kKey = u"Valore"_s;
} // namespace

QString fileName() { return u"unins000.dll"_s; }

QString path() { return ProgramFolder::path() + fileName(); }

QString normalize(const QString &typed) { return Text::upperAscii(Text::trimmed(typed)); }

QString readStored()
{
    try {
        return Text::trimmed(Crypt::DecodePassword(ProfileString::read(path(), kSection, kKey)));
    } catch (const Crypt::DecodeError &e) {
        throw Error(e.what());
    }
}

void store(const QString &password)
{
    const QString digits = Text::trimmed(Crypt::EncodePassword(normalize(password)));
    if (!ProfileString::write(path(), kSection, kKey, digits))
        throw Error("cannot write the password file");
}

} // namespace PasswordFile
