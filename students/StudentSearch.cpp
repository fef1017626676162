#include "students/StudentSearch.h"

#include "core/Cp1252.h"
#include "core/ResultList.h"
#include "core/Text.h"

#include <algorithm>
#include <string_view>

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

inline char foldedByte(char c)
{
    return (c >= 'A' && c <= 'Z') ? char(c + 32) : c;
}

inline bool isBlankOrControl(char c)
{
    return static_cast<unsigned char>(c) <= 32;
}

// The stored text of a short text field, trimmed, with A-Z folded, as raw Windows-1252 bytes.
// Windows-1252 maps bytes to characters one to one and keeps ASCII in place, so a folded text
// occurs in the decoded field exactly when its bytes occur in these bytes.
std::string_view foldedFieldBytes(const char *field, int capacity, char *out)
{
    const int length = std::min<int>(static_cast<unsigned char>(field[0]), capacity);
    const char *begin = field + 1;
    const char *end = begin + length;
    while (begin < end && isBlankOrControl(*begin))
        ++begin;
    while (end > begin && isBlankOrControl(end[-1]))
        --end;
    std::transform(begin, end, out, foldedByte);
    return {out, size_t(end - begin)};
}

} // namespace

Matcher::Matcher(const FilterTexts &texts)
{
    for (int i = 0; i < kFilterCount; ++i) {
        if (Text::trimmed(texts[size_t(i)]).isEmpty())
            continue;
        Active active;
        active.field = &StudentRecord::kLayout.field(QLatin1StringView(kFilters[i].field));
        active.folded = Text::lowerAscii(texts[size_t(i)]);
        active.bytes = Cp1252::encode(active.folded);
        active.encodable = Cp1252::decode(active.bytes) == active.folded;
        m_active.append(active);
    }
}

bool Matcher::matches(const Record &record) const
{
    char buffer[256];
    for (const Active &a : m_active) {
        if (!a.encodable)
            return false;
        const std::string_view field =
            foldedFieldBytes(record.bytes().constData() + a.field->offset, a.field->capacity, buffer);
        if (field.find(std::string_view(a.bytes.constData(), size_t(a.bytes.size()))) == std::string_view::npos)
            return false;
    }
    return true;
}

QString resultLine(const Record &record)
{
    return kLineFormat.build(record);
}

QStringList matchingLines(const FilterTexts &filters)
{
    const Matcher matcher(filters);
    QStringList lines;
    scanRecords(StudentRecord::path(), StudentRecord::kLayout, [&](const Record &record, int) {
        if (matcher.matches(record))
            lines.append(resultLine(record));
    });
    return lines;
}

QStringList search(const FilterTexts &filters)
{
    QStringList lines = matchingLines(filters);
    ResultList::sortFolded(lines);
    return lines;
}

QString countText(qsizetype lineCount)
{
    return u"Il presente riepilogo contiene "_s + QString::number(lineCount) + u" schede"_s;
}

QList<LineMatch> recordsForLine(QStringView line)
{
    return recordsWithLine(StudentRecord::path(), StudentRecord::kLayout, line, resultLine);
}

QString participantEntry(const StudentValues &trainee)
{
    return Text::trimmed(trainee[QLatin1StringView("Studente")]) + u" (cel. "_s
           + Text::trimmed(trainee[QLatin1StringView("Cel")]) + u")"_s;
}

QString addParticipant(QStringView participants, const QString &entry)
{
    const QString before = Text::trimmed(participants);
    if (before.isEmpty())
        return entry;
    return before + u"\r\n"_s + entry;
}

QString printTitle() { return u"Riepilogo schede iscritti in archivio"_s; }

} // namespace StudentSearch
