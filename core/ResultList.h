#pragma once

#include "core/ParallelRecordScan.h"
#include "core/RecordLayout.h"

#include <QString>
#include <QStringList>
#include <QStringView>

#include <functional>
#include <span>
#include <vector>

// Result lines: the fixed-width text lines that stand for records in the list windows (searches,
// tests, unconfirmed lessons), drawn and printed in a fixed-pitch font so their columns line up.
namespace ResultList {

// Leaves a column's field text as it is, neither cut nor padded (the last column of a line).
inline constexpr int kRest = -1;

// One column: a literal text, then the field's trimmed text cut or padded with blanks to `width`.
struct Column {
    const char16_t *label; // may be empty
    const char *field;     // a field name of the layout
    int width;             // characters, or kRest
};

// A line format resolved against one record layout; build it once, use it for every record.
class LineFormat
{
public:
    LineFormat(const RecordLayout &layout, std::span<const Column> columns);

    QString build(const Record &record) const;
    // The same line straight from a record's bytes (the layout's size of them), in one allocation.
    QString build(const char *record) const;
    // Sum of the fixed parts: where the last (kRest) column starts.
    qsizetype fixedWidth() const;
    int recordSize() const { return m_recordSize; }

private:
    struct Part {
        QStringView label;
        const Field *field;
        int width;
    };
    std::vector<Part> m_parts;
    FieldKind m_kind;
    int m_recordSize;
};

// A search's lines: every record of the file at `path` that `matches` accepts, as `format` builds
// its line, in file order. The records are read by ParallelRecordScan, so `matches` is called from
// several threads at once and must only read. Throws ArchiveError.
QStringList matchingLines(const QString &path, const LineFormat &format,
                          const std::function<bool(const char *record)> &matches);

// matchingLines in sortFolded order, in one step: each worker sorts its own part, and the parts
// are merged, so the sorting runs in parallel too. `scanOptions` are the defaults but in tests.
// Throws ArchiveError.
QStringList sortedMatchingLines(const QString &path, const LineFormat &format,
                                const std::function<bool(const char *record)> &matches,
                                const ParallelRecordScan::Options &scanOptions = {});

// Ascending order of the whole line text with only the letters A-Z folded, as a sorted list box
// keeps its lines. Lines that compare equal keep their order. One sort, not one per insertion,
// and each line folded once into a sort key rather than in every comparison.
void sortFolded(QStringList &lines);
bool lessFolded(QStringView a, QStringView b);

} // namespace ResultList
