#include "core/RecordScan.h"

#include "core/RecordFile.h"
#include "core/Text.h"
#include "core/VectorState.h"

#include <QList>

#include <algorithm>
#include <cstring>

namespace {
// Records per read when scanning: reading a large file record by record costs a seek and a read
// for each record, several times the cost of reading it in blocks.
constexpr int kBlockRecords = 256;
} // namespace

void scanRecords(const QString &path, const RecordLayout &layout,
                 const std::function<void(const Record &record, qint64 number)> &visit)
{
    const int size = layout.size();
    RecordFile file(path, size, RecordFile::Access::Read);
    Record record(layout);
    const qint64 count = file.count();
    VectorState::clearUpperHalves();
    QByteArray block;
    for (qint64 first = 0; first < count; first += kBlockRecords) {
        const qint64 n = std::min<qint64>(kBlockRecords, count - first);
        file.readRecords(first, n, block);
        for (qint64 i = 0; i < n; ++i) {
            std::memcpy(record.bytes().data(), block.constData() + i * size, size_t(size));
            visit(record, first + i + 1);
        }
    }
    file.close();
}

QList<LineMatch> recordsWithLine(const QString &path, const RecordLayout &layout, QStringView line,
                                 const std::function<QString(const Record &)> &lineOf)
{
    const QString wanted = Text::trimmed(line);
    QList<LineMatch> matches;
    scanRecords(path, layout, [&](const Record &record, qint64 number) {
        if (Text::trimmed(lineOf(record)) == wanted)
            matches.append({number, record});
    });
    return matches;
}
