#include "core/RecordScan.h"

#include "core/RecordFile.h"
#include "core/Text.h"
#include "core/VectorState.h"

#include <QList>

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
    qint64 index = 0;
    if (count >= kBlockRecords) {
        // The same file seen as records of kBlockRecords records each. The shared lock taken above
        // keeps writers out, so both views see the same length.
        RecordFile blocks(path, size * kBlockRecords, RecordFile::Access::Read);
        QByteArray block;
        for (const qint64 whole = count / kBlockRecords; index < whole * kBlockRecords;) {
            blocks.read(index / kBlockRecords, block);
            for (int i = 0; i < kBlockRecords; ++i, ++index) {
                std::memcpy(record.bytes().data(), block.constData() + qsizetype(i) * size, size_t(size));
                visit(record, index + 1);
            }
        }
        blocks.close();
    }
    // The records after the last whole block, one by one.
    for (; index < count; ++index) {
        file.read(index, record.bytes());
        visit(record, file.position());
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
