/*
 * Checks an export file against the exact shape the export writes and pulls its cells back out. A
 * Cursor walks forward through the bytes, either taking a fixed piece of markup or skipping up to
 * a marker. readBackTable drives it row by row and cell by cell, and unescaped turns each cell's
 * bytes back into text. Any surprise at any step, from a stray line break to bytes after the
 * closing tags, gives no value rather than a partial table.
 */
#include "courses/LessonExportReadBack.h"

#include "core/Cp1252.h"
#include "courses/LessonExport.h"

#include <algorithm>
#include <cstring>
#include <iterator>

namespace LessonExport {
namespace {

// Moves forward only; m_at starts at 0 and never passes the end of the text.
class Cursor
{
public:
    explicit Cursor(QByteArrayView text) : m_text(text) {}

    bool take(QByteArrayView expected)
    {
        if (!m_text.sliced(m_at).startsWith(expected))
            return false;
        m_at += expected.size();
        return true;
    }
    // The text up to `end` (which is consumed), or nothing when `end` never comes.
    std::optional<QByteArrayView> upTo(QByteArrayView end)
    {
        const qsizetype found = m_text.indexOf(end, m_at);
        if (found < 0)
            return std::nullopt;
        const QByteArrayView piece = m_text.sliced(m_at, found - m_at);
        m_at = found + end.size();
        return piece;
    }
    bool atEnd() const { return m_at == m_text.size(); }

private:
    QByteArrayView m_text;
    qsizetype m_at = 0;
};

std::optional<QString> unescaped(QByteArrayView cell)
{
    QByteArray plain;
    plain.reserve(cell.size());
    for (qsizetype i = 0; i < cell.size(); ++i) {
        const char c = cell[i];
        // A bare '<' or '>' inside a cell cannot come from the escaping export, so the file is
        // rejected.
        if (c == '<' || c == '>')
            return std::nullopt;
        if (c != '&') {
            plain += c;
            continue;
        }
        // An '&' must begin one of kReferences; i then skips the rest of that reference, e.g.
        // "&amp;" advances i by 4 so the loop's ++i lands after the ';'.
        const QByteArrayView rest = cell.sliced(i);
        const auto known = std::find_if(std::begin(kReferences), std::end(kReferences),
                                        [rest](const CharacterReference &r) { return rest.startsWith(r.reference); });
        if (known == std::end(kReferences))
            return std::nullopt;
        plain += known->character;
        i += qsizetype(std::strlen(known->reference)) - 1;
    }
    // Decoding happens only after the references are resolved, so each reference stands for
    // exactly one Windows-1252 byte.
    return Cp1252::decode(plain);
}

} // namespace

std::optional<QList<QStringList>> readBackTable(QByteArrayView file)
{
    // The export is written as one line, so any CR or LF byte in the file rules it out.
    if (file.contains('\n') || file.contains('\r'))
        return std::nullopt;
    Cursor at(file);
    // Everything before the table, such as the header markup, is skipped without a check.
    if (!at.upTo("<table x:str>"))
        return std::nullopt;
    QList<QStringList> rows;
    while (at.take("<tr>")) {
        QStringList cells;
        while (at.take("<td")) {
            // The attributes of the cell tag are skipped up to its '>'; a plain "<td>" skips
            // nothing.
            if (!at.upTo(">"))
                return std::nullopt;
            const auto cell = at.upTo("</td>");
            if (!cell)
                return std::nullopt;
            const auto text = unescaped(*cell);
            if (!text)
                return std::nullopt;
            cells << *text;
        }
        if (!at.take("</tr>"))
            return std::nullopt;
        rows << cells;
    }
    // The closing tags must end the file exactly, with nothing after them.
    if (!at.take("</table></body></html>") || !at.atEnd())
        return std::nullopt;
    return rows;
}

} // namespace LessonExport
