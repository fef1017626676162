#include "core/ShellOpen.h"

#include "core/Text.h"

#include <QDir>

using namespace Qt::StringLiterals;

namespace TMisc {

QUrl urlFor(const QString &command)
{
    QString text = Text::trimmed(command);
    // A lone '"' left after trimming has nothing inside it, so it is cleared and ends as an empty
    // URL.
    if (text.size() >= 2 && text.startsWith(u'"') && text.endsWith(u'"'))
        text = text.mid(1, text.size() - 2);
    else if (text == u"\""_s)
        text.clear();

    const QString lower = Text::lowerAscii(text);
    if (lower.startsWith(u"mailto:"_s)) {
        QUrl url;
        url.setScheme(u"mailto"_s);
        // mid(7) drops the seven characters of "mailto:"; DecodedMode takes the address text
        // literally, a '%' included.
        url.setPath(text.mid(7), QUrl::DecodedMode);
        return url;
    }
    if (lower.startsWith(u"http://"_s) || lower.startsWith(u"https://"_s))
        return QUrl(text, QUrl::TolerantMode);
    if (lower.startsWith(u"www."_s))
        return QUrl(u"https://"_s + text, QUrl::TolerantMode);
    if (text.isEmpty())
        return {};
    return QUrl::fromLocalFile(QDir::cleanPath(text));
}

} // namespace TMisc
