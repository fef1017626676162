#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

// "Trova": finds a typed text in the lines of a list window. Each list window keeps one QuickFind
// for as long as it is shown, since pressing Trova again with the same text moves on to the next
// line that holds it.
//
// A new text is looked for from the first line onwards; the same text again is looked for from
// the line after the selected one, wrapping after the last line, up to the selected line itself.
// The comparison folds only the letters A-Z and the typed text is not trimmed; an empty text is
// never found.
class QuickFind
{
public:
    struct Result {
        bool emptyList = false; // nothing to search: show emptyListMessage(), change nothing
        int select = -1;        // the line to select: the one found, or else the line that stays
                                // selected (the first one when none was)
        bool found = false;
    };

    // `selected` is the selected line, or -1 when none is.
    Result find(const QStringList &lines, int selected, QStringView typed);
    // Forgets the last text; done whenever the window is shown.
    void reset() { m_last.clear(); }
    const QString &lastText() const { return m_last; }

    static QString emptyListMessage(); // shown in a plain box
    static bool lineContains(QStringView line, QStringView foldedText);

private:
    QString m_last;
};
