/*
 * Carries out the four browse arrows of a workspace over one record file. go picks an action, and
 * each action runs its steps inside browse, which opens the file for reading. browse turns any
 * ArchiveError into failed, including one from a label with no number, and keeps what the steps
 * had already set. The label holds a one-based record number, while RecordFile indexes from zero.
 */
#include "core/RecordBrowse.h"

#include "core/PositionLabel.h"
#include "core/RecordFile.h"
#include "core/Text.h"

using namespace Qt::StringLiterals;

namespace RecordBrowse {
namespace {

qint64 numberIn(const QString &label)
{
    const std::optional<qint64> k = PositionLabel::number(label);
    if (!k)
        throw ArchiveError(u"no record number in the position label"_s);
    return *k;
}

// One read-only action on the file; a failed step marks the outcome and keeps what was done.
template<class Steps>
Step browse(const QString &path, const RecordLayout &layout, QStringView label, Steps steps)
{
    Step out{label.toString()};
    try {
        // If a step throws, the RecordFile destructor still closes the file.
        RecordFile file(path, layout.size(), RecordFile::Access::Read);
        steps(file, out);
    } catch (const ArchiveError &) {
        out.failed = true;
    }
    return out;
}

// Closes an empty file and reports it; false when there are records.
bool closeIfEmpty(RecordFile &file, Step &out)
{
    if (file.count() != 0)
        return false;
    file.close();
    out.emptyArchive = true;
    return true;
}

// Reads the record at `index` for the screen, then closes the file.
void show(RecordFile &file, const RecordLayout &layout, qint64 index, Step &out)
{
    Record record(layout);
    file.read(index, record.bytes());
    // After the read, position() is index + 1, so index 0 gives number 1 and label "1".
    out.record = record;
    out.number = file.position();
    out.label = PositionLabel::text(out.number);
    file.close();
}

Step first(const QString &path, const RecordLayout &layout, QStringView label)
{
    return browse(path, layout, label, [&layout](RecordFile &file, Step &out) {
        if (!closeIfEmpty(file, out))
            show(file, layout, 0, out);
    });
}

Step last(const QString &path, const RecordLayout &layout, QStringView label)
{
    return browse(path, layout, label, [&layout](RecordFile &file, Step &out) {
        if (!closeIfEmpty(file, out))
            show(file, layout, file.count() - 1, out);
    });
}

Step next(const QString &path, const RecordLayout &layout, QStringView label)
{
    return browse(path, layout, label, [&layout](RecordFile &file, Step &out) {
        if (PositionLabel::isNewRecord(out.label))
            out.label = u"0"_s;
        const qint64 count = file.count();
        if (count == 0) {
            out.label.clear();
            closeIfEmpty(file, out);
            return;
        }
        // Label k is one-based, so index k is the next record: "3" shows index 3, which is record
        // 4, and a new record's "0" shows record 1.
        const qint64 k = numberIn(out.label);
        // At the last record k equals count, so the file is only closed and the label stays.
        if (k < count)
            show(file, layout, k, out);
        else
            file.close();
    });
}

Step previous(const QString &path, const RecordLayout &layout, QStringView label)
{
    return browse(path, layout, label, [&layout](RecordFile &file, Step &out) {
        if (Text::trimmed(out.label) == u"1"_s) {
            file.close();
            return;
        }
        if (closeIfEmpty(file, out))
            return;
        // Label k is one-based and the previous record is k - 1, so the index is k - 2: label "5"
        // shows index 3, which is record 4.
        if (PositionLabel::isNewRecord(out.label))
            show(file, layout, 0, out);
        else
            show(file, layout, numberIn(out.label) - 2, out);
    });
}

} // namespace

Step go(Arrow arrow, const QString &path, const RecordLayout &layout, QStringView label)
{
    switch (arrow) {
    case Arrow::First: return first(path, layout, label);
    case Arrow::Last: return last(path, layout, label);
    case Arrow::Next: return next(path, layout, label);
    case Arrow::Previous: return previous(path, layout, label);
    }
    // Only an enum value outside the four arrows reaches here, and the Step is empty, not failed.
    return {};
}

} // namespace RecordBrowse
