/*
 * Tests the CSV writer. Csv::cell quotes a cell only when it holds a comma, semicolon, quote, line
 * break or tab, doubles any inner quotes and encodes the cell as UTF-8. Csv::row joins cells with
 * semicolons and ends with CR LF. Csv::Writer puts a byte-order mark and then the rows into any
 * QIODevice, and writeRow and finish report whether the device took them. Csv::writeFile either
 * replaces a file with the whole table or leaves the earlier file untouched and logs a warning.
 */
#include "core/CsvWriter.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempProgramFolder.h"

#include <QBuffer>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

QByteArray readFile(const QString &path)
{
    QFile file(path);
    // This marker equals no expected content in these tests, so an unreadable file fails the
    // comparison instead of passing as empty.
    if (!file.open(QIODevice::ReadOnly))
        return "<unreadable>";
    return file.readAll();
}

// A device that takes the first `room` bytes and refuses every write after them.
class FullDevice : public QIODevice
{
public:
    // The device opens itself for writing at once, so the writer can use it as it is given.
    explicit FullDevice(qint64 room) : m_room(room) { open(QIODevice::WriteOnly); }

protected:
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *, qint64 length) override
    {
        // A write larger than the room left is refused whole, and no partial count is ever
        // returned.
        if (length > m_room)
            return -1;
        m_room -= length;
        return length;
    }

private:
    qint64 m_room;
};

} // namespace

class TestCsvWriter : public QObject
{
    Q_OBJECT

private slots:
    void cellIsQuotedOnlyWhenItMustBe_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("cell");
        QTest::newRow("plain") << u"Rossi Mario"_s << QByteArray("Rossi Mario");
        QTest::newRow("empty") << QString() << QByteArray();
        QTest::newRow("blanks kept as they are") << u"  a b  "_s << QByteArray("  a b  ");
        QTest::newRow("decimal comma") << u"12,5"_s << QByteArray("\"12,5\"");
        QTest::newRow("separator") << u"a;b"_s << QByteArray("\"a;b\"");
        // Each inner quote is doubled, and the whole cell is wrapped in quotes.
        QTest::newRow("quote doubled") << u"la \"Margherita\""_s << QByteArray("\"la \"\"Margherita\"\"\"");
        QTest::newRow("only a quote") << u"\""_s << QByteArray("\"\"\"\"");
        QTest::newRow("CR LF inside") << u"riga 1\r\nriga 2"_s << QByteArray("\"riga 1\r\nriga 2\"");
        QTest::newRow("LF inside") << u"a\nb"_s << QByteArray("\"a\nb\"");
        QTest::newRow("lone CR") << u"a\rb"_s << QByteArray("\"a\rb\"");
        QTest::newRow("tab") << u"a\tb"_s << QByteArray("\"a\tb\"");
        QTest::newRow("accents and euro in UTF-8")
            << u"Città è già 15 €"_s << QByteArray("Citt\xC3\xA0 \xC3\xA8 gi\xC3\xA0 15 \xE2\x82\xAC");
        QTest::newRow("beyond the code page") << u"Łódź 🍕"_s << u"Łódź 🍕"_s.toUtf8();
        // Text that starts with = is written as it is, with no quoting and no prefix.
        QTest::newRow("formula text kept") << u"=1+2"_s << QByteArray("=1+2");
    }
    void cellIsQuotedOnlyWhenItMustBe()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, cell);
        QCOMPARE(Csv::cell(text), cell);
    }

    void rowJoinsCellsAndEndsWithCrLf_data()
    {
        QTest::addColumn<QStringList>("cells");
        QTest::addColumn<QByteArray>("row");
        QTest::newRow("no cell") << QStringList() << QByteArray("\r\n");
        // A single empty cell and no cells at all both give a bare CR LF.
        QTest::newRow("one empty cell") << QStringList{QString()} << QByteArray("\r\n");
        QTest::newRow("empty cells keep their places") << QStringList{QString(), u"x"_s, QString()}
                                                       << QByteArray(";x;\r\n");
        QTest::newRow("mixed") << QStringList{u"Nome"_s, u"a;b"_s, u"66,7"_s}
                               << QByteArray("Nome;\"a;b\";\"66,7\"\r\n");
    }
    void rowJoinsCellsAndEndsWithCrLf()
    {
        QFETCH(QStringList, cells);
        QFETCH(QByteArray, row);
        QCOMPARE(Csv::row(cells), row);
    }

    void writerPutsTheByteOrderMarkFirstAndNothingElse()
    {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        Csv::Writer writer(buffer);
        QVERIFY(writer.finish());
        // EF BB BF is the UTF-8 byte-order mark; finish with no rows writes nothing after it.
        QCOMPARE(buffer.data(), QByteArray("\xEF\xBB\xBF"));
    }

    void writerCarriesLargeTablesWhole()
    {
        // Far more than one piece of the writer's buffer.
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        Csv::Writer writer(buffer);
        QByteArray expected = Csv::kByteOrderMark;
        // Each row holds 30 + 1 + 5 + 200 bytes of cells, since è takes two bytes and a;b gains
        // two quotes. Adding three semicolons and CR LF makes 241 bytes, so 20,000 rows give
        // 4,820,000 bytes after the three-byte mark.
        const QStringList cells{u"Partecipante con un nome lungo"_s, u"X"_s, u"a;b"_s, QString(100, u'è')};
        for (int i = 0; i < 20'000; ++i) {
            QVERIFY(writer.writeRow(cells));
            expected += Csv::row(cells);
        }
        QVERIFY(writer.finish());
        QCOMPARE(buffer.data().size(), expected.size());
        QCOMPARE(buffer.data(), expected);
    }

    void writerReportsARefusedWrite_data()
    {
        QTest::addColumn<qint64>("room");
        QTest::newRow("nothing fits") << qint64(0);
        // 1 << 20 is 1,048,576 bytes. 60,000 rows of 42 bytes (40 letters and CR LF) need
        // 2,520,000 bytes, so the device runs out either at once or after its first megabyte.
        QTest::newRow("the first piece fits") << qint64(1 << 20);
    }
    void writerReportsARefusedWrite()
    {
        QFETCH(qint64, room);
        FullDevice device(room);
        Csv::Writer writer(device);
        bool ok = true;
        // The loop stops at the first row writeRow refuses; if buffering hides the refusal, finish
        // must report it.
        for (int i = 0; i < 60'000 && ok; ++i)
            ok = writer.writeRow({QString(40, u'a')});
        QVERIFY(!writer.finish());
        // Once a write has failed, later rows are refused too.
        QVERIFY(!writer.writeRow({u"later"_s}));
    }

    void writeFileReplacesTheFileWithTheWholeTable()
    {
        TempProgramFolder folder;
        const QString path = folder.file(u"Registro.csv"_s);
        QVERIFY(Csv::writeFile(path, {{u"vecchio"_s}}));
        QVERIFY(Csv::writeFile(path, {{u"Nome"_s, u"Ore"_s}, {u"Rossi"_s, u"1,5"_s}}));
        // The earlier single-cell table is gone, and 1,5 is quoted because of its comma.
        QCOMPARE(readFile(path), QByteArray("\xEF\xBB\xBFNome;Ore\r\nRossi;\"1,5\"\r\n"));
    }

    void writeFileFailureLeavesTheEarlierFile_data()
    {
        QTest::addColumn<bool>("readOnlyFolder");
        QTest::newRow("folder without write permission") << true;
        QTest::newRow("disk full") << false;
    }
    void writeFileFailureLeavesTheEarlierFile()
    {
        QFETCH(bool, readOnlyFolder);
        TempProgramFolder folder;
        const QString path = folder.file(u"Registro.csv"_s);
        QVERIFY(Csv::writeFile(path, {{u"prima"_s}}));
        const QByteArray before = readFile(path);
        LogCapture log;
        // 50,000 rows of 62 bytes make about 3.1 MB, far beyond the 64 KiB size limit of the
        // second row.
        const QList<QStringList> big(50'000, QStringList{QString(60, u'x')});
        bool written = true;
        if (readOnlyFolder) {
            folder.makeReadOnly();
            written = Csv::writeFile(path, big);
            // Write permission is given back before the checks, so that a failing check still
            // leaves a folder that can be removed.
            folder.makeWritable();
        } else {
            FileSizeLimit limit(64 * 1024);
            QVERIFY(limit.isSet());
            written = Csv::writeFile(path, big);
        }
        QVERIFY(!written);
        QCOMPARE(readFile(path), before);
        // The failure must have been logged as a warning in the core logging category.
        QVERIFY(!log.warnings(u"lievitora.core"_s).isEmpty());
        // Only the target file remains, so no temporary file of the failed write is left beside
        // it.
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{u"Registro.csv"_s});
    }
};

QTEST_MAIN(TestCsvWriter)
#include "tst_csvwriter.moc"
