/*
 * navigate opens the archive for reading, lets target choose a zero-based index from the move, the
 * record count and the label, reads that one record and rewrites the label from the file's
 * position. Any ArchiveError, from a file step or a label without a number, only sets failed.
 */
#include "students/RecordNavigation.h"

#include "core/RecordFile.h"
#include "core/Text.h"
#include "core/PositionLabel.h"

using namespace Qt::StringLiterals;

namespace RecordNavigation {
namespace {

int numberIn(const QString &label)
{
    const std::optional<int> k = PositionLabel::number(label);
    if (!k)
        throw ArchiveError(u"no record number in the position label"_s);
    return *k;
}

// The index to read, or nothing; may empty the label or mark the archive empty.
std::optional<int> target(Move move, int count, Result &out)
{
    // Checked before the count, so previous on "1" does nothing even on an empty archive.
    if (move == Move::Previous && Text::trimmed(out.label) == u"1"_s)
        return std::nullopt;
    if (count == 0) {
        if (move == Move::Next)
            out.label.clear();
        out.emptyArchive = true;
        return std::nullopt;
    }
    const bool isNew = PositionLabel::isNewRecord(out.label);
    switch (move) {
    case Move::First: return 0;
    case Move::Last: return count - 1;
    case Move::Next: {
        // The label counts from 1, so index k is the record after it: "3" reads index 3, record 4;
        // on the last record k equals count and nothing is read.
        const int k = isNew ? 0 : numberIn(out.label);
        return k < count ? std::optional<int>(k) : std::nullopt;
    }
    // From "3" this gives index 1, record 2; a result below 0 is rejected by navigate as no such
    // record.
    case Move::Previous: return isNew ? 0 : numberIn(out.label) - 2;
    }
    return std::nullopt;
}

} // namespace

Result navigate(const QString &path, int recordSize, Move move, QStringView label)
{
    Result out{label.toString()};
    try {
        RecordFile file(path, recordSize, RecordFile::Access::Read);
        const std::optional<int> index = target(move, file.count(), out);
        if (index) {
            if (*index < 0 || *index >= file.count())
                throw ArchiveError(u"no such record"_s);
            out.bytes.resize(recordSize);
            file.read(*index, out.bytes);
            out.number = file.position();
            out.label = PositionLabel::text(file.position());
        }
        file.close();
    } catch (const ArchiveError &) {
        out.failed = true;
    }
    return out;
}

} // namespace RecordNavigation
