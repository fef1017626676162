#include "core/RecordSave.h"
#include "core/RecordVersion.h"
#include "core/Text.h"
#include "students/StudentRecord.h"
#include "students/TestRecords.h"
#include "tests/fuzz/FuzzSupport.h"

using namespace FuzzSupport;

namespace {

// The position label a save is given: empty (a new record), a record number that may or may not
// exist, or something damaged.
QString labelFrom(FuzzedDataProvider &in, qsizetype count)
{
    switch (in.ConsumeIntegralInRange<int>(0, 3)) {
    case 0: return {};
    case 1: return QString::number(in.ConsumeIntegralInRange<qsizetype>(0, count + 1));
    case 2: return u' ' + QString::number(in.ConsumeIntegralInRange<qsizetype>(1, count + 1)) + u' ';
    default: return text(in, 12);
    }
}

} // namespace

// Input: which archive, whether the screen was filled from the record now stored, the label, the
// record to save, then the archive's bytes as they come, damaged tail included.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    programFolder();
    FuzzedDataProvider in(data, size);
    const RecordLayout &layout = in.ConsumeBool() ? StudentRecord::kLayout : TestRecords::kLayout;
    const bool loadedIsStored = in.ConsumeBool();
    const qsizetype recordSize = layout.size();
    Record record(layout);
    record.bytes() = bytes(in, size_t(recordSize));
    const QByteArray before = QByteArray::fromStdString(in.ConsumeRemainingBytesAsString());
    const qsizetype count = before.size() / recordSize;
    FuzzedDataProvider labelInput(data, std::min<size_t>(size, 8));
    const QString label = labelFrom(labelInput, count);

    const QString path = programFolder() + u"archive.pro";
    writeFile(path, before);
    const QString trimmed = Text::trimmed(label);
    bool isNumber = false;
    const qsizetype k = trimmed.toLongLong(&isNumber);
    bool digitsOnly = !trimmed.isEmpty();
    for (QChar c : trimmed)
        digitsOnly = digitsOnly && c >= u'0' && c <= u'9';
    const bool storedRecord = digitsOnly && isNumber && k >= 1 && k <= count;
    Record stored(layout);
    if (storedRecord)
        stored.bytes() = before.mid((k - 1) * recordSize, recordSize);
    // Either what record k holds, or a version another workstation has since saved over: the
    // record to save itself, unless it reads the same.
    const RecordVersion loaded = loadedIsStored ? RecordVersion(stored) : RecordVersion(record);
    const bool sameTexts = RecordVersion(stored) == RecordVersion(record);

    const SaveResult result = saveRecord(path, record, label, loaded);
    const QByteArray after = readFile(path);

    if (trimmed.isEmpty()) {
        // A new record goes over the damaged tail: whole records only, the old ones untouched.
        FUZZ_CHECK(!result.failed && result.inserted);
        FUZZ_CHECK(after.size() == (count + 1) * recordSize);
        FUZZ_CHECK(after.left(count * recordSize) == before.left(count * recordSize));
        FUZZ_CHECK(after.mid(count * recordSize) == record.bytes());
        FUZZ_CHECK2(result.label == QString::number(count + 1), result.label);
    } else if (storedRecord && !loadedIsStored && !sameTexts) {
        // Record k is no longer what the screen was filled from: nothing is written, and what
        // the record holds now comes back.
        FUZZ_CHECK(!result.failed && !result.inserted);
        FUZZ_CHECK(result.changedElsewhere && result.changedElsewhere->bytes() == stored.bytes());
        FUZZ_CHECK(after == before);
        FUZZ_CHECK(result.label == label);
        FUZZ_CHECK(!result.written.isKnown());
    } else if (storedRecord) {
        // An update overwrites record k in place and nothing else.
        FUZZ_CHECK(!result.failed && !result.inserted);
        FUZZ_CHECK(after.size() == before.size());
        FUZZ_CHECK(after.left((k - 1) * recordSize) == before.left((k - 1) * recordSize));
        FUZZ_CHECK(after.mid((k - 1) * recordSize, recordSize) == record.bytes());
        FUZZ_CHECK(after.mid(k * recordSize) == before.mid(k * recordSize));
        FUZZ_CHECK2(result.label == QString::number(k), result.label);
        FUZZ_CHECK(!result.changedElsewhere && result.written == RecordVersion(record));
    } else {
        // A label without an existing record number is a failed step that writes nothing.
        FUZZ_CHECK2(result.failed, label);
        FUZZ_CHECK(after == before);
        FUZZ_CHECK(result.label == label);
    }
    return 0;
}
