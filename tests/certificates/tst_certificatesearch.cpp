/*
 * Tests the certificate search. It covers the one-line summary built from a record and the sorted
 * list of those lines read from the archive. It also covers matching a picked line back to its
 * record, filtering lines for printing by typed text, and mapping lines to records in list order.
 * init gives each test function and each data row a fresh program folder, and cleanup removes it.
 * writeArchive fills that folder's archive from Texts, and line() builds expected summaries from a
 * record kept in memory.
 */
#include "certificates/CertificateRecord.h"
#include "certificates/CertificateSearch.h"
#include "tests/certificates/CertificateArchiveFixture.h"
#include "tests/support/TempProgramFolder.h"

#include <QFileInfo>

#include <cstring>
#include <QtTest>

using namespace Qt::StringLiterals;
using CertificateFixture::Texts;
using CertificateFixture::writeArchive;

namespace {

// Builds the record in memory only, so expected lines need no archive file.
QString line(const Texts &t)
{
    Record record(CertificateRecord::kLayout);
    CertificateFixture::certificate(t).storeInto(record);
    return CertificateSearch::resultLine(record);
}

// Keeps only the record numbers, in the order the matches came.
QList<int> numbers(const QList<LineMatch> &matches)
{
    QList<int> out;
    for (const LineMatch &m : matches)
        out << m.number;
    return out;
}

} // namespace

// Lets Texts travel in the resultLineColumns data rows.
Q_DECLARE_METATYPE(Texts)

class TestCertificateSearch : public QObject
{
    Q_OBJECT

private slots:
    // Qt calls init before each test function and each data row, so no archive outlives a row.
    void init() { m_folder = std::make_unique<TempProgramFolder>(); }
    void cleanup() { m_folder.reset(); }

    void resultLineColumns_data()
    {
        QTest::addColumn<Texts>("texts");
        QTest::addColumn<QString>("expected");
        const QString blanks30(30, u' ');
        // Columns: holder 30 + 2 blanks, holder data 30 + 2, "Data: " at 64 with a 10-wide date +
        // 2, "Firma 1: " with 30 + 2, then "Firma 2: " and signer 2 at its own length.
        QTest::newRow("padded columns")
            << Texts{u"Rossi Mario"_s, u"nato a Napoli"_s, u"07/03/2026"_s, u"Bianchi"_s, u"Verdi"_s}
            << u"Rossi Mario                     nato a Napoli                   Data: 07/03/2026  Firma 1: "
               u"Bianchi                         Firma 2: Verdi"_s;
        QTest::newRow("blanks trimmed first")
            << Texts{u"  Rossi  "_s, u" dati "_s, u" 1/1/26 "_s, u" A "_s, u"  B  "_s}
            << u"Rossi                           dati                            Data: 1/1/26      Firma 1: "
               u"A                               Firma 2: B"_s;
        // Holder, holder data and signer 1 are cut at 30 characters; signer 2 is the last column
        // and stays whole.
        QTest::newRow("long holder, data and signer 1 cut at 30; signer 2 whole")
            << Texts{QString(40, u'h'), QString(35, u'd'), u"07/03/2026"_s, QString(31, u'f'), QString(50, u's')}
            << QString(30, u'h') + u"  "_s + QString(30, u'd') + u"  Data: 07/03/2026  Firma 1: "_s
                   + QString(30, u'f') + u"  Firma 2: "_s + QString(50, u's');
        // Letters of the Windows-1252 code page come back unchanged; the leading tab and the
        // trailing blank and control character are gone.
        QTest::newRow("code page letters, control characters trimmed")
            << Texts{u"\tÈlia Müller € \x01"_s, u"Œ"_s, u"1/1/26"_s, u"A"_s, u"B ž"_s}
            << u"Èlia Müller €                   Œ                               Data: 1/1/26      Firma 1: "
               u"A                               Firma 2: B ž"_s;
        // Empty fields still fill their full widths, so later columns keep their places.
        QTest::newRow("empty fields")
            << Texts{u"X"_s, QString(), QString(), QString(), QString()}
            << u"X"_s + QString(29, u' ') + u"  "_s + blanks30 + u"  Data: "_s + QString(10, u' ')
                   + u"  Firma 1: "_s + blanks30 + u"  Firma 2: "_s;
    }

    void resultLineColumns()
    {
        QFETCH(Texts, texts);
        QFETCH(QString, expected);
        const QString built = line(texts);
        QCOMPARE(built, expected);
        // Everything before the second signer takes 132 characters.
        QCOMPARE(built.indexOf(u"  Firma 2: "_s) + 11, 132);
    }

    void listedLinesAreSortedWithoutCaseAndSkipEmptyHolders()
    {
        // Eleven records, but the empty and blanks-only holders must not be listed, leaving nine
        // lines.
        writeArchive(QList<Texts>{
            {u"rossi"_s, u"secondo"_s},
            {QString()},
            {u"Èlia"_s},
            {u"   "_s, u"solo blank"_s},
            {u"Bianchi"_s},
            {u"ROSSI"_s, u"primo"_s},
            {u"zeta"_s},
            {u"Bianchi"_s},
            {u"Cognomelunghissimo Bea"_s},
            {u"COGNOMELUNGHISSIMO anna"_s},
            {u"cognomelunghissimo Anna"_s},
        });
        const QStringList lines = CertificateSearch::lines();
        QStringList holders;
        for (const QString &l : lines)
            holders << l.left(30).trimmed() + u'/' + l.mid(32, 30).trimmed();
        // A-Z without case; other letters by their code, after the ASCII ones; equal lines both.
        QCOMPARE(holders, QStringList({u"Bianchi/nato a Napoli"_s, u"Bianchi/nato a Napoli"_s,
                                       u"COGNOMELUNGHISSIMO anna/nato a Napoli"_s,
                                       u"cognomelunghissimo Anna/nato a Napoli"_s,
                                       u"Cognomelunghissimo Bea/nato a Napoli"_s, u"ROSSI/primo"_s,
                                       u"rossi/secondo"_s, u"zeta/nato a Napoli"_s, u"Èlia/nato a Napoli"_s}));
    }

    // A damaged length byte above the capacity reads as the whole field.
    void damagedLengthByteReadsTheWholeField()
    {
        Record record(CertificateRecord::kLayout);
        CertificateFixture::certificate({u"x"_s}).storeInto(record);
        const Field &data = CertificateRecord::kLayout.field(QLatin1StringView("Data"));
        // Writes length byte 0xFF and a 10-character date at Data's offset; Data holds 10, so the
        // summary reads exactly those 10 characters.
        std::memcpy(record.bytes().data() + data.offset, "\xFF" "01/02/2026", 11);
        // 70 is where the date column starts: 32 + 32 + 6.
        QCOMPARE(CertificateSearch::resultLine(record).mid(70, 10), u"01/02/2026"_s);
    }

    void missingArchiveListsNothingAndIsCreatedEmpty()
    {
        // No archive was written in this folder, so lines() finds nothing and leaves an empty file
        // behind.
        QVERIFY(CertificateSearch::lines().isEmpty());
        const QFileInfo archive(CertificateRecord::path());
        QVERIFY(archive.exists());
        QCOMPARE(archive.size(), 0);
    }

    void pickedLineFindsItsCertificate_data()
    {
        QTest::addColumn<QString>("picked");
        QTest::addColumn<int>("number");   // 0: none
        // The archive below holds Rossi at 1 and 4; they differ only in Bordo, which the line does
        // not show.
        QTest::newRow("unique line") << line({u"Verdi"_s}) << 2;
        QTest::newRow("two equal lines: the later record") << line({u"Rossi"_s}) << 4;
        // The picked line is trimmed before comparison, so the extra blanks around it still match
        // record 2.
        QTest::newRow("compared trimmed") << u"  "_s + line({u"Verdi"_s}) + u"   "_s << 2;
        QTest::newRow("no such line") << line({u"Neri"_s}) << 0;
    }

    void pickedLineFindsItsCertificate()
    {
        QFETCH(QString, picked);
        QFETCH(int, number);
        writeArchive(QList<Texts>{{u"Rossi"_s}, {u"Verdi"_s}, {u"Bianchi"_s},
                                  {u"Rossi"_s, u"nato a Napoli"_s, u"07/03/2026"_s, u"Il docente"_s,
                                   u"Il direttore"_s, u"bordo_07"_s}});
        // Starts at number 0 and an empty record; recordForLine fills it only when a line matches.
        LineMatch found{0, Record(CertificateRecord::kLayout)};
        QCOMPARE(CertificateSearch::recordForLine(picked, found), number > 0);
        if (number > 0) {
            QCOMPARE(found.number, number);
            QCOMPARE(CertificateSearch::resultLine(found.record), picked.trimmed());
        }
        // bordo_07 belongs only to record 4, which shows the later record won.
        if (number == 4)
            QCOMPARE(found.record.get(QLatin1StringView("Bordo")), u"bordo_07"_s);
    }

    void linesToPrint_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QList<int>>("chosen");   // rows of the list
        // Listed rows: 0 Bianchi dated 01/07/2026, 1 Rossi with the default date, 2 rossi dated
        // 01/07/2026, 3 èlia.
        QTest::newRow("nothing typed: every line") << QString() << QList<int>{0, 1, 2, 3};
        QTest::newRow("a holder, any case") << u"rOSSI"_s << QList<int>{1, 2};
        QTest::newRow("a column caption: every line") << u"firma 2"_s << QList<int>{0, 1, 2, 3};
        // Row 1's date 07/03/2026 does not contain "01/07", so only rows 0 and 2 match.
        QTest::newRow("the course's date") << u"01/07"_s << QList<int>{0, 2};
        QTest::newRow("no line") << u"zzz"_s << QList<int>{};
        // Case is ignored for "rOSSI", but "È" does not match "èlia".
        QTest::newRow("accented capital is not its small letter") << u"È"_s << QList<int>{};
        // The leading blanks are kept: every padded line has "  Data" before its date.
        QTest::newRow("blanks are typed text") << u"  Data"_s << QList<int>{0, 1, 2, 3};
    }

    void linesToPrint()
    {
        QFETCH(QString, typed);
        QFETCH(QList<int>, chosen);
        const QStringList listed{line({u"Bianchi"_s, u"x"_s, u"01/07/2026"_s}), line({u"Rossi"_s}),
                                 line({u"rossi"_s, u"y"_s, u"01/07/2026"_s}), line({u"èlia"_s})};
        QStringList expected;
        for (int row : chosen)
            expected << listed[row];
        QCOMPARE(CertificateSearch::linesToPrint(listed, typed), expected);
    }

    void linesGiveTheirCertificatesInListOrder()
    {
        // Sorted lines run Bianchi, Neri, Rossi, Rossi, Verdi, giving records 3, 5, 1, 4, 2; the
        // two Rossi lines map to 1, then 4.
        writeArchive(QList<Texts>{{u"Rossi"_s}, {u"Verdi"_s}, {u"Bianchi"_s}, {u"Rossi"_s}, {u"Neri"_s}});
        const QStringList listed = CertificateSearch::lines();
        QCOMPARE(numbers(CertificateSearch::recordsForLines(listed)), QList<int>({3, 5, 1, 4, 2}));
        // A chosen few, in the order given; equal lines stand for the two certificates in turn.
        const QStringList few{line({u"Verdi"_s}), line({u"Rossi"_s}), line({u"Rossi"_s})};
        QCOMPARE(numbers(CertificateSearch::recordsForLines(few)), QList<int>({2, 1, 4}));
        // A line no certificate has any more gives nothing.
        QCOMPARE(numbers(CertificateSearch::recordsForLines({line({u"Gialli"_s}), line({u"Neri"_s})})),
                 QList<int>({5}));
        QCOMPARE(CertificateSearch::printTitle(), u"Riepilogo attestati in archivio"_s);
    }

private:
    // Held by pointer so init and cleanup can create and drop a folder for every row.
    std::unique_ptr<TempProgramFolder> m_folder;
};

// Unlike the other test files, this one runs with a full application object.
QTEST_MAIN(TestCertificateSearch)
#include "tst_certificatesearch.moc"
