// The certificate record in bytes: each field at its own offset as a length byte, the trimmed
// text in Windows-1252 cut to the capacity, and zero bytes after it.
#include "certificates/CertificateRecord.h"

#include <QtTest>

using namespace Qt::StringLiterals;

class TestCertificateRecord : public QObject
{
    Q_OBJECT

private:
    // Field i filled with a run of one letter: written at the wrong place, it shows.
    static CertificateValues filled()
    {
        CertificateValues values;
        for (int i = 0; i < CertificateRecord::kFieldCount; ++i)
            values.texts[size_t(i)] = QString(1 + i % 5, QChar(u'a' + i));
        return values;
    }

private slots:
    void fieldBytes_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("offset");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QByteArray>("stored");
        const struct { const char *name; int offset; int capacity; } rows[] = {
            {"DenominazioneEnte", 0, 250}, {"RecapitiEnte", 251, 250}, {"NomeAttestato", 502, 250},
            {"NomeIntestatario", 753, 250}, {"DatiIntestatario", 1004, 250},
            {"MotivazioneRigo01", 1255, 250}, {"MotivazioneRigo02", 1506, 250}, {"Data", 1757, 10},
            {"Firma01", 1768, 120}, {"Firma02", 1889, 120}, {"Bordo", 2010, 8},
        };
        for (const auto &row : rows) {
            const QString name = QString::fromLatin1(row.name);
            // The last character is a non-ASCII one so that the code page shows in the bytes.
            const QString exact = QString(row.capacity - 1, u'x') + u'è';
            const QByteArray exactBytes = QByteArray(row.capacity - 1, 'x') + '\xE8';
            QTest::addRow("%s exactly the capacity", row.name)
                << name << row.offset << exact << exactBytes;
            QTest::addRow("%s longer, cut", row.name)
                << name << row.offset << QString(row.capacity, u'y') + u"zzz"_s
                << QByteArray(row.capacity, 'y');
            QTest::addRow("%s blanks trimmed", row.name)
                << name << row.offset << u"  \t Ab c \r\n"_s << QByteArray("Ab c");
            QTest::addRow("%s blanks before a cut", row.name)
                << name << row.offset << u"   "_s + QString(row.capacity + 1, u'q')
                << QByteArray(row.capacity, 'q');
            QTest::addRow("%s empty", row.name) << name << row.offset << QString() << QByteArray();
        }
    }

    // Every field stored over a record that held longer texts in every field: its bytes are the
    // length, the text and zeros up to the capacity, and the other fields keep their own bytes.
    void fieldBytes()
    {
        QFETCH(QString, field);
        QFETCH(int, offset);
        QFETCH(QString, typed);
        QFETCH(QByteArray, stored);
        const QByteArray latin = field.toLatin1();
        const QLatin1StringView name(latin);
        const int capacity = CertificateRecord::kLayout.field(name).capacity;

        Record record(CertificateRecord::kLayout);
        record.bytes().fill('#');
        filled().storeInto(record);
        CertificateValues values = filled();
        values[name] = typed;
        values.storeInto(record);

        const QByteArray bytes = record.bytes();
        QCOMPARE(bytes.size(), 2019);
        QCOMPARE(int(quint8(bytes[offset])), stored.size());
        QCOMPARE(bytes.mid(offset + 1, stored.size()), stored);
        QCOMPARE(bytes.mid(offset + 1 + stored.size(), capacity - stored.size()),
                 QByteArray(capacity - stored.size(), '\0'));

        const CertificateValues back = CertificateValues::loadFrom(record);
        // The stored bytes are ASCII and \xE8, where Windows-1252 and Latin-1 agree.
        QCOMPARE(back[name], QString::fromLatin1(stored));
        for (int i = 0; i < CertificateRecord::kFieldCount; ++i)
            if (i != CertificateRecord::indexOf(name))
                QCOMPARE(back.texts[size_t(i)], filled().texts[size_t(i)]);
    }

    // The whole record: one byte after another, no gap, nothing beyond byte 2018.
    void wholeRecordIsPacked()
    {
        Record record(CertificateRecord::kLayout);
        filled().storeInto(record);
        QByteArray expected;
        for (int i = 0; i < CertificateRecord::kFieldCount; ++i) {
            const int capacity = CertificateRecord::kFields[i].capacity;
            const int length = 1 + i % 5;
            expected += char(length);
            expected += QByteArray(length, char('a' + i));
            expected += QByteArray(capacity - length, '\0');
        }
        QCOMPARE(record.bytes(), expected);
        QCOMPARE(CertificateValues::loadFrom(record), filled());
    }

    // A damaged length byte above the capacity never reads into the next field.
    void damagedLengthReadsOnlyItsField()
    {
        Record record(CertificateRecord::kLayout);
        CertificateValues values = filled();
        values[QLatin1StringView("Data")] = u"01/02/2026"_s;
        values.storeInto(record);
        record.bytes()[1757] = char(200); // Data, capacity 10, before Firma01
        QCOMPARE(CertificateValues::loadFrom(record)[QLatin1StringView("Data")], u"01/02/2026"_s);
    }

    void namesAndFile()
    {
        QCOMPARE(CertificateRecord::fileName(), u"Archivio_Attestati.pro"_s);
        QCOMPARE(CertificateRecord::indexOf(QLatin1StringView("Firma02")), 9);
        QCOMPARE(CertificateRecord::indexOf(QLatin1StringView("Logo")), -1);
    }
};

QTEST_GUILESS_MAIN(TestCertificateRecord)
#include "tst_certificaterecord.moc"
