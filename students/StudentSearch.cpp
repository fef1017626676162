/*
 * Compiles the filter texts once into a Matcher, then lets ResultList scan the trainee archive
 * with the matcher's byte test as its predicate, building each matching line from one shared
 * column format. The same format rebuilds lines during a lookup, so a picked result line can be
 * traced back to the records that produced it. The remaining functions build the participants text
 * and the window's fixed texts.
 */
#include "students/StudentSearch.h"

#include "core/Cp1252.h"
#include "core/FieldBytes.h"
#include "core/ResultList.h"
#include "core/Text.h"

using namespace Qt::StringLiterals;

namespace StudentSearch {
namespace {

constexpr ResultList::Column kLineColumns[] = {
    {u"", "Studente", 30},
    {u"  CF: ", "CodFisc", 16},
    {u"  Corso: ", "Corso", 30},
    {u"  Classe: ", "Classe", 16},
    {u"  Esame: ", "DataEsame", 10},
    {u"  Esito: ", "Esito", ResultList::kRest},
};

const ResultList::LineFormat kLineFormat(StudentRecord::kLayout, kLineColumns);

} // namespace

Matcher::Matcher(const FilterTexts &texts)
{
    for (int i = 0; i < kFilterCount; ++i) {
        // A filter counts only when its trimmed text is non-empty, but the untrimmed folded text
        // is what gets matched, so "  rossi" also requires the two spaces to occur in the field.
        if (Text::trimmed(texts[size_t(i)]).isEmpty())
            continue;
        Active active;
        // The field is resolved here once, so matching each record needs no name lookup.
        active.field = &StudentRecord::kLayout.field(QLatin1StringView(kFilters[i].field));
        active.folded = Text::lowerAscii(texts[size_t(i)]);
        active.bytes = Cp1252::encode(active.folded);
        // When decoding the encoded bytes does not give back the folded text, the filter holds a
        // character that Windows-1252 lacks; such a filter makes every record fail in matches.
        active.encodable = Cp1252::decode(active.bytes) == active.folded;
        m_active.append(active);
    }
}

bool Matcher::matches(const Record &record) const
{
    return matches(record.bytes().constData());
}

// Windows-1252 maps bytes to characters one to one and keeps ASCII in place, so a folded filter
// text occurs in the decoded field exactly when its bytes occur in the field's bytes, folded.
bool Matcher::matches(const char *record) const
{
    // The filters combine with AND, and the first filter that fails stops the loop.
    for (const Active &a : m_active) {
        if (!a.encodable
            || !FieldBytes::containsFolded(FieldBytes::shortText(record + a.field->offset, a.field->capacity),
                                           a.bytes))
            return false;
    }
    // This is reached for every record when m_active is empty.
    return true;
}

QString resultLine(const Record &record)
{
    return kLineFormat.build(record);
}

QStringList matchingLines(const FilterTexts &filters)
{
    // The lambda holds the matcher by reference, which stays valid because the scan finishes
    // inside this call.
    const Matcher matcher(filters);
    return ResultList::matchingLines(StudentRecord::path(), kLineFormat,
                                     [&matcher](const char *record) { return matcher.matches(record); });
}

QStringList search(const FilterTexts &filters)
{
    const Matcher matcher(filters);
    return ResultList::sortedMatchingLines(StudentRecord::path(), kLineFormat,
                                           [&matcher](const char *record) { return matcher.matches(record); });
}

QString countText(qsizetype lineCount)
{
    return u"Il presente riepilogo contiene "_s + QString::number(lineCount) + u" schede"_s;
}

QList<LineMatch> recordsForLine(QStringView line)
{
    // Passing resultLine makes the lookup rebuild each record's line in exactly the format the
    // search produced.
    return recordsWithLine(StudentRecord::path(), StudentRecord::kLayout, line, resultLine);
}

QString participantEntry(const StudentValues &trainee)
{
    return Text::trimmed(trainee[QLatin1StringView("Studente")]) + u" (cel. "_s
           + Text::trimmed(trainee[QLatin1StringView("Cel")]) + u")"_s;
}

QString addParticipant(QStringView participants, const QString &entry)
{
    // Whitespace around the existing text is dropped. For example, "  " plus an entry gives the
    // entry alone, and "A (cel. 1)\r\n" plus "B (cel. 2)" gives "A (cel. 1)\r\nB (cel. 2)".
    const QString before = Text::trimmed(participants);
    if (before.isEmpty())
        return entry;
    return before + u"\r\n"_s + entry;
}

QString printTitle() { return u"Riepilogo schede iscritti in archivio"_s; }

} // namespace StudentSearch
