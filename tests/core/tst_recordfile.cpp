/*
 * Tests RecordFile, which treats a file as a sequence of fixed-size records addressed by index,
 * and ProgramFolder::path, which gives the folder for such files. Opening creates a missing file
 * empty but never truncates an existing one. count is the file length divided by the record size,
 * taken from the file each time it is asked, so a trailing partial record is ignored and the next
 * append overwrites it. read, write and append each leave position one past the record they
 * touched. Bad indexes, wrong buffer sizes, missing write access or a full disk throw ArchiveError
 * and leave the file byte for byte as it was.
 */
#include "core/ProgramFolder.h"
#include "core/RecordFile.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempProgramFolder.h"

#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

constexpr int kSize = 149; // a test record: small, odd, like every real record size

// Record i of a file: every byte says which record it belongs to.
QByteArray recordBytes(int i)
{
    QByteArray out(kSize, '\0');
    for (int b = 0; b < kSize; ++b)
        out[b] = char('A' + i + b % 7);
    return out;
}

// `records` whole records followed by `tail` bytes of an unfinished one.
QByteArray fileBytes(int records, int tail)
{
    QByteArray out;
    for (int i = 0; i < records; ++i)
        out += recordBytes(i);
    // For example, fileBytes(3, 10) is 3 * 149 + 10 = 457 bytes.
    return out + QByteArray(tail, '#');
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return "<unreadable>";
    return file.readAll();
}

// A record filled with a single byte value, used for every write and append.
const QByteArray kNewRecord(kSize, '\xE8');

// The shared data rows make each test that uses them run once with read access and once with write
// access.
void bothAccesses()
{
    QTest::addColumn<RecordFile::Access>("access");
    QTest::newRow("read") << RecordFile::Access::Read;
    QTest::newRow("write") << RecordFile::Access::Write;
}

} // namespace

class TestRecordFile : public QObject
{
    Q_OBJECT

private slots:
    void createsMissingFileEmpty_data();
    void createsMissingFileEmpty();
    void neverEmptiesAnExistingFile_data();
    void neverEmptiesAnExistingFile();
    void countsWholeRecords_data();
    void countsWholeRecords();
    void appendsAtTheCount_data();
    void appendsAtTheCount();
    void writeLeavesEveryOtherByte_data();
    void writeLeavesEveryOtherByte();
    void refusesWritesOutsideTheFile_data();
    void refusesWritesOutsideTheFile();
    void writingNeedsWriteAccess();
    void failedWriteLeavesTheFileAsItWas_data();
    void failedWriteLeavesTheFileAsItWas();
    void countBeyondTwoBillionRecords();
    void readsRecordAndPosition_data();
    void readsRecordAndPosition();
    void readingPastTheEndFails_data();
    void readingPastTheEndFails();
    void failsWithoutWritePermission_data();
    void failsWithoutWritePermission();
    void overriddenFolderEndsWithSeparator_data();
    void overriddenFolderEndsWithSeparator();
    void realFolderIsTheExecutablesWhateverTheWorkingDirectory();
    void archiveAccessMessageWording();
};

void TestRecordFile::createsMissingFileEmpty_data()
{
    bothAccesses();
}

void TestRecordFile::createsMissingFileEmpty()
{
    QFETCH(RecordFile::Access, access);
    TempProgramFolder folder;
    const QString path = folder.file(u"Archivio_Studenti.pro"_s);

    // With a missing file, count and position both start at 0 whatever record size is given.
    RecordFile file(path, 3389, access);
    QCOMPARE(file.count(), 0);
    QCOMPARE(file.position(), 0);
    file.close();
    QVERIFY(QFile::exists(path));
    // Even read access creates the missing file, with zero length.
    QCOMPARE(QFileInfo(path).size(), 0);
}

void TestRecordFile::neverEmptiesAnExistingFile_data()
{
    bothAccesses();
}

void TestRecordFile::neverEmptiesAnExistingFile()
{
    QFETCH(RecordFile::Access, access);
    TempProgramFolder folder;
    const QString path = folder.file(u"Archivio_Attestati.pro"_s);
    // 3 records and a 10-byte tail make 457 bytes.
    writeFile(path, fileBytes(3, 10));

    {
        RecordFile file(path, kSize, access);
        QCOMPARE(file.count(), 3);
        QCOMPARE(file.position(), 0);
    } // closed by going out of scope
    // Opening, counting and closing must keep the tail bytes too, not only the whole records.
    QCOMPARE(readFile(path), fileBytes(3, 10));
}

void TestRecordFile::countsWholeRecords_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("count");

    QTest::newRow("empty") << 0 << 0;
    // 148 bytes hold no whole record, so the count is 0.
    QTest::newRow("one byte short of a record") << kSize - 1 << 0;
    QTest::newRow("one record") << kSize << 1;
    // 4 * 149 - 1 = 595 bytes hold 3 whole records (447 bytes) with 148 bytes left over.
    QTest::newRow("three and a tail") << 4 * kSize - 1 << 3;
    QTest::newRow("a thousand") << 1000 * kSize << 1000;
}

void TestRecordFile::countsWholeRecords()
{
    QFETCH(int, length);
    QFETCH(int, count);
    TempProgramFolder folder;
    const QString path = folder.file(u"Prove.pro"_s);
    writeFile(path, QByteArray(length, 'x'));

    RecordFile file(path, kSize, RecordFile::Access::Read);
    QCOMPARE(file.count(), count);
    // Asked again after the file grew: the count follows the file, it is not remembered.
    QFile grow(path);
    QVERIFY(grow.open(QIODevice::Append));
    grow.write(QByteArray(kSize, 'y'));
    grow.close();
    // The count picks up the record that another handle appended.
    QCOMPARE(file.count(), count + 1);
}

void TestRecordFile::appendsAtTheCount_data()
{
    QTest::addColumn<int>("records");
    QTest::addColumn<int>("tail");

    QTest::newRow("new file") << 0 << 0;
    QTest::newRow("one record") << 1 << 0;
    QTest::newRow("three records") << 3 << 0;
    // 3 records plus 7 bytes give a count of 3, so the append writes record 3 at offset 447 over
    // the tail instead of after it.
    QTest::newRow("tail of 7 bytes") << 3 << 7;
    QTest::newRow("tail one byte short") << 2 << kSize - 1;
    // With only a 5-byte tail, the new record lands at offset 0 and the tail is gone.
    QTest::newRow("only a tail") << 0 << 5;
}

void TestRecordFile::appendsAtTheCount()
{
    QFETCH(int, records);
    QFETCH(int, tail);
    TempProgramFolder folder;
    const QString path = folder.file(u"Archivio_Studenti.pro"_s);
    writeFile(path, fileBytes(records, tail));

    RecordFile file(path, kSize, RecordFile::Access::Write);
    // append returns the new count, records + 1.
    QCOMPARE(file.append(kNewRecord), records + 1);
    QCOMPARE(file.position(), records + 1);
    QCOMPARE(file.count(), records + 1);
    file.close();
    QCOMPARE(readFile(path), fileBytes(records, 0) + kNewRecord);
}

void TestRecordFile::writeLeavesEveryOtherByte_data()
{
    QTest::addColumn<int>("records");
    QTest::addColumn<int>("tail");
    QTest::addColumn<int>("index");

    QTest::newRow("first") << 4 << 0 << 0;
    QTest::newRow("middle") << 4 << 0 << 2;
    QTest::newRow("last") << 4 << 0 << 3;
    QTest::newRow("last before a tail") << 4 << 9 << 3;
    QTest::newRow("only record") << 1 << 0 << 0;
}

void TestRecordFile::writeLeavesEveryOtherByte()
{
    QFETCH(int, records);
    QFETCH(int, tail);
    QFETCH(int, index);
    TempProgramFolder folder;
    const QString path = folder.file(u"Archivio_Attestati.pro"_s);
    const QByteArray before = fileBytes(records, tail);
    writeFile(path, before);

    RecordFile file(path, kSize, RecordFile::Access::Write);
    QByteArray buffer;
    // After this read the position is records, so a write that reused that position instead of
    // index would land in the wrong place.
    file.read(records - 1, buffer); // a read elsewhere first must not steer the write
    file.write(index, kNewRecord);
    QCOMPARE(file.position(), index + 1);
    QCOMPARE(file.count(), records);
    file.close();

    QByteArray expected = before;
    // Only bytes index * 149 to index * 149 + 148 may change, and any tail after the last record
    // stays.
    expected.replace(index * kSize, kSize, kNewRecord);
    QCOMPARE(readFile(path), expected);
}

void TestRecordFile::refusesWritesOutsideTheFile_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("bufferSize");

    QTest::newRow("negative index") << -1 << kSize;
    // With 3 records, index 3 is the next record and 4 is the first index that would leave a gap.
    QTest::newRow("beyond the next record") << 4 << kSize;
    QTest::newRow("far beyond") << 1000 << kSize;
    // The buffer must be exactly one record long: shorter, longer and empty buffers all throw.
    QTest::newRow("buffer too short") << 0 << kSize - 1;
    QTest::newRow("buffer too long") << 0 << kSize + 1;
    QTest::newRow("empty buffer") << 1 << 0;
}

void TestRecordFile::refusesWritesOutsideTheFile()
{
    QFETCH(int, index);
    QFETCH(int, bufferSize);
    TempProgramFolder folder;
    const QString path = folder.file(u"Archivio_Studenti.pro"_s);
    const QByteArray before = fileBytes(3, 0);
    writeFile(path, before);

    RecordFile file(path, kSize, RecordFile::Access::Write);
    QVERIFY_THROWS_EXCEPTION(ArchiveError, file.write(index, QByteArray(bufferSize, 'z')));
    file.close();
    QCOMPARE(readFile(path), before);
}

void TestRecordFile::writingNeedsWriteAccess()
{
    TempProgramFolder folder;
    const QString path = folder.file(u"Archivio_Studenti.pro"_s);
    writeFile(path, fileBytes(2, 0));

    RecordFile file(path, kSize, RecordFile::Access::Read);
    // A handle opened for reading refuses both kinds of write.
    QVERIFY_THROWS_EXCEPTION(ArchiveError, file.write(0, kNewRecord));
    QVERIFY_THROWS_EXCEPTION(ArchiveError, file.append(kNewRecord));
    file.close();
    QCOMPARE(readFile(path), fileBytes(2, 0));
}

void TestRecordFile::failedWriteLeavesTheFileAsItWas_data()
{
    QTest::addColumn<int>("records");
    QTest::addColumn<int>("tail");
    QTest::addColumn<int>("index"); // -1: append
    QTest::addColumn<int>("room");  // bytes the file may hold while the disk is "full"

    // Room for only 50 bytes of the 149-byte record, so the bytes that did get written must not
    // remain.
    QTest::newRow("append, part-way") << 3 << 0 << -1 << 3 * kSize + 50;
    // No room at all past the current end of the file.
    QTest::newRow("append, not one byte") << 2 << 0 << -1 << 2 * kSize;
    QTest::newRow("append over a tail, part-way") << 3 << 7 << -1 << 3 * kSize + 60;
    // The room ends 20 bytes into the 40-byte tail, so the file is already larger than the limit
    // before the append, and the whole tail must still be there afterwards.
    QTest::newRow("append over a tail, within the tail") << 3 << 40 << -1 << 3 * kSize + 20;
    QTest::newRow("first record of a new file") << 0 << 0 << -1 << 10;
    // The room ends 40 bytes into record 2, so records 3 and 4, which lie past the limit, must
    // also stay unchanged.
    QTest::newRow("update in the middle, part-way") << 5 << 0 << 2 << 2 * kSize + 40;
    QTest::newRow("update of the last record before a tail") << 4 << 9 << 3 << 3 * kSize + 100;
}

// A disk that fills up during a write: the write fails, the file is as it was byte for byte (no
// partial record, no neighbour changed), the reason is logged, and once there is room again the
// next append gets the right record number.
void TestRecordFile::failedWriteLeavesTheFileAsItWas()
{
    QFETCH(int, records);
    QFETCH(int, tail);
    QFETCH(int, index);
    QFETCH(int, room);
    TempProgramFolder folder;
    const QString path = folder.file(u"Archivio_Studenti.pro"_s);
    const QByteArray before = fileBytes(records, tail);
    writeFile(path, before);

    {
        LogCapture log;
        RecordFile file(path, kSize, RecordFile::Access::Write);
        {
            // The limit is lifted when full goes out of scope, before the count is checked and
            // before the later writes.
            FileSizeLimit full(room);
            QVERIFY(full.isSet());
            if (index < 0)
                QVERIFY_THROWS_EXCEPTION(ArchiveError, file.append(kNewRecord));
            else
                QVERIFY_THROWS_EXCEPTION(ArchiveError, file.write(index, kNewRecord));
        }
        // The failed call leaves the count where it was.
        QCOMPARE(file.count(), records);
        file.close();
        const QStringList warnings = log.warnings(u"lievitora.core"_s);
        // The last warning must name the file and carry the system's reason text.
        QVERIFY2(!warnings.isEmpty() && warnings.last().contains(path) && warnings.last().contains(u"File too large"_s),
                 qPrintable(log.all()));
    }
    QCOMPARE(readFile(path), before);

    // A fresh handle with room again: the append must return records + 1 (for example 4 after 3
    // records), so the failed attempt did not shift the numbering.
    RecordFile again(path, kSize, RecordFile::Access::Write);
    QByteArray expected = before;
    if (index < 0) {
        QCOMPARE(again.append(kNewRecord), records + 1);
        expected = fileBytes(records, 0) + kNewRecord;
    } else {
        again.write(index, kNewRecord);
        expected.replace(index * kSize, kSize, kNewRecord);
    }
    again.close();
    QCOMPARE(readFile(path), expected);
}

// A count is a file length divided by the record size: past 2^31 records it must not wrap.
void TestRecordFile::countBeyondTwoBillionRecords()
{
    TempProgramFolder folder;
    const QString path = folder.file(u"Prove.pro"_s);
    // 2^31 + 3 records of 2 bytes each make a file of 4 GiB and 6 bytes, more records than a
    // 32-bit int can count.
    constexpr qint64 kRecords = (qint64(1) << 31) + 3;
    {
        QFile sparse(path);
        QVERIFY(sparse.open(QIODevice::WriteOnly));
        if (!sparse.resize(kRecords * 2)) // sparse: no disk space is used
            QSKIP("this file system cannot hold a file of 4 GiB");
    }
    RecordFile file(path, 2, RecordFile::Access::Write);
    QCOMPARE(file.count(), kRecords);
    QByteArray buffer;
    // Reading the last record sets position to kRecords, which is itself above 2^31.
    file.read(kRecords - 1, buffer);
    QCOMPARE(file.position(), kRecords);
    QCOMPARE(file.append("zz"), kRecords + 1);
    file.read(kRecords, buffer);
    QCOMPARE(buffer, "zz"_ba);
    file.close();
    // The final size is (2^31 + 4) * 2 bytes, one 2-byte record more than before.
    QCOMPARE(QFileInfo(path).size(), (kRecords + 1) * 2);
}

void TestRecordFile::readsRecordAndPosition_data()
{
    QTest::addColumn<int>("index");
    QTest::newRow("first") << 0;
    QTest::newRow("middle") << 2;
    QTest::newRow("last") << 4;
}

void TestRecordFile::readsRecordAndPosition()
{
    QFETCH(int, index);
    TempProgramFolder folder;
    const QString path = folder.file(u"Archivio_Studenti.pro"_s);
    writeFile(path, fileBytes(5, 3));

    RecordFile file(path, kSize, RecordFile::Access::Read);
    // The buffer starts with other content, and read must replace it with exactly one record
    // rather than keep or extend it.
    QByteArray buffer("left over from before");
    file.read(index, buffer);
    QCOMPARE(buffer, recordBytes(index));
    QCOMPARE(file.position(), index + 1);
}

void TestRecordFile::readingPastTheEndFails_data()
{
    QTest::addColumn<int>("records");
    QTest::addColumn<int>("tail");
    QTest::addColumn<int>("index");

    QTest::newRow("empty file") << 0 << 0 << 0;
    QTest::newRow("at the count") << 3 << 0 << 3;
    QTest::newRow("beyond the count") << 3 << 0 << 7;
    // The 148 tail bytes after 3 records are not a record, so index 3 fails even though the file
    // has bytes there.
    QTest::newRow("the unfinished tail") << 3 << kSize - 1 << 3;
    QTest::newRow("negative index") << 3 << 0 << -1;
}

void TestRecordFile::readingPastTheEndFails()
{
    QFETCH(int, records);
    QFETCH(int, tail);
    QFETCH(int, index);
    TempProgramFolder folder;
    const QString path = folder.file(u"Archivio_Studenti.pro"_s);
    writeFile(path, fileBytes(records, tail));

    RecordFile file(path, kSize, RecordFile::Access::Read);
    QByteArray buffer;
    QVERIFY_THROWS_EXCEPTION(ArchiveError, file.read(index, buffer));
    file.close();
    QCOMPARE(readFile(path), fileBytes(records, tail));
}

void TestRecordFile::failsWithoutWritePermission_data()
{
    QTest::addColumn<bool>("exists");
    QTest::addColumn<bool>("folderReadOnly");
    QTest::addColumn<RecordFile::Access>("access");

    // In every row there is either no file in a read-only folder or a file without write
    // permission, and both accesses fail, so opening for reading also needs write permission.
    QTest::newRow("missing file, read-only folder, read") << false << true << RecordFile::Access::Read;
    QTest::newRow("missing file, read-only folder, write") << false << true << RecordFile::Access::Write;
    QTest::newRow("existing file, read-only folder, read") << true << true << RecordFile::Access::Read;
    QTest::newRow("read-only file, read") << true << false << RecordFile::Access::Read;
    QTest::newRow("read-only file, write") << true << false << RecordFile::Access::Write;
}

void TestRecordFile::failsWithoutWritePermission()
{
    QFETCH(bool, exists);
    QFETCH(bool, folderReadOnly);
    QFETCH(RecordFile::Access, access);
    TempProgramFolder folder;
    const QString path = folder.file(u"Archivio_Studenti.pro"_s);
    if (exists) {
        writeFile(path, fileBytes(2, 0));
        // Read permission for everyone, but no write bit.
        QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    }
    if (folderReadOnly)
        folder.makeReadOnly();

    // The constructor alone must throw, without creating the file and without changing the bytes
    // of an existing one.
    QVERIFY_THROWS_EXCEPTION(ArchiveError, RecordFile(path, kSize, access));
    QCOMPARE(QFile::exists(path), exists);
    if (exists)
        QCOMPARE(readFile(path), fileBytes(2, 0));
}

void TestRecordFile::overriddenFolderEndsWithSeparator_data()
{
    QTest::addColumn<QString>("suffix");
    QTest::newRow("without separator") << QString();
    QTest::newRow("with separator") << u"/"_s;
}

void TestRecordFile::overriddenFolderEndsWithSeparator()
{
    QFETCH(QString, suffix);
    TempProgramFolder folder;
    QVERIFY(QDir(folder.path()).mkdir(u"Programma"_s));
    const QString chosen = folder.path() + u"Programma"_s;

    // The folder is given once without and once with a trailing '/', and path() must end in
    // exactly one '/' either way.
    ProgramFolder::overrideForTesting(chosen + suffix);
    QCOMPARE(ProgramFolder::path(), chosen + u'/');
    // A record file opened under path() must be created inside the chosen folder, so the separator
    // joins the names correctly.
    RecordFile(ProgramFolder::path() + u"Archivio_Attestati.pro"_s, kSize, RecordFile::Access::Read).close();
    QVERIFY(QFile::exists(chosen + u"/Archivio_Attestati.pro"_s));
}

void TestRecordFile::realFolderIsTheExecutablesWhateverTheWorkingDirectory()
{
    TempProgramFolder folder;
    // /proc/self/exe is a link to the running executable, so this is the executable's folder on
    // Linux.
    const QString executableFolder = QFileInfo(QFileInfo(u"/proc/self/exe"_s).symLinkTarget()).absolutePath();
    const QString before = QDir::currentPath();
    // An empty override goes back to the real folder.
    ProgramFolder::overrideForTesting(QString());

    // The working directory is changed only around the call and restored before the comparison, so
    // a failing QCOMPARE, which returns early, cannot leave it changed.
    QVERIFY(QDir::setCurrent(folder.path()));
    const QString seen = ProgramFolder::path();
    QVERIFY(QDir::setCurrent(before));

    QCOMPARE(seen, executableFolder + u'/');
}

// The line breaks are written "\n\r" twice, line feed first, and stay that way.
void TestRecordFile::archiveAccessMessageWording()
{
    QCOMPARE(Messages::archiveAccess(),
             QString::fromUtf8("Attenzione: il sistema non permette di accedere all'archivio.\n\r\n\r"
                               "Accertarsi di possedere i privilegi di scrittura nella cartella di installazione "
                               "del programma."));
}

QTEST_GUILESS_MAIN(TestRecordFile)
#include "tst_recordfile.moc"
