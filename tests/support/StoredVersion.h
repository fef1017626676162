#pragma once

#include "core/RecordFile.h"
#include "core/RecordVersion.h"

#include <QString>

// The version of record `number` as the archive at `path` holds it now: what a workspace that
// has just shown it would expect at its next save.
inline RecordVersion storedVersion(const QString &path, const RecordLayout &layout, qint64 number)
{
    RecordFile file(path, layout.size(), RecordFile::Access::Read);
    Record record(layout);
    file.read(number - 1, record.bytes());
    file.close();
    return RecordVersion(record);
}
