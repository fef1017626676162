#pragma once

#include "core/ArchiveError.h"
#include "core/RecordLayout.h"

#include <QString>
#include <QStringView>

#include <functional>

// Reads every record of a record file, first to last, in one action under a shared lock (the file
// is created empty when missing) and hands each one to `visit` with its record number. Throws
// ArchiveError; what `visit` got before the failure stays with the caller.
void scanRecords(const QString &path, const RecordLayout &layout,
                 const std::function<void(const Record &record, qint64 number)> &visit);

// The records whose line, rebuilt by `lineOf`, equals `line` (both trimmed), in file order: how a
// list window finds the record behind a picked line, since it keeps no record numbers.
struct LineMatch {
    qint64 number;
    Record record;
};
QList<LineMatch> recordsWithLine(const QString &path, const RecordLayout &layout, QStringView line,
                                 const std::function<QString(const Record &)> &lineOf);
