// The tests a trainee has taken: the test file's life cycle, its list lines and its records.
#include "core/RecordFile.h"
#include "students/TestRecords.h"
#include "tests/support/StudentFixtures.h"
#include "tests/support/TempProgramFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

// Date, teacher and room are fixed. Tests of the same kind and result therefore list alike, which
// identicalLinesTakeTheLastTest relies on.
TestRecords::TestValues test(const QString &prova, const QString &esito = u"Superata"_s)
{
    TestRecords::TestValues v;
    v[QLatin1StringView("Data")] = u"12/03/2026"_s;
    v[QLatin1StringView("Prova")] = prova;
    v[QLatin1StringView("Docente")] = u"Esposito"_s;
    v[QLatin1StringView("Aula")] = u"Laboratorio 1"_s;
    v[QLatin1StringView("Esito")] = esito;
    return v;
}

// Opens the trainee's tests, adds one new test of each kind and lists them again.
QStringList addTests(int trainee, const QStringList &kinds)
{
    // Opening first creates the trainee's folder and empty file. Each save with an empty label
    // adds a record, and the second open lists them all.
    TestRecords::open(trainee);
    for (const QString &kind : kinds)
        TestRecords::save(trainee, u""_s, test(kind));
    return TestRecords::open(trainee).lines;
}

// Gives an empty array when the file cannot be opened, so the size checks fail instead of reading
// nothing silently.
QByteArray fileBytes(int trainee)
{
    QFile file(TestRecords::filePath(trainee));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestTestRecords : public QObject
{
    Q_OBJECT

private slots:
    void openingCreatesFolderAndEmptyFile()
    {
        TempProgramFolder folder;
        const TestRecords::TestList list = TestRecords::open(5);
        QVERIFY(!list.failed);
        QVERIFY(list.lines.isEmpty());
        QCOMPARE(TestRecords::filePath(5), folder.path() + u"Archivio_Prove/Prove_Studente_5.pro"_s);
        QVERIFY(QFileInfo::exists(TestRecords::filePath(5)));
        QCOMPARE(QFileInfo(TestRecords::filePath(5)).size(), 0);
    }

    void lifeCycle()
    {
        TempProgramFolder folder;
        TestRecords::open(3);

        // A new test saved twice is one record, rewritten.
        SaveResult saved = TestRecords::save(3, u""_s, test(u"Impasto diretto"_s, u"Insufficiente"_s));
        QVERIFY(!saved.failed);
        QVERIFY(saved.inserted);
        QCOMPARE(saved.label, u"1"_s);
        QCOMPARE(saved.successMessage(), u"La scheda corrente è stata inserita in archivio."_s);
        // Saving with label "1" and the first save's written version rewrites that record. The
        // file stays at one record.
        saved = TestRecords::save(3, saved.label, test(u"Impasto diretto"_s, u"Buono"_s), saved.written);
        QVERIFY(!saved.inserted);
        QCOMPARE(saved.label, u"1"_s);
        QCOMPARE(saved.successMessage(), u"Le modifiche apportate alla scheda corrente sono state salvate in archivio."_s);
        // One test record is 149 bytes: (1 + 10) + (1 + 50) + 3 × (1 + 28).
        QCOMPARE(fileBytes(3).size(), 149);

        QCOMPARE(TestRecords::save(3, u""_s, test(u"Teoria dei lieviti"_s)).label, u"2"_s);
        const TestRecords::TestList list = TestRecords::open(3);
        QCOMPARE(list.lines.size(), 2);
        QVERIFY(list.lines[0].startsWith(u"Impasto diretto "_s));
        QVERIFY(list.lines[0].endsWith(u"  Esito: Buono"_s));
        QVERIFY(list.lines[1].startsWith(u"Teoria dei lieviti "_s));
        // Other trainees' files are untouched.
        QCOMPARE(QDir(TestRecords::folder()).entryList(QDir::Files), QStringList{u"Prove_Studente_3.pro"_s});
    }

    void testsWithoutAKindAreNotListed()
    {
        TempProgramFolder folder;
        // A blank kind is saved but not listed, so "Farciture" comes second of two lines.
        const QStringList lines = addTests(1, {u"Cottura"_s, u"   "_s, u"Farciture"_s});
        QCOMPARE(lines.size(), 2);
        QVERIFY(lines[1].startsWith(u"Farciture"_s));
    }

    void recordBytes_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("offset");
        QTest::addColumn<int>("capacity");
        // Each offset is the previous one plus a length byte and its capacity: 0 + 11 = 11, 11 +
        // 51 = 62, 62 + 29 = 91, 91 + 29 = 120.
        QTest::newRow("Data") << u"Data"_s << 0 << 10;
        QTest::newRow("Prova") << u"Prova"_s << 11 << 50;
        QTest::newRow("Docente") << u"Docente"_s << 62 << 28;
        QTest::newRow("Aula") << u"Aula"_s << 91 << 28;
        QTest::newRow("Esito") << u"Esito"_s << 120 << 28;
    }

    void recordBytes()
    {
        QFETCH(QString, field);
        QFETCH(int, offset);
        QFETCH(int, capacity);
        TempProgramFolder folder;
        TestRecords::open(1);
        TestRecords::TestValues full;
        // Sixty characters exceed every capacity. Every field is first filled to its end, so any
        // tail the short rewrite left behind would show in the zero check.
        for (QString &t : full.texts)
            t = QString(60, u'#');
        const SaveResult first = TestRecords::save(1, u""_s, full);
        QVERIFY(!TestRecords::save(1, u"1"_s, test(u"Pala romana"_s), first.written).failed);

        const QByteArray bytes = fileBytes(1);
        QCOMPARE(bytes.size(), 149);
        const QByteArray text = test(u"Pala romana"_s)[QLatin1StringView(field.toLatin1())].toLatin1();
        QCOMPARE(int(quint8(bytes[offset])), text.size());
        QCOMPARE(bytes.mid(offset + 1, text.size()), text);
        QCOMPARE(bytes.mid(offset + 1 + text.size(), capacity - text.size()), QByteArray(capacity - text.size(), '\0'));
    }

    void listLineColumns_data()
    {
        QTest::addColumn<QString>("prova");
        QTest::addColumn<QString>("esito");
        QTest::addColumn<QString>("line");
        const QString middle = u"   Data: 12/03/2026  Docente: Esposito                  Aula: Laboratorio 1       "
                               u"  Esito: "_s;
        QTest::newRow("short kind padded") << u"Stesura"_s << u"Ottimo"_s
                                           << QString(u"Stesura" + QString(38, u' ') + middle + u"Ottimo");
        // The kind is cut at 45 columns, so 50 k's become 45. The result at the end stays whole.
        QTest::newRow("long kind cut at 45") << QString(50, u'k') << u"Ottimo"_s
                                             << QString(QString(45, u'k') + middle + u"Ottimo");
        QTest::newRow("long result not cut") << u"Stesura"_s << QString(28, u'e')
                                             << QString(u"Stesura" + QString(38, u' ') + middle + QString(28, u'e'));
    }

    void listLineColumns()
    {
        QFETCH(QString, prova);
        QFETCH(QString, esito);
        QFETCH(QString, line);
        TempProgramFolder folder;
        TestRecords::open(1);
        TestRecords::save(1, u""_s, test(prova, esito));
        const QStringList lines = TestRecords::open(1).lines;
        QCOMPARE(lines, QStringList{line});
        // The kind fills 45 columns, and the middle part puts "  Esito: " at 45 + 82 = 127.
        QCOMPARE(line.indexOf(u"   Data: "_s), 45);
        QCOMPARE(line.indexOf(u"  Esito: "_s), 127);
        // The kind is stored and edited whole, only the line cuts it.
        QCOMPARE(TestRecords::findByLine(1, line)->values[QLatin1StringView("Prova")], prova);
    }

    // Two tests that list alike: Modifica takes the later one and a save rewrites only that one.
    void identicalLinesTakeTheLastTest()
    {
        TempProgramFolder folder;
        // The first and third tests are equal, so their lines are equal too; "Calzone" sorts
        // nowhere and stays second.
        const QStringList lines = addTests(2, {u"Pizza fritta"_s, u"Calzone"_s, u"Pizza fritta"_s});
        QCOMPARE(lines[0], lines[2]);

        // Blanks around the picked line are ignored. Of the two equal records, number 3, the later
        // one, is chosen.
        const std::optional<TestRecords::FoundTest> found = TestRecords::findByLine(2, QString(u"  "_s + lines[0] + u" "_s));
        QVERIFY(found);
        QCOMPARE(found->number, 3);
        QCOMPARE(found->values, test(u"Pizza fritta"_s));

        const QByteArray before = fileBytes(2);
        QVERIFY(!TestRecords::save(2, QString::number(found->number), test(u"Pizza fritta"_s, u"Rifatta"_s),
                                   RecordVersion(found->values.texts))
                     .failed);
        const QByteArray after = fileBytes(2);
        // The first two records, 2 × 149 bytes, are byte for byte as before; only record 3
        // changed.
        QCOMPARE(after.left(2 * 149), before.left(2 * 149));
        QVERIFY(TestRecords::open(2).lines[2].endsWith(u"Rifatta"_s));
        QVERIFY(!TestRecords::findByLine(2, u"Nessuna prova"_s));
    }

    void mandatoryFields_data()
    {
        // The fixture adds the rows for each missing mandatory field. "All five" filled expects no
        // field and no message.
        StudentFixtures::addMandatoryRows(StudentFixtures::kTestMandatory);
        QTest::newRow("all five") << 5 << u""_s << u""_s;
    }

    void mandatoryFields()
    {
        QFETCH(int, filled);
        QFETCH(QString, field);
        QFETCH(QString, message);
        TestRecords::TestValues v;
        for (int i = 0; i < TestRecords::kFieldCount; ++i)
            v.texts[size_t(i)] = i < filled ? u"x"_s : u" "_s;
        StudentFixtures::compareMissing(TestRecords::missingMandatory(v), field, message);
    }

    void failures()
    {
        TempProgramFolder folder;
        TestRecords::open(1);
        TestRecords::save(1, u""_s, test(u"Cottura"_s));
        // A label that is not a number fails, and so does 2 while the file has one record. Neither
        // one writes anything.
        QVERIFY(TestRecords::save(1, u"abc"_s, test(u"X"_s)).failed);
        QVERIFY(TestRecords::save(1, u"2"_s, test(u"X"_s)).failed); // no test 2 yet
        QCOMPARE(fileBytes(1).size(), 149);

        // Once the folder is read-only, a new save fails and gets no label. Trainee 9's file
        // cannot be created, and a search in trainee 1's file throws.
        folder.makeReadOnly();
        const SaveResult saved = TestRecords::save(1, u""_s, test(u"Y"_s));
        QVERIFY(saved.failed);
        QCOMPARE(saved.label, u""_s);
        const TestRecords::TestList other = TestRecords::open(9); // cannot be created
        QVERIFY(other.failed);
        QVERIFY(other.lines.isEmpty());
        QVERIFY_THROWS_EXCEPTION(ArchiveError, TestRecords::findByLine(1, u"Cottura"_s));
    }

    void printedTexts()
    {
        // The name and the count are trimmed before they go into the printed texts.
        QCOMPARE(TestRecords::title(u"  Rossi Mario "_s), u"Prove sostenute da Rossi Mario"_s);
        QCOMPARE(TestRecords::closingLines(u" 3 "_s),
                 (QStringList{u"--------------------------"_s, u"TOTALE PROVE:      3"_s}));
        QCOMPARE(TestRecords::modifyEmptyListMessage(), u"Modifica non applicabile: la lista non contiene nessuna voce."_s);
        QCOMPARE(TestRecords::modifyNoSelectionMessage(),
                 u"Attenzione: selezionare una voce dall'elenco prima di premere il pulsante di modifica."_s);
    }
};

QTEST_MAIN(TestTestRecords)
#include "tst_testrecords.moc"
