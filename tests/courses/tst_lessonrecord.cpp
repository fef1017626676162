// The lesson record on disk: ten zero-terminated fields at their offsets, texts in Windows-1252,
// stored and loaded exactly as typed, cut at the capacity, the flag as "Sì" or "No".
#include "courses/LessonRecord.h"

#include <QtTest>

using namespace Qt::StringLiterals;

// Lets FieldIndex be carried in the QTest data columns that addFieldRows sets up.
Q_DECLARE_METATYPE(LessonRecord::FieldIndex)

class TestLessonRecord : public QObject
{
    Q_OBJECT

private:
    // Shared rows for three tests: the byte offset and capacity of each field. Each field takes
    // its capacity plus one terminator byte, so the next field starts at offset + capacity + 1,
    // e.g. Tipo at 0 + 120 + 1 gives Data at 121, and Confermata at 5894 with 2 + 1 ends at 5897,
    // the record size.
    static void addFieldRows()
    {
        QTest::addColumn<LessonRecord::FieldIndex>("field");
        QTest::addColumn<int>("offset");
        QTest::addColumn<int>("capacity");
        const struct { const char *name; LessonRecord::FieldIndex field; int offset; int capacity; } rows[] = {
            {"Tipo", LessonRecord::Tipo, 0, 120},
            {"Data", LessonRecord::Data, 121, 10},
            {"OraInizio", LessonRecord::OraInizio, 132, 5},
            {"OraFine", LessonRecord::OraFine, 138, 5},
            {"Istruttore", LessonRecord::Istruttore, 144, 120},
            {"Partecipanti", LessonRecord::Partecipanti, 265, 5000},
            {"Totale", LessonRecord::Totale, 5266, 5},
            {"Location", LessonRecord::Location, 5272, 120},
            {"Note", LessonRecord::Note, 5393, 500},
            {"Confermata", LessonRecord::Confermata, 5894, 2},
        };
        for (const auto &row : rows)
            QTest::newRow(row.name) << row.field << row.offset << row.capacity;
    }

    // Every field holds a different letter, so a field written at the wrong place shows.
    static Lesson filled(int length)
    {
        Lesson lesson;
        // Field i gets the letter 'a' + i repeated up to length but never past its capacity, e.g.
        // with length 3 Confermata (capacity 2, i = 9) gets "jj".
        for (int i = 0; i < LessonRecord::kFieldCount; ++i)
            lesson.texts[size_t(i)] = QString(std::min(length, LessonRecord::kFields[i].capacity),
                                              QChar(u'a' + i));
        return lesson;
    }

private slots:
    void layoutNames()
    {
        // indexOf answers -1 for a name that is not a field.
        QCOMPARE(LessonRecord::kSize, 5897);
        QCOMPARE(LessonRecord::indexOf(QLatin1StringView("Note")), int(LessonRecord::Note));
        QCOMPARE(LessonRecord::indexOf(QLatin1StringView("Nome")), -1);
    }

    void textOfExactlyTheCapacity_data() { addFieldRows(); }
    // A text that fills its field has its zero byte in the field's last byte, and the next field
    // starts right after it.
    void textOfExactlyTheCapacity()
    {
        QFETCH(LessonRecord::FieldIndex, field);
        QFETCH(int, offset);
        QFETCH(int, capacity);
        Lesson lesson = filled(3);
        // The field under test is filled to exactly its capacity, so its terminator must land in
        // the field's last byte.
        lesson[field] = QString(capacity, u'Z');
        const QByteArray bytes = lesson.toBytes();
        QCOMPARE(bytes.size(), 5897);
        QCOMPARE(bytes.mid(offset, capacity), QByteArray(capacity, 'Z'));
        QCOMPARE(bytes.at(offset + capacity), '\0');
        // Skipped for Confermata, whose terminator is the record's last byte; otherwise the next
        // field must start with its own letter, 'a' + field + 1.
        if (offset + capacity + 1 < bytes.size())
            QCOMPARE(bytes.at(offset + capacity + 1), char('a' + field + 1));
        QCOMPARE(Lesson::fromBytes(bytes), lesson);
    }

    void longerTextIsCut_data() { addFieldRows(); }
    void longerTextIsCut()
    {
        QFETCH(LessonRecord::FieldIndex, field);
        QFETCH(int, offset);
        QFETCH(int, capacity);
        Lesson lesson = filled(2);
        // Capacity plus "overflow": the stored bytes are cut at the capacity, still end in a zero
        // byte, and no other field is disturbed.
        lesson[field] = QString(capacity, u'Y') + u"overflow"_s;
        const QByteArray bytes = lesson.toBytes();
        QCOMPARE(bytes.size(), 5897);
        QCOMPARE(bytes.mid(offset, capacity + 1), QByteArray(capacity, 'Y') + '\0');
        const Lesson back = Lesson::fromBytes(bytes);
        QCOMPARE(back[field], QString(capacity, u'Y'));
        for (int i = 0; i < LessonRecord::kFieldCount; ++i)
            if (i != field)
                QCOMPARE(back.texts[size_t(i)], lesson.texts[size_t(i)]);
    }

    void shortTextThenZeros_data() { addFieldRows(); }
    // A short text is followed by its zero byte and zeros up to the end of the field.
    void shortTextThenZeros()
    {
        QFETCH(LessonRecord::FieldIndex, field);
        QFETCH(int, offset);
        QFETCH(int, capacity);
        // With length 1 each field holds one letter, so the bytes from offset + 1 through offset +
        // capacity must all be zero.
        const Lesson lesson = filled(1);
        const QByteArray bytes = lesson.toBytes();
        QCOMPARE(bytes.at(offset), char('a' + field));
        QCOMPARE(bytes.mid(offset + 1, capacity), QByteArray(capacity, '\0'));
    }

    // Partecipanti is stored with no trimming and no change to line endings. Characters the code
    // page lacks are stored as different characters and read back as those, so in that row the
    // loaded text differs from the typed one.
    void textsStoredAsTyped_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QString>("loaded");
        QTest::newRow("blanks kept") << u"  Impasto  "_s << "  Impasto  "_ba << u"  Impasto  "_s;
        QTest::newRow("only blanks") << u"   "_s << "   "_ba << u"   "_s;
        QTest::newRow("CR LF lines") << u"Rossi Mario (cel. 333)\r\nBianchi Anna (cel. )"_s
                                     << "Rossi Mario (cel. 333)\r\nBianchi Anna (cel. )"_ba
                                     << u"Rossi Mario (cel. 333)\r\nBianchi Anna (cel. )"_s;
        QTest::newRow("accents and euro") << u"Forno à legna €"_s << "Forno \xe0 legna \x80"_ba
                                          << u"Forno à legna €"_s;
        QTest::newRow("outside the code page") << u"Łódź"_s << "L\xf3" "dz"_ba << u"Lódz"_s;
        QTest::newRow("empty") << QString() << QByteArray() << QString();
    }

    void textsStoredAsTyped()
    {
        QFETCH(QString, typed);
        QFETCH(QByteArray, stored);
        QFETCH(QString, loaded);
        Lesson lesson;
        lesson[LessonRecord::Partecipanti] = typed;
        const QByteArray bytes = lesson.toBytes();
        // The stored bytes start at Partecipanti's offset 265, and a zero byte must follow them.
        QCOMPARE(bytes.mid(265, stored.size() + 1), stored + '\0');
        QCOMPARE(Lesson::fromBytes(bytes)[LessonRecord::Partecipanti], loaded);
    }

    void confirmedFlagBytes_data()
    {
        QTest::addColumn<bool>("confirmed");
        QTest::addColumn<QByteArray>("bytes");
        // Three bytes per flag: two for the text and one terminator.
        QTest::newRow("ticked") << true << QByteArray("\x53\xec\x00", 3);
        QTest::newRow("unticked") << false << QByteArray("\x4e\x6f\x00", 3);
    }

    void confirmedFlagBytes()
    {
        QFETCH(bool, confirmed);
        QFETCH(QByteArray, bytes);
        Lesson lesson;
        lesson[LessonRecord::Confermata] = LessonRecord::confirmedText(confirmed);
        const QByteArray record = lesson.toBytes();
        QCOMPARE(record.mid(5894, 3), bytes);
        QCOMPARE(LessonRecord::confirmedFrom(Lesson::fromBytes(record)[LessonRecord::Confermata]),
                 std::optional<bool>(confirmed));
    }

    // Reading is strict: only the ticked bytes or "No" give a value, and " No" still counts.
    // Lowercase, unaccented, all-zero or unterminated bytes give no value, so the flag is left as
    // it was.
    void confirmedFlagRead_data()
    {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<int>("expected"); // 1 ticked, 0 unticked, -1 left as it was
        QTest::newRow("Sì") << QByteArray("\x53\xec\x00", 3) << 1;
        QTest::newRow("No") << QByteArray("No\0", 3) << 0;
        QTest::newRow("blank and No") << QByteArray(" No", 3) << 0;
        QTest::newRow("all zero") << QByteArray(3, '\0') << -1;
        QTest::newRow("small no") << QByteArray("no\0", 3) << -1;
        QTest::newRow("Si without accent") << QByteArray("Si\0", 3) << -1;
        QTest::newRow("no zero byte") << QByteArray("Nox", 3) << -1;
    }

    void confirmedFlagRead()
    {
        QFETCH(QByteArray, stored);
        QFETCH(int, expected);
        // An all-zero record in which only the three Confermata bytes at 5894 are replaced.
        QByteArray record(5897, '\0');
        record.replace(5894, 3, stored);
        const std::optional<bool> flag =
            LessonRecord::confirmedFrom(Lesson::fromBytes(record)[LessonRecord::Confermata]);
        QCOMPARE(flag.has_value(), expected >= 0);
        if (flag)
            QCOMPARE(int(*flag), expected);
    }

    // A field with no zero byte reads as its whole N + 1 bytes; bytes after a zero byte are
    // ignored.
    void readerStopsAtTheFieldsEnd()
    {
        QByteArray record(5897, '\0');
        // All 11 bytes of Data, its capacity of 10 plus the terminator byte, hold characters, so
        // the reader takes all eleven.
        record.replace(121, 11, "01/02/20251");   // Data, no zero byte at all
        record.replace(132, 6, "09:30\0");        // OraInizio
        record.replace(138, 6, QByteArray("1\0junk", 6)); // OraFine: junk after the zero
        const Lesson lesson = Lesson::fromBytes(record);
        QCOMPARE(lesson[LessonRecord::Data], u"01/02/20251"_s);
        QCOMPARE(lesson[LessonRecord::OraInizio], u"09:30"_s);
        QCOMPARE(lesson[LessonRecord::OraFine], u"1"_s);
        // Storing it again writes what a reader sees, followed by zeros.
        const QByteArray again = lesson.toBytes();
        // Writing cuts Data back to its 10-byte capacity, which drops the last digit, and fills
        // OraFine with zeros after "1", which drops the junk.
        QCOMPARE(again.mid(121, 11), "01/02/2025"_ba + '\0');
        QCOMPARE(again.mid(138, 6), QByteArray("1\0\0\0\0\0", 6));
    }

    // Files may hold CR LF, lone LF, LF CR or lone CR. The screen uses LF only, and going back
    // turns each line break into CR LF. Example "LF CR": "\n\r" becomes two screen breaks and
    // therefore two CR LF pairs.
    void participantsBetweenFileAndScreen_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("storedAgain");
        QTest::newRow("CR LF") << u"Rossi\r\nBianchi\r\n"_s << u"Rossi\nBianchi\n"_s << u"Rossi\r\nBianchi\r\n"_s;
        QTest::newRow("LF from elsewhere") << u"Rossi\nBianchi"_s << u"Rossi\nBianchi"_s << u"Rossi\r\nBianchi"_s;
        QTest::newRow("LF CR of old imports") << u"Rossi\n\rBianchi"_s << u"Rossi\n\nBianchi"_s
                                              << u"Rossi\r\n\r\nBianchi"_s;
        QTest::newRow("lone CR") << u"Rossi\rBianchi"_s << u"Rossi\nBianchi"_s << u"Rossi\r\nBianchi"_s;
        QTest::newRow("one line") << u"Rossi (cel. 3)"_s << u"Rossi (cel. 3)"_s << u"Rossi (cel. 3)"_s;
    }

    void participantsBetweenFileAndScreen()
    {
        QFETCH(QString, stored);
        QFETCH(QString, screen);
        QFETCH(QString, storedAgain);
        QCOMPARE(LessonRecord::participantsForScreen(stored), screen);
        QCOMPARE(LessonRecord::participantsFromScreen(screen), storedAgain);
        // Text that already uses CR LF must come back unchanged, without doubled line breaks.
        QCOMPARE(LessonRecord::participantsFromScreen(storedAgain), storedAgain);
        // Unicode line and paragraph separators and a lone CR each become one CR LF.
        QCOMPARE(LessonRecord::participantsFromScreen(u"Rossi\u2028Bianchi\u2029Verdi\rBlu"_s),
                 u"Rossi\r\nBianchi\r\nVerdi\r\nBlu"_s);
    }

    void shortBufferReadsAsZeros()
    {
        // A 5-byte buffer: bytes past its end read as zeros, so Tipo holds the five letters and
        // later fields are empty instead of the call failing.
        const Lesson lesson = Lesson::fromBytes(QByteArray("Pizza", 5));
        QCOMPARE(lesson[LessonRecord::Tipo], u"Pizza"_s);
        QCOMPARE(lesson[LessonRecord::Note], QString());
    }
};

QTEST_MAIN(TestLessonRecord)
#include "tst_lessonrecord.moc"
