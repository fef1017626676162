// The trainee record on disk: each field at its own offset as a length byte, the text in
// Windows-1252 and zero bytes after it.
#include "tests/support/StudentFixtures.h"
#include "tests/support/TempProgramFolder.h"

#include <QtTest>

using namespace Qt::StringLiterals;

class TestStudentRecord : public QObject
{
    Q_OBJECT

private:
    // Field i holds a run of one letter, of a length that differs from field to field and stays
    // below the capacity, so that a field written at the wrong place shows.
    static QString shortText(int i, int capacity)
    {
        return QString(std::min(capacity, 1 + i % 7), QChar(u'A' + i % 26));
    }

private slots:
    void fieldAtItsOffset_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("offset");
        QTest::addColumn<int>("capacity");
        const struct { const char *name; int offset; int capacity; } rows[] = {
            {"Studente", 0, 50}, {"Sesso", 51, 1}, {"DataNasc", 53, 10}, {"Cittadinanza", 64, 50},
            {"LuogoNasc", 115, 50}, {"Indirizzo", 166, 120}, {"Citta", 287, 50}, {"Cap", 338, 10},
            {"Nazione", 349, 50}, {"CodFisc", 400, 16}, {"Civile", 417, 50}, {"Esercente", 468, 120},
            {"Studio", 589, 120}, {"Lingue", 710, 120}, {"Email", 831, 50}, {"Tel", 882, 30},
            {"Cel", 913, 30}, {"Corso", 944, 50}, {"Classe", 995, 50}, {"Inizio", 1046, 10},
            {"Fine", 1057, 10}, {"Assenze", 1068, 250}, {"Commissione", 1319, 250},
            {"DataEsame", 1570, 10}, {"Esito", 1581, 50}, {"Note", 1632, 250}, {"File01", 1883, 250},
            {"File02", 2134, 250}, {"File03", 2385, 250}, {"Desc01", 2636, 250},
            {"Desc02", 2887, 250}, {"Desc03", 3138, 250},
        };
        for (const auto &row : rows)
            QTest::newRow(row.name) << QString::fromLatin1(row.name) << row.offset << row.capacity;
    }

    // A record saved full, then updated with short texts: every field's bytes at its offset are
    // the length, the text, and zeros up to the capacity (never the tail of the longer text).
    void fieldAtItsOffset()
    {
        QFETCH(QString, field);
        QFETCH(int, offset);
        QFETCH(int, capacity);
        TempProgramFolder folder;

        StudentValues full;
        StudentValues shortValues;
        for (int i = 0; i < StudentRecord::kFieldCount; ++i) {
            const int cap = StudentRecord::kFields[i].capacity;
            full.texts[size_t(i)] = QString(cap, u'x');
            shortValues.texts[size_t(i)] = shortText(i, cap);
        }
        const StudentArchive::Outcome first = StudentArchive::save(u""_s, full, StudentFixtures::picture());
        QVERIFY(!first.failed);
        QVERIFY(!StudentArchive::save(u"1"_s, shortValues, StudentFixtures::picture(), first.version).failed);

        const QByteArray bytes = StudentFixtures::archiveBytes();
        QCOMPARE(bytes.size(), 3389);
        const int i = StudentRecord::indexOf(QLatin1StringView(field.toLatin1()));
        const QByteArray text = shortText(i, capacity).toLatin1();
        QCOMPARE(int(quint8(bytes[offset])), text.size());
        QCOMPARE(bytes.mid(offset + 1, text.size()), text);
        QCOMPARE(bytes.mid(offset + 1 + text.size(), capacity - text.size()),
                 QByteArray(capacity - text.size(), '\0'));

        const StudentArchive::Outcome shown = StudentArchive::go(RecordBrowse::Arrow::First, u""_s);
        QVERIFY(shown.shown);
        QCOMPARE(shown.shown->values[QLatin1StringView(field.toLatin1())], QString::fromLatin1(text));
    }

    void textsStoredAsTheyComeBack_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QString>("shown");
        QTest::newRow("blanks around") << u"  Rossi Mario  "_s << "Rossi Mario"_ba << u"Rossi Mario"_s;
        QTest::newRow("tab and blanks") << u"\t Rossi \r\n"_s << "Rossi"_ba << u"Rossi"_s;
        QTest::newRow("only blanks") << u"    "_s << ""_ba << u""_s;
        QTest::newRow("accents and euro") << u"Niccolò € è"_s << "Niccol\xf2 \x80 \xe8"_ba << u"Niccolò € è"_s;
        QTest::newRow("60 into 50") << QString(60, u'z') << QByteArray(50, 'z') << QString(50, u'z');
        QTest::newRow("outside the code page") << u"Łódź"_s << "L\xf3" "dz"_ba << u"Lódz"_s;
    }

    void textsStoredAsTheyComeBack()
    {
        QFETCH(QString, typed);
        QFETCH(QByteArray, stored);
        QFETCH(QString, shown);
        TempProgramFolder folder;
        StudentValues v = StudentFixtures::trainee(u"Rossi"_s);
        v[QLatin1StringView("Cittadinanza")] = typed; // capacity 50 at offset 64
        QVERIFY(!StudentArchive::save(u""_s, v, StudentFixtures::picture()).failed);

        const QByteArray bytes = StudentFixtures::archiveBytes();
        QCOMPARE(int(quint8(bytes[64])), stored.size());
        QCOMPARE(bytes.mid(65, stored.size()), stored);
        QCOMPARE(StudentArchive::go(RecordBrowse::Arrow::First, u""_s).shown->values[QLatin1StringView("Cittadinanza")], shown);
    }

    void fileName()
    {
        QCOMPARE(StudentRecord::fileName(), u"Archivio_Studenti.pro"_s);
    }
};

QTEST_MAIN(TestStudentRecord)
#include "tst_studentrecord.moc"
