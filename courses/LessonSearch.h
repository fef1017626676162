#pragma once

#include "core/ResultList.h"
#include "courses/LessonRecord.h"

#include <QString>
#include <QStringList>
#include <QStringView>

#include <array>
#include <functional>
#include <iterator>

// The lesson search of a course: up to six filters over the course file, the matching lessons as
// fixed-width result lines, and the way back from a picked line to its lessons. The result line
// is also the entry of the unconfirmed lessons list.
namespace LessonSearch {

// The six filters, in the order of the filter panel (and of its Enter ring). Each one searches the
// lesson field of its name.
struct Filter {
    LessonRecord::FieldIndex field;
    const char16_t *caption;
};
inline constexpr Filter kFilters[] = {
    {LessonRecord::Tipo, u"Tipo lezione:"},
    {LessonRecord::Istruttore, u"Istruttore:"},
    {LessonRecord::Data, u"Data lezione (gg/mm/aaaa):"},
    {LessonRecord::OraInizio, u"Ora inizio (hh:mm):"},
    {LessonRecord::Partecipanti, u"Partecipanti:"},
    {LessonRecord::Note, u"Note:"},
};
inline constexpr int kFilterCount = int(std::size(kFilters));

// The filter texts as typed, in the order of kFilters.
using FilterTexts = std::array<QString, kFilterCount>;

// A compiled set of filters. The filter count is the number of filters whose text is not empty
// after trimming. Every filter text, as typed (not trimmed), is one match for a lesson when it
// occurs in the lesson's field with the letters A-Z folded on both sides; an empty text never
// occurs. A lesson is listed when its matches reach the filter count, so a filter of blanks does
// not count but may still match, and with no filter every lesson is listed.
class Matcher
{
public:
    explicit Matcher(const FilterTexts &texts);
    int filterCount() const { return m_filterCount; }
    bool matches(const Record &record) const;
    // The same over a record's bytes; only reads, so several threads may call it at once.
    bool matches(const char *record) const;

private:
    struct Test {
        const Field *field;
        QByteArray folded;   // the folded text in Windows-1252, matched without decoding
    };
    QList<Test> m_tests;
    int m_filterCount = 0;
};

// Tipo 34, "  Data: ", Data 10, "  Ora inizio: ", OraInizio 5, "  Ora fine: ", OraFine 5,
// "  Istruttore: ", Istruttore 30, "  Tot. presenti: ", Totale as it is; every field trimmed.
QString resultLine(const Record &record);
// The format behind resultLine, for listing many lessons straight from their bytes.
const ResultList::LineFormat &lineFormat();

// Cerca: the result lines of the matching lessons, in A-Z-folded order as the sorted list shows
// them. Reads the whole course file in one action. Throws ArchiveError.
QStringList search(const QString &coursePath, const FilterTexts &filters);

// Double click: every lesson whose result line equals the picked line (both trimmed), handed to
// `show` in file order with its record number, so that the last one stays on the workspace.
// Throws ArchiveError; the lessons shown before the failure stay shown.
void showLessonsWithLine(const QString &coursePath, QStringView line,
                         const std::function<void(qint64 recordNumber, const Lesson &lesson)> &show);

// The count line: "Il presente riepilogo contiene " + count + " schede."
QString countText(qsizetype lineCount);
QString printTitle();   // "Riepilogo lezioni programmate"

inline constexpr char16_t kCallerLessons[] = u"corsi";

} // namespace LessonSearch
