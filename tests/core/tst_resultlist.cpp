#include "core/ResultList.h"
#include "core/Text.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>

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
        file.close();

        const ResultList::LineFormat format(kShortLayout, kColumns);
        // Leaves out the records whose first field is empty.
        const auto matches = [](const char *bytes) { return bytes[0] != 0; };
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
};

QTEST_MAIN(TestResultList)
#include "tst_resultlist.moc"
