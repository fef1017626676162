/*
 * Runs Trova's search: the typed text is ASCII-lowercased and remembered in m_last, and each call
 * checks every line once, starting at the first line or after the selection.
 */
#include "core/QuickFind.h"

#include "core/Text.h"

using namespace Qt::StringLiterals;

QString QuickFind::emptyListMessage()
{
    return u"Ricerca non applicabile: la lista non contiene nessuna voce."_s;
}

bool QuickFind::lineContains(QStringView line, QStringView foldedText)
{
    return !foldedText.isEmpty() && Text::lowerAscii(line).contains(foldedText);
}

QuickFind::Result QuickFind::find(const QStringList &lines, int selected, QStringView typed)
{
    Result result;
    const int count = int(lines.size());
    if (count == 0) {
        result.emptyList = true;
        return result;
    }
    if (selected < 0 || selected >= count)
        selected = 0;
    result.select = selected;

    const QString text = Text::lowerAscii(typed);
    // A new text starts at the first line; the same text again starts after the selection.
    const int start = text == m_last ? (selected + 1) % count : 0;
    m_last = text;
    for (int step = 0; step < count; ++step) {
        const int i = (start + step) % count;
        if (lineContains(lines[i], text)) {
            result.select = i;
            result.found = true;
            break;
        }
    }
    return result;
}
