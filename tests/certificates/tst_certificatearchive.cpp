// Open, save, first, previous, next and last of the certificate workspace on
// "Archivio_Attestati.pro", with the logo file of each certificate.
#include "certificates/LogoFile.h"
#include "tests/support/CertificateFixtures.h"
#include "tests/support/StoredVersion.h"
#include "tests/support/TempProgramFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QtTest>

using namespace Qt::StringLiterals;
using Outcome = CertificateArchive::Outcome;
// Lets QFETCH and addColumn carry whole CertificateValues rows, as requiredTextsPass_data does;
// the macro has to stand outside any namespace.
Q_DECLARE_METATYPE(CertificateValues)

namespace {

using Arrow = RecordBrowse::Arrow;

// Success text of a save that appends a record; logoWriteFailureIsSilent expects the same text
// even when the logo cannot be written.
const QString kInserted = u"L'attestato corrente è stato inserito in archivio."_s;
// Expected message when navigating an empty archive: with First, Last and Next, and with Previous
// unless the label is "1".
const QString kEmpty = u"L'archivio non contiene nessuna scheda."_s;

// Precondition: out.shown must hold a record; callers only pass outcomes where one was shown.
QString holderOf(const Outcome &out)
{
    return out.shown->values[QLatin1StringView("NomeIntestatario")];
}

// Returns an empty array when the file cannot be opened, so a missing logo just fails the
// comparison instead of stopping the test early.
QByteArray fileStart(const QString &path, int n)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.read(n) : QByteArray();
}

} // namespace

// Needed for the Arrow columns of navigation_data and navigationOnADamagedLabelFails_data.
Q_DECLARE_METATYPE(Arrow)

class TestCertificateArchive : public QObject
{
    Q_OBJECT

private slots:
    // First use and an empty file: nothing to show, the workspace resets; the file is there, empty.
    void openWithoutRecords_data()
    {
        // false leaves no archive file at all; true creates one of zero length.
        QTest::addColumn<bool>("fileExists");
        QTest::newRow("missing archive") << false;
        QTest::newRow("empty archive") << true;
    }
    void openWithoutRecords()
    {
        QFETCH(bool, fileExists);
        // Lives until the end of the test, so open and the file checks below all act inside this
        // folder.
        TempProgramFolder folder;
        if (fileExists) {
            // Opening WriteOnly creates the file with no bytes; it is closed when the block ends,
            // before open runs.
            QFile file(CertificateRecord::path());
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        const Outcome out = CertificateArchive::open();
        QVERIFY(!out.shown);
        QVERIFY(!out.failed);
        QCOMPARE(out.label, QString());
        QCOMPARE(out.message, QString());
        // In both rows open leaves an archive of size 0, so on first use it creates the missing
        // file.
        QVERIFY(QFileInfo::exists(CertificateRecord::path()));
        QCOMPARE(QFileInfo(CertificateRecord::path()).size(), 0);
    }

    // Two fixture records plus a third appended with a blue logo; open must show the last one,
    // number 3, with its own logo.
    void openShowsTheLastRecordWithItsLogo()
    {
        TempProgramFolder folder;
        CertificateFixtures::fillArchive(2);
        QVERIFY(!CertificateArchive::save(u""_s, CertificateFixtures::certificate(u"Holder 3"_s, u"bordo_07"_s),
                                          CertificateFixtures::logo(Qt::blue)).failed);
        const Outcome out = CertificateArchive::open();
        QVERIFY(out.shown);
        QCOMPARE(out.shown->number, 3);
        QCOMPARE(out.label, u"3"_s);
        QCOMPARE(out.shown->values, CertificateFixtures::certificate(u"Holder 3"_s, u"bordo_07"_s));
        QVERIFY(out.picture && !out.picture->isNull());
        QCOMPARE(out.picture->size(), QSize(60, 30));
        // JPEG is lossy, so the centre pixel (30, 15) of the 60x30 logo is checked only for a
        // strong blue channel, not an exact colour.
        QVERIFY(qBlue(out.picture->pixel(30, 15)) > 200);
        QCOMPARE(out.message, QString());
    }

    // An archive that cannot be read resets the workspace without a word.
    void openOnAnUnreadableArchiveResets()
    {
        TempProgramFolder folder;
        // A directory at the archive path cannot be opened as a file, which is what makes the
        // archive unreadable here.
        QVERIFY(QDir().mkpath(CertificateRecord::path())); // a folder where the file should be
        const Outcome out = CertificateArchive::open();
        QVERIFY(!out.shown);
        QVERIFY(!out.failed);
        QCOMPARE(out.message, QString());
    }

    // firstEmpty comes from indexOf, so each row blanks from that field's own record position to
    // the end; the optional fields MotivazioneRigo01, MotivazioneRigo02 and Bordo have no row.
    void requiredTextsInOrder_data()
    {
        QTest::addColumn<int>("firstEmpty");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("warning");
        const struct { const char *field; const char16_t *warning; } rows[] = {
            {"DenominazioneEnte", u"Attenzione: per salvare la scheda è necessario indicare la denominazione dell'Ente che conferisce l'attestato."},
            {"RecapitiEnte", u"Attenzione: per salvare la scheda è necessario indicare i recapiti dell'Ente che conferisce l'attestato."},
            {"NomeAttestato", u"Attenzione: per salvare la scheda è necessario indicare il nome dell'attestato."},
            {"NomeIntestatario", u"Attenzione: per salvare la scheda è necessario indicare il nome dell'intestatario dell'attestato."},
            {"DatiIntestatario", u"Attenzione: per salvare la scheda è necessario indicare i dati identificativi dell'intestatario dell'attestato."},
            {"Data", u"Attenzione: per salvare la scheda è necessario indicare la data di conferimento dell'attestato."},
            {"Firma01", u"Attenzione: per salvare la scheda è necessario indicare il nome del primo sottoscrittore dell'attestato."},
            {"Firma02", u"Attenzione: per salvare la scheda è necessario indicare il nome del secondo sottoscrittore dell'attestato."},
        };
        for (const auto &row : rows)
            QTest::newRow(row.field) << CertificateRecord::indexOf(QLatin1StringView(row.field))
                                     << QString::fromLatin1(row.field) << QString::fromUtf16(row.warning);
    }

    // The field and every field after it in the record are blank (only blanks, or empty): the
    // warning is the one of the first required field among them, never a later one.
    void requiredTextsInOrder()
    {
        QFETCH(int, firstEmpty);
        QFETCH(QString, field);
        QFETCH(QString, warning);
        CertificateValues values = CertificateFixtures::certificate(u"Holder"_s);
        // Alternates the two kinds of blank. Example for the Data row (index 7): 7 and 9 get
        // blanks and a tab, 8 and 10 are empty, and the warning must still name Data.
        for (int i = firstEmpty; i < CertificateRecord::kFieldCount; ++i)
            values.texts[size_t(i)] = (i % 2) ? u"  \t "_s : QString();
        // Returns nothing when every required text is filled, otherwise the first missing field
        // and its warning.
        const auto missing = CertificateArchive::missingRequired(values);
        QVERIFY(missing);
        QCOMPARE(missing->field, field);
        QCOMPARE(missing->message, warning);
    }

    void requiredTextsPass_data()
    {
        QTest::addColumn<CertificateValues>("values");
        // Clears only the three optional fields; the required ones keep the fixture texts.
        CertificateValues withoutOptional = CertificateFixtures::certificate(u"Holder"_s);
        withoutOptional[QLatin1StringView("MotivazioneRigo01")].clear();
        withoutOptional[QLatin1StringView("MotivazioneRigo02")].clear();
        withoutOptional[QLatin1StringView("Bordo")].clear();
        // The placeholder texts count as filled, so an untouched new certificate can be saved.
        QTest::newRow("untouched defaults") << CertificateArchive::defaults();
        QTest::newRow("additional lines and border empty") << withoutOptional;
    }
    void requiredTextsPass()
    {
        QFETCH(CertificateValues, values);
        QVERIFY(!CertificateArchive::missingRequired(values));
    }

    void defaultTexts()
    {
        const CertificateValues d = CertificateArchive::defaults();
        // Ten placeholders in record order, both signers sharing one text, then an empty Bordo:
        // eleven entries in all.
        const QStringList expected{
            u"DENOMINAZIONE ENTE"_s, u"Recapiti Ente"_s, u"NOME ATTESTATO"_s, u"Nome intestatario attestato"_s,
            u"Altri dati intestatario"_s, u"Informazioni aggiuntive (rigo 1)"_s,
            u"Informazioni aggiuntive (rigo 2)"_s, u"gg/mm/aaaa"_s, u"Nome di chi firma"_s, u"Nome di chi firma"_s,
            QString()};
        QCOMPARE(QStringList(d.texts.begin(), d.texts.end()), expected);
    }

    // An empty label appends; a number overwrites that record in place; the logo file follows.
    void saveAppendsThenOverwrites()
    {
        TempProgramFolder folder;
        // An empty label appends record 1; an absent picture means the logo box keeps what it
        // shows.
        Outcome out = CertificateArchive::save(u""_s, CertificateArchive::defaults(), CertificateFixtures::logo());
        QVERIFY(!out.failed);
        QCOMPARE(out.label, u"1"_s);
        QCOMPARE(out.message, u"L'attestato corrente è stato inserito in archivio."_s);
        QVERIFY(!out.picture); // the logo box keeps its picture
        // 2019 bytes is one record: Bordo at offset 2010, plus its length byte and 8 bytes of
        // capacity.
        QCOMPARE(QFileInfo(CertificateRecord::path()).size(), 2019);

        // New, Annulla, Save: the same texts again under a new number.
        out = CertificateArchive::save(u""_s, CertificateArchive::defaults(), CertificateFixtures::logo());
        QCOMPARE(out.label, u"2"_s);
        const QByteArray twice = CertificateFixtures::archiveBytes();
        QCOMPARE(twice.size(), 2 * 2019);
        QCOMPARE(twice.mid(2019), twice.left(2019));

        // Label "1" overwrites record 1; the appends above leave out the fourth argument, while
        // this overwrite passes storedVersion for record 1.
        out = CertificateArchive::save(u"1"_s, CertificateFixtures::certificate(u"Changed"_s),
                                       CertificateFixtures::logo(Qt::green),
                                       storedVersion(CertificateRecord::path(), CertificateRecord::kLayout, 1));
        QVERIFY(!out.failed);
        QCOMPARE(out.label, u"1"_s);
        QCOMPARE(out.message,
                 u"Le modifiche apportate all'attestato corrente sono state salvate in archivio."_s);
        // The size stays at two records, so the overwrite happened in place.
        QCOMPARE(QFileInfo(CertificateRecord::path()).size(), 2 * 2019);
        // Record 1 now holds the new holder and the green logo; record 2 keeps the defaults and
        // the red logo that logo() with no colour gave it.
        QCOMPARE(holderOf(CertificateArchive::go(Arrow::First, u""_s)), u"Changed"_s);
        QVERIFY(qGreen(kLogoFiles.read(1).pixel(30, 15)) > 200);
        QCOMPARE(holderOf(CertificateArchive::go(Arrow::Last, u""_s)), u"Nome intestatario attestato"_s);
        QVERIFY(qRed(kLogoFiles.read(2).pixel(30, 15)) > 200);
    }

    // Past 2^31 certificates the logo still goes under the record's own number.
    void logoOfARecordBeyondTwoBillion()
    {
        TempProgramFolder folder;
        // 2^31 + 3 = 2147483651 records; the label below, 2147483650, is past the largest 32-bit
        // signed int, 2147483647.
        constexpr qint64 kRecords = (qint64(1) << 31) + 3;
        {
            QFile sparse(CertificateRecord::path());
            QVERIFY(sparse.open(QIODevice::WriteOnly));
            // 2147483651 records of 2019 bytes come to about 3.9 TiB; file systems without sparse
            // files skip the test.
            if (!sparse.resize(kRecords * CertificateRecord::kSize)) // sparse: no disk space is used
                QSKIP("this file system cannot hold a file of 4 TiB");
        }
        // The number of the second-to-last record, overwritten in place with its stored version.
        const QString label = QString::number(kRecords - 1);
        const Outcome out = CertificateArchive::save(
            label, CertificateFixtures::certificate(u"Holder"_s), CertificateFixtures::logo(),
            storedVersion(CertificateRecord::path(), CertificateRecord::kLayout, kRecords - 1));
        QVERIFY(!out.failed);
        QCOMPARE(out.label, label);
        // A single logo file whose name holds the full number shows that the number was not cut to
        // 32 bits.
        QCOMPARE(QDir(kLogoFiles.folder()).entryList(QDir::Files), QStringList{u"Logo_"_s + label + u".jpg"_s});
    }

    // A number beyond the archive is not a record to overwrite: nothing is written.
    void saveOnAMissingRecordFails()
    {
        TempProgramFolder folder;
        // One record only, so label "5" points past the end: the save fails, and neither the
        // archive nor a Logo_5 file changes.
        CertificateFixtures::fillArchive(1);
        const Outcome out = CertificateArchive::save(u"5"_s, CertificateFixtures::certificate(u"X"_s),
                                                     CertificateFixtures::logo());
        QVERIFY(out.failed);
        QCOMPARE(out.label, u"5"_s);
        QCOMPARE(QFileInfo(CertificateRecord::path()).size(), 2019);
        QVERIFY(!QFileInfo::exists(kLogoFiles.path(5)));
    }

    void saveOnAReadOnlyFolderFails()
    {
        TempProgramFolder folder;
        // makeWritable runs before any check, because a failing QVERIFY returns at once and would
        // leave the folder read-only.
        folder.makeReadOnly();
        const Outcome out = CertificateArchive::save(u""_s, CertificateFixtures::certificate(u"X"_s),
                                                     CertificateFixtures::logo());
        folder.makeWritable();
        QVERIFY(out.failed);
        // Nothing was appended, so the label stays empty.
        QCOMPARE(out.label, QString());
        QVERIFY(!QFileInfo::exists(kLogoFiles.path(1)));
    }

    // Whatever picture was loaded (the placeholder, a BMP) is stored as JPEG under "Logo_<n>.jpg".
    void logoStoredAsJpeg_data()
    {
        QTest::addColumn<QString>("source");
        // An empty source means an in-memory picture from logo(Qt::white) instead of a file.
        QTest::newRow("placeholder-like picture") << QString();
        QTest::newRow("BMP file") << testDataPath(u"certificates_logo.bmp"_s);
    }
    void logoStoredAsJpeg()
    {
        QFETCH(QString, source);
        TempProgramFolder folder;
        QImage picture = source.isEmpty() ? CertificateFixtures::logo(Qt::white) : QImage(source);
        QVERIFY(!picture.isNull());
        QVERIFY(!CertificateArchive::save(u""_s, CertificateFixtures::certificate(u"Holder"_s), picture).failed);
        // Logo files go in the Attestati subfolder of the program folder, named by record number.
        QCOMPARE(kLogoFiles.path(1), folder.path() + u"Attestati/Logo_1.jpg"_s);
        // Both the leading bytes and the format QImageReader detects are checked, so a .jpg name
        // over BMP data would fail.
        QCOMPARE(fileStart(kLogoFiles.path(1), 3), QByteArray("\xFF\xD8\xFF"));
        QImageReader reader(kLogoFiles.path(1));
        QCOMPARE(reader.format(), QByteArray("jpeg"));
        // Same pixel size as the loaded picture: it is stored without scaling.
        QCOMPARE(reader.size(), picture.size());
        QCOMPARE(QDir(kLogoFiles.folder()).entryList(QDir::Files), QStringList{u"Logo_1.jpg"_s});
    }

    // The logo cannot be written: the record stays saved, the message is the success one, and the
    // logo box is to show the placeholder.
    void logoWriteFailureIsSilent_data()
    {
        // true puts a plain file where the logo folder should be; false passes a null QImage.
        QTest::addColumn<bool>("folderIsAFile");
        QTest::newRow("Attestati is a file") << true;
        QTest::newRow("null picture") << false;
    }
    void logoWriteFailureIsSilent()
    {
        QFETCH(bool, folderIsAFile);
        TempProgramFolder folder;
        if (folderIsAFile) {
            // Opening WriteOnly creates a file at the folder's path, so the folder cannot be made
            // there.
            QFile blocker(kLogoFiles.folder());
            QVERIFY(blocker.open(QIODevice::WriteOnly));
        }
        const Outcome out = CertificateArchive::save(u""_s, CertificateFixtures::certificate(u"Holder"_s),
                                                     folderIsAFile ? CertificateFixtures::logo() : QImage());
        QVERIFY(!out.failed);
        QCOMPARE(out.label, u"1"_s);
        QCOMPARE(out.message, kInserted);
        // A picture that is present but null tells the logo box to show the placeholder, unlike
        // the absent picture of a good save.
        QVERIFY(out.picture && out.picture->isNull());
        QCOMPARE(QFileInfo(CertificateRecord::path()).size(), 2019);
    }

    // A missing or broken logo file gives a null logo (the placeholder), the record still shows.
    void unusableLogoFile_data()
    {
        // An empty content means the logo file stays deleted.
        QTest::addColumn<QByteArray>("content"); // empty: the file is deleted
        QTest::newRow("deleted") << QByteArray();
        QTest::newRow("not a picture") << QByteArray("this is no JPEG");
    }
    void unusableLogoFile()
    {
        QFETCH(QByteArray, content);
        TempProgramFolder folder;
        CertificateFixtures::fillArchive(2);
        // fillArchive wrote Logo_1; removing it must succeed before a broken file can take its
        // place.
        QVERIFY(QFile::remove(kLogoFiles.path(1)));
        if (!content.isEmpty()) {
            QFile file(kLogoFiles.path(1));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(content);
        }
        // First from label "2" shows record 1 even though its logo is missing or unreadable.
        const Outcome out = CertificateArchive::go(Arrow::First, u"2"_s);
        QVERIFY(!out.failed);
        QCOMPARE(holderOf(out), u"Holder 1"_s);
        QVERIFY(out.picture && out.picture->isNull());
        // Record 2's logo file was not touched and still loads.
        QVERIFY(!CertificateArchive::go(Arrow::Last, u""_s).picture->isNull()); // the other one is untouched
    }

    void navigation_data()
    {
        QTest::addColumn<int>("records");
        QTest::addColumn<Arrow>("action");
        QTest::addColumn<QString>("label");
        // 0 means the outcome shows no record.
        QTest::addColumn<int>("shownNumber"); // 0: nothing shown
        QTest::addColumn<QString>("labelAfter");
        QTest::addColumn<QString>("message");

        // None is a null QString, the message expected when navigation says nothing.
        const QString None;
        const QString Empty = kEmpty;
        QTest::newRow("first") << 3 << Arrow::First << u"2"_s << 1 << u"1"_s << None;
        QTest::newRow("last") << 3 << Arrow::Last << u""_s << 3 << u"3"_s << None;
        QTest::newRow("next") << 3 << Arrow::Next << u"1"_s << 2 << u"2"_s << None;
        QTest::newRow("previous") << 3 << Arrow::Previous << u"3"_s << 2 << u"2"_s << None;
        // At either end the step shows nothing and keeps the label as it was.
        QTest::newRow("next on the last does nothing") << 3 << Arrow::Next << u"3"_s << 0 << u"3"_s << None;
        QTest::newRow("previous on 1 does nothing") << 3 << Arrow::Previous << u"1"_s << 0 << u"1"_s << None;
        // From an unsaved certificate (empty label), both Next and Previous jump to record 1.
        QTest::newRow("next from a new one shows 1") << 3 << Arrow::Next << u""_s << 1 << u"1"_s << None;
        QTest::newRow("previous from a new one shows 1") << 3 << Arrow::Previous << u""_s << 1 << u"1"_s << None;
        QTest::newRow("first on empty") << 0 << Arrow::First << u""_s << 0 << u""_s << Empty;
        QTest::newRow("last on empty") << 0 << Arrow::Last << u""_s << 0 << u""_s << Empty;
        // On an empty archive Next clears the label while Previous keeps it; Previous from "1"
        // gives no message at all.
        QTest::newRow("next on empty clears the label") << 0 << Arrow::Next << u"4"_s << 0 << u""_s << Empty;
        QTest::newRow("previous on empty keeps the label") << 0 << Arrow::Previous << u"4"_s << 0 << u"4"_s << Empty;
        QTest::newRow("previous on 1 of an empty archive") << 0 << Arrow::Previous << u"1"_s << 0 << u"1"_s << None;
    }
    void navigation()
    {
        QFETCH(int, records);
        QFETCH(Arrow, action);
        QFETCH(QString, label);
        QFETCH(int, shownNumber);
        QFETCH(QString, labelAfter);
        QFETCH(QString, message);
        TempProgramFolder folder;
        // Records are named "Holder n", which the holder check below relies on; 0 leaves the
        // archive empty.
        CertificateFixtures::fillArchive(records);

        const Outcome out = CertificateArchive::go(action, label);
        QVERIFY(!out.failed);
        QCOMPARE(out.label, labelAfter);
        QCOMPARE(out.message, message);
        // A record must be shown exactly when the row expects a number.
        QCOMPARE(out.shown.has_value(), shownNumber != 0);
        if (shownNumber != 0) {
            QCOMPARE(out.shown->number, shownNumber);
            QCOMPARE(holderOf(out), u"Holder %1"_s.arg(shownNumber));
            QVERIFY(out.picture && !out.picture->isNull());
        }
    }

    // A damaged position label (not a number, or a number past the end) is a failed step.
    void navigationOnADamagedLabelFails_data()
    {
        QTest::addColumn<Arrow>("action");
        QTest::addColumn<QString>("label");
        // Text that is not a number fails for either step; "9" is past the two records, and
        // Previous fails on it.
        QTest::newRow("next after text") << Arrow::Next << u"abc"_s;
        QTest::newRow("previous after text") << Arrow::Previous << u"abc"_s;
        QTest::newRow("previous past the end") << Arrow::Previous << u"9"_s;
    }
    void navigationOnADamagedLabelFails()
    {
        QFETCH(Arrow, action);
        QFETCH(QString, label);
        TempProgramFolder folder;
        CertificateFixtures::fillArchive(2);
        const Outcome out = CertificateArchive::go(action, label);
        QVERIFY(out.failed);
        QVERIFY(!out.shown);
        // On failure the label is left as the user had it.
        QCOMPARE(out.label, label);
    }
};

// The tests need no widgets, so a core application is enough to run them.
QTEST_GUILESS_MAIN(TestCertificateArchive)
#include "tst_certificatearchive.moc"
