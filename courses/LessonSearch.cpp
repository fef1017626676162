#include "courses/LessonSearch.h"

#include "core/Cp1252.h"
#include "core/RecordScan.h"
#include "core/ResultList.h"
#include "core/Text.h"

#include <algorithm>
#include <cstring>
#include <string_view>

using namespace Qt::StringLiterals;

namespace LessonSearch {
namespace {

constexpr ResultList::Column kLineColumns[] = {
    {u"", "Tipo", 34},
    {u"  Data: ", "Data", 10},
    {u"  Ora inizio: ", "OraInizio", 5},
    {u"  Ora fine: ", "OraFine", 5},
    {u"  Istruttore: ", "Istruttore", 30},
    {u"  Tot. presenti: ", "Totale", ResultList::kRest},
};

const ResultList::LineFormat kLineFormat(LessonRecord::kLayout, kLineColumns);

inline char foldedByte(char c)
{
    return (c >= 'A' && c <= 'Z') ? char(c + 32) : c;
}

// The stored text of a zero-terminated field with A-Z folded, as raw Windows-1252 bytes. The
// code page maps bytes to characters one to one and keeps ASCII in place, so a folded text
// occurs in the decoded field exactly when its bytes occur in these bytes.
std::string_view foldedFieldBytes(const char *field, int capacity, char *out)
{
    const void *nul = std::memchr(field, 0, size_t(capacity + 1));
    const size_t length = nul ? size_t(static_cast<const char *>(nul) - field) : size_t(capacity + 1);
    std::transform(field, field + length, out, foldedByte);
    return {out, length};
}

} // namespace

Matcher::Matcher(const FilterTexts &texts)
{
    for (int i = 0; i < kFilterCount; ++i) {
        const QString &text = texts[size_t(i)];
        if (!Text::trimmed(text).isEmpty())
            ++m_filterCount;
        if (text.isEmpty())
            continue;
        const QString folded = Text::lowerAscii(text);
        const QByteArray bytes = Cp1252::encode(folded);
        // A text holding a character no record can hold never occurs.
        if (Cp1252::decode(bytes) != folded)
            continue;
        m_tests.append({&LessonRecord::kFields[kFilters[i].field], bytes});
    }
}

bool Matcher::matches(const Record &record) const
{
    return matches(record.bytes().constData());
}

bool Matcher::matches(const char *record) const
{
    if (m_filterCount == 0)
        return true;
    char buffer[LessonRecord::kSize];
    int found = 0;
    for (qsizetype i = 0; i < m_tests.size(); ++i) {
        if (found + (m_tests.size() - i) < m_filterCount)
            return false;
        const Test &t = m_tests[i];
        const std::string_view field =
            foldedFieldBytes(record + t.field->offset, t.field->capacity, buffer);
        if (field.find(std::string_view(t.folded.constData(), size_t(t.folded.size()))) != std::string_view::npos)
            ++found;
    }
    return found >= m_filterCount;
}

QString resultLine(const Record &record)
{
    return kLineFormat.build(record);
}

const ResultList::LineFormat &lineFormat()
{
    return kLineFormat;
}

QStringList search(const QString &coursePath, const FilterTexts &filters)
{
    const Matcher matcher(filters);
    return ResultList::sortedMatchingLines(Text::trimmed(coursePath), kLineFormat,
                                           [&matcher](const char *record) { return matcher.matches(record); });
}

void showLessonsWithLine(const QString &coursePath, QStringView line,
                         const std::function<void(qint64 recordNumber, const Lesson &lesson)> &show)
{
    const QString wanted = Text::trimmed(line);
    scanRecords(Text::trimmed(coursePath), LessonRecord::kLayout, [&](const Record &record, qint64 number) {
        if (Text::trimmed(resultLine(record)) == wanted)
            show(number, Lesson::loadFrom(record));
    });
}

QString countText(qsizetype lineCount)
{
    return u"Il presente riepilogo contiene "_s + QString::number(lineCount) + u" schede."_s;
}

QString printTitle() { return u"Riepilogo lezioni programmate"_s; }

} // namespace LessonSearch
