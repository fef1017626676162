#include "core/ResultList.h"
#include "students/StudentRecord.h"
#include "students/StudentSearch.h"
#include "tests/fuzz/FuzzFilters.h"
#include "tests/fuzz/FuzzSupport.h"

#include <QSet>

using namespace FuzzSupport;

namespace {

// Enough records for the search to read the file in blocks (of 256) as well as one by one.
constexpr int kManyRecords = 260;

QByteArray archiveFrom(FuzzedDataProvider &in)
{
    // One input in sixteen: a large file costs a hundred times a small one.
    const bool many = in.ConsumeIntegralInRange<int>(1, 16) == 16;
    QByteArray file = QByteArray::fromStdString(in.ConsumeRemainingBytesAsString());
    if (many && !file.isEmpty()) {
        // The input's records over and over, with the input's damaged tail at the end.
        const qsizetype tail = file.size() % StudentRecord::kSize;
        const QByteArray body = file.size() > tail ? file.left(file.size() - tail) : file;
        QByteArray repeated;
        while (repeated.size() < qsizetype(kManyRecords) * StudentRecord::kSize)
            repeated += body;
        file = repeated.left(qsizetype(kManyRecords) * StudentRecord::kSize) + file.right(tail);
    }
    return file;
}

} // namespace

// Input: a selector, the search filters, then the bytes of "Archivio_Studenti.pro" as they come,
// damaged tail included.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    programFolder();
    FuzzedDataProvider in(data, size);
    const StudentSearch::FilterTexts filters = fuzzFilters(in);
    const QByteArray file = archiveFrom(in);
    writeFile(StudentRecord::path(), file);
    const int count = int(file.size() / StudentRecord::kSize);

    // The matching trainees are exactly the whole records that match, in file order.
    QStringList expected;
    Record record(StudentRecord::kLayout);
    for (int i = 0; i < count; ++i) {
        record.bytes() = file.mid(qsizetype(i) * StudentRecord::kSize, StudentRecord::kSize);
        if (plainlyMatches(filters, record))
            expected << StudentSearch::resultLine(record);
    }
    const QStringList lines = StudentSearch::matchingLines(filters);
    FUZZ_CHECK(lines == expected);

    QStringList sorted = lines;
    ResultList::sortFolded(sorted);
    FUZZ_CHECK(StudentSearch::search(filters) == sorted);

    // A picked line leads back to records that exist and give that line.
    QSet<QString> picked;
    for (const QString &line : lines) {
        if (picked.size() == 3)
            break;
        if (picked.contains(line))
            continue;
        picked.insert(line);
        const QList<LineMatch> matches = StudentSearch::recordsForLine(line);
        FUZZ_CHECK(!matches.isEmpty());
        qint64 previous = 0;
        for (const LineMatch &match : matches) {
            FUZZ_CHECK2(match.number >= 1 && match.number <= count, QString::number(match.number));
            FUZZ_CHECK(match.number > previous);
            previous = match.number;
            FUZZ_CHECK(match.record.bytes() == file.mid(qsizetype(match.number - 1) * StudentRecord::kSize,
                                                        StudentRecord::kSize));
            FUZZ_CHECK(Text::trimmed(StudentSearch::resultLine(match.record)) == Text::trimmed(line));
        }
    }
    return 0;
}
