#include "courses/CourseName.h"

#include "core/Text.h"

using namespace Qt::StringLiterals;

namespace CourseName {
namespace {

// What a file name cannot hold on the drives the program folder may live on (a Windows disk, a
// USB stick): the separators and the reserved characters. The vertical bar stays allowed, as it is
// when typed; a drive that refuses it fails the creation, which is reported.
bool isUnsafe(QChar c)
{
    return c.unicode() < 32 || c.unicode() == 0x7F || u"/\\\":*<>?"_s.contains(c);
}

// "." and ".." name a folder, not a file, wherever the name is taken on its own. Dots elsewhere
// ("Corso... avanzato", "Base..Avanzato") are ordinary characters of a file name that has no separator.
bool isFolderName(QStringView name)
{
    return name == u"." || name == u"..";
}

} // namespace

bool isRefusedWhenTyped(QChar c)
{
    return u"\"*/:<>?\\°ÇÑçñ"_s.contains(c);
}

Checked check(QStringView typed)
{
    Checked out{Text::trimmed(typed), Verdict::Valid};
    if (out.name.isEmpty())
        out.verdict = Verdict::Empty;
    else if (isFolderName(out.name) || std::any_of(out.name.cbegin(), out.name.cend(), isUnsafe))
        out.verdict = Verdict::Unsafe;
    return out;
}

QString fileName(QStringView name)
{
    return name.toString() + QStringView(kExtension);
}

QString fromFileName(QStringView entry)
{
    return entry.chopped(std::min<qsizetype>(4, entry.size())).toString();
}

} // namespace CourseName
