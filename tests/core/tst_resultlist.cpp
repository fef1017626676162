#include "core/RecordFile.h"
#include "core/ResultList.h"
#include "core/Text.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <atomic>
#include <optional>
#include <thread>

#include <sched.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// Three fields of 5, 20 and 3 characters, packed: 6 + 21 + 4 bytes.
constexpr Field kFields[] = {{"A", 0, 5}, {"B", 6, 20}, {"C", 27, 3}};
constexpr RecordLayout kShortLayout{31, FieldKind::ShortText, kFields};
constexpr RecordLayout kZeroLayout{31, FieldKind::ZeroTerminated, kFields};

constexpr ResultList::Column kColumns[] = {
    {u"", "B", 8},
    {u" | ", "A", 5},
    {u" > ", "C", ResultList::kRest},
};

// The line as the fields load one by one: the rule the line built from raw bytes must keep.
QString lineFieldByField(const Record &record)
{
    QString line;
    for (const ResultList::Column &c : kColumns) {
        // Each column shows its field trimmed, whichever way the field is stored.
        const QString text = Text::trimmed(record.get(QLatin1StringView(c.field)));
        line += QStringView(c.label) + (c.width == ResultList::kRest ? text : Text::padOrCut(text, c.width));
    }
    return line;
}

// 700 records of short random texts of a few letters, some of them empty.
void writeRandomRecords(const QString &path)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    Record record(kShortLayout);
    QRandomGenerator random(5);
    const QByteArray letters = "aAbB ";
    for (int i = 0; i < 700; ++i) {
        record.bytes().fill('\0');
        for (const Field &field : kFields) {
            const int length = int(random.bounded(std::min(field.capacity, 4) + 1));
            record.bytes()[field.offset] = char(length);
            for (int c = 1; c <= length; ++c)
                record.bytes()[field.offset + c] = letters[int(random.bounded(letters.size()))];
        }
        QCOMPARE(file.write(record.bytes()), qint64(record.bytes().size()));
    }
}

// Leaves out the records whose first field is empty.
bool firstFieldFilled(const char *bytes)
{
    return bytes[0] != 0;
}

} // namespace

class TestResultList : public QObject
{
    Q_OBJECT

private slots:
    // Random bytes: length bytes beyond the capacity, blanks and controls to trim, the bytes the
    // code page leaves undefined, fields with no zero byte at all.
    void lineFromBytesAsFromLoadedFields_data()
    {
        QTest::addColumn<bool>("zeroTerminated");
        QTest::newRow("short text fields") << false;
        QTest::newRow("zero-terminated fields") << true;
    }

    void lineFromBytesAsFromLoadedFields()
    {
        QFETCH(bool, zeroTerminated);
        const RecordLayout &layout = zeroTerminated ? kZeroLayout : kShortLayout;
        const ResultList::LineFormat format(layout, kColumns);
        Record record(layout);
        QRandomGenerator random(7);
        for (int i = 0; i < 2000; ++i) {
            for (char &b : record.bytes()) {
                // Mostly small lengths, blanks and letters, so trimming and cutting both happen.
                const int pick = int(random.bounded(10));
                b = char(pick < 3 ? random.bounded(24) : pick < 5 ? ' ' : random.bounded(256));
            }
            QCOMPARE(format.build(record), lineFieldByField(record));
        }
    }

    // The sort keys hold the first 16 characters: lines equal up to there and beyond it, lines
    // shorter than a key, and lines holding U+0000 (a key's filler) must still come out as the
    // whole-line comparison orders them, equal lines in their first order.
    void sortAgreesWithTheWholeLineComparison()
    {
        const QString alphabet = u"aAbB \u00e9_"_s + QChar(u'\0');
        QRandomGenerator random(11);
        QStringList lines;
        for (int i = 0; i < 3000; ++i) {
            QString line = random.bounded(2) ? u"Cognome Nome Lun"_s.left(int(random.bounded(17))) : QString();
            for (int n = int(random.bounded(6)); n > 0; --n)
                line += alphabet[int(random.bounded(alphabet.size()))];
            lines.append(line);
        }
        QStringList expected = lines;
        std::stable_sort(expected.begin(), expected.end(),
                         [](const QString &a, const QString &b) { return ResultList::lessFolded(a, b); });
        ResultList::sortFolded(lines);
        QCOMPARE(lines, expected);
    }

    // The one-step listing must give exactly the lines of the plain listing sorted as a whole, with
    // fold-equal lines ("ab" and "AB") in file order across the parts the workers sort and merge:
    // one part, two, and an odd number so one part waits a round of merging.
    void sortedListingAsPlainListingSorted_data()
    {
        QTest::addColumn<int>("workers");
        QTest::addColumn<bool>("mapFile");
        QTest::newRow("one worker") << 1 << true;
        QTest::newRow("two workers") << 2 << true;
        QTest::newRow("three workers") << 3 << true;
        QTest::newRow("five workers, read in blocks") << 5 << false;
    }

    void sortedListingAsPlainListingSorted()
    {
        QFETCH(int, workers);
        QFETCH(bool, mapFile);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString path = folder.filePath(u"list.dat"_s);
        writeRandomRecords(path);

        const ResultList::LineFormat format(kShortLayout, kColumns);
        const auto matches = firstFieldFilled;
        QStringList expected = ResultList::matchingLines(path, format, matches);
        QVERIFY(expected.size() > 300);
        std::stable_sort(expected.begin(), expected.end(),
                         [](const QString &a, const QString &b) { return ResultList::lessFolded(a, b); });

        ParallelRecordScan::Options options;
        options.workers = workers;
        options.minRecordsPerWorker = 1;
        options.mapFile = mapFile;
        options.blockRecords = 64;
        QCOMPARE(ResultList::sortedMatchingLines(path, format, matches, options), expected);
    }

    // The processors the program may use grow while a search waits for another copy of the
    // program to finish writing (as `taskset` can do to a running program): the search still uses
    // no more workers than it has parts to collect into, and finds every line.
    void processorsAddedDuringTheLockWait()
    {
        cpu_set_t all;
        QCOMPARE(::sched_getaffinity(0, sizeof all, &all), 0);
        if (CPU_COUNT(&all) < 2)
            QSKIP("one processor: there is none to add");
        int first = 0;
        while (!CPU_ISSET(first, &all))
            ++first;
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString path = folder.filePath(u"list.dat"_s);
        writeRandomRecords(path);
        const ResultList::LineFormat format(kShortLayout, kColumns);
        ParallelRecordScan::Options options;
        options.minRecordsPerWorker = 1; // as many workers as the processors allow
        const QStringList expected = ResultList::sortedMatchingLines(path, format, firstFieldFilled, options);

        std::optional<RecordFile> writer(std::in_place, path, kShortLayout.size(), RecordFile::Access::Write);
        std::atomic<pid_t> searcher{0};
        QStringList lines;
        std::thread search([&] {
            cpu_set_t one;
            CPU_ZERO(&one);
            CPU_SET(first, &one);
            ::sched_setaffinity(0, sizeof one, &one); // this thread only
            searcher = ::gettid();
            lines = ResultList::sortedMatchingLines(path, format, firstFieldFilled, options);
        });
        while (searcher == 0)
            QThread::msleep(1);
        QThread::msleep(100); // the search now waits for the writer's lock
        QCOMPARE(::sched_setaffinity(searcher, sizeof all, &all), 0);
        writer.reset();
        search.join();
        QCOMPARE(lines, expected);
    }
};

QTEST_MAIN(TestResultList)
#include "tst_resultlist.moc"
