#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>

#include <optional>

// First, previous, next and last over a record file, as every workspace browses its archive.
// One action: open (shared lock), count, read at most one record, close. Nothing wraps around:
//   first / last: record 1 / the last record;
//   next: the record after the one in the position label (record 1 from a new record), nothing on
//         the last record, and an empty archive empties the label;
//   previous: nothing on record 1, record 1 from a new record, else the record before.
// An empty archive gives `emptyArchive` (except previous on "1", which does nothing at all).
namespace RecordNavigation {

enum class Move { First, Previous, Next, Last };

struct Result {
    QString label;             // the position label afterwards
    std::optional<int> number; // the record read, when one was
    QByteArray bytes;          // its bytes
    bool emptyArchive = false;
    // A file step failed, or the label held no record number: what came before stays.
    bool failed = false;
};

Result navigate(const QString &path, int recordSize, Move move, QStringView label);

} // namespace RecordNavigation
