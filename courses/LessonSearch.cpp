/*
 * Implements the lesson search. A Matcher compiles the filter texts once into ASCII-folded
 * Windows-1252 byte patterns and is then run over each raw record. search hands the Matcher to the
 * sorted line listing. showLessonsWithLine rescans the file and compares each record's result line
 * with the picked one. kLineFormat fixes the labels and widths of the result line once for all of
 * these.
 */
#include "courses/LessonSearch.h"

#include "core/Cp1252.h"
#include "core/FieldBytes.h"
#include "core/RecordScan.h"
#include "core/ResultList.h"
#include "core/Text.h"

using namespace Qt::StringLiterals;

namespace LessonSearch {
namespace {

// Label, field and width of each part of the result line; Totale takes whatever is left (kRest).
constexpr ResultList::Column kLineColumns[] = {
    {u"", "Tipo", 34},
    {u"  Data: ", "Data", 10},
    {u"  Ora inizio: ", "OraInizio", 5},
    {u"  Ora fine: ", "OraFine", 5},
    {u"  Istruttore: ", "Istruttore", 30},
    {u"  Tot. presenti: ", "Totale", ResultList::kRest},
};

const ResultList::LineFormat kLineFormat(LessonRecord::kLayout, kLineColumns);

} // namespace

Matcher::Matcher(const FilterTexts &texts)
{
    for (int i = 0; i < kFilterCount; ++i) {
        const QString &text = texts[size_t(i)];
        // The count uses the trimmed text but the test keeps the text as typed, so a filter of
        // only blanks adds a test without raising the count.
        if (!Text::trimmed(text).isEmpty())
            ++m_filterCount;
        if (text.isEmpty())
            continue;
        const QString folded = Text::lowerAscii(text);
        // Encoding and then decoding again catches characters with no Windows-1252 byte: the round
        // trip differs and no test is added, although the filter still counts toward
        // m_filterCount.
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
    int found = 0;
    for (qsizetype i = 0; i < m_tests.size(); ++i) {
        // Stops early once the remaining tests cannot bring found up to the count; e.g. with count
        // 3, found 0 and two tests left, 0 + 2 < 3 returns false.
        if (found + (m_tests.size() - i) < m_filterCount)
            return false;
        const Test &t = m_tests[i];
        if (FieldBytes::containsFolded(FieldBytes::zeroTerminated(record + t.field->offset, t.field->capacity),
                                       t.folded))
            ++found;
    }
    // found can exceed the count when filters of blanks match too.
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
        // Both sides are trimmed, so padding at the end of the shown line does not stop the match.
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
