/*
 * Checks whether a name is plain and, for messages to the user in Italian, words its flaw. flawOf
 * scans the characters in order and returns the flaw of the first offending one, so "a:b/c"
 * reports Colon. flawWords turns that flaw into words, and shown replaces each control character
 * with its visible Unicode symbol.
 */
#include "core/FileNames.h"

using namespace Qt::StringLiterals;

namespace FileNames {
namespace {

constexpr char16_t kDelete = 0x7F;

bool isControl(QChar c)
{
    return c.unicode() < 32 || c.unicode() == kDelete;
}

} // namespace

Flaw flawOf(QStringView name)
{
    if (name.isEmpty() || name == u"." || name == u"..")
        return Flaw::Empty;
    for (const QChar c : name) {
        if (c == u'/' || c == u'\\')
            return Flaw::Separator;
        if (c == u':')
            return Flaw::Colon;
        if (isControl(c))
            return Flaw::ControlCharacter;
    }
    return Flaw::None;
}

QString shown(QStringView name)
{
    QString visible;
    visible.reserve(name.size());
    for (const QChar c : name) {
        // The Unicode "control pictures" stand for the 32 control characters and DEL.
        if (c.unicode() < 32)
            visible += QChar(char16_t(0x2400 + c.unicode()));
        else if (c.unicode() == kDelete)
            visible += QChar(char16_t(0x2421));
        else
            visible += c;
    }
    return visible;
}

QString flawWords(QStringView name)
{
    switch (flawOf(name)) {
    case Flaw::None:
        return {};
    case Flaw::Empty:
        return u"un nome vuoto"_s;
    case Flaw::Separator:
        return name.contains(u'\\') ? u"il carattere \"\\\""_s : u"il carattere \"/\""_s;
    case Flaw::Colon:
        return u"il carattere \":\""_s;
    case Flaw::ControlCharacter:
        break;
    }
    // The first tab or line break in the name decides the words; other control characters are
    // passed over. For example "a\x01\tb" gives "una tabulazione", and "a\x01" falls through to
    // the general wording.
    for (const QChar c : name) {
        if (c == u'\t')
            return u"una tabulazione"_s;
        if (c == u'\n' || c == u'\r')
            return u"un ritorno a capo"_s;
    }
    return u"un carattere di controllo"_s;
}

} // namespace FileNames
