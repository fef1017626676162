/*
 * Checks the two single-byte field encodings and the Record built on them. A short-text field is a
 * length byte followed by capacity bytes, and a zero-terminated field is capacity bytes plus one
 * byte for a closing zero, so both take capacity + 1 bytes. Each codec test reads or writes a
 * field placed between guard bytes, and the store tests start from a field full of 'X', so any
 * write outside the field and any leftover byte of an earlier value show up. The last tests check
 * that setting one field of a Record changes only that field's bytes, and that a new Record is all
 * zero.
 */
#include "core/RecordLayout.h"

#include <QtTest>

#include <array>

using namespace Qt::StringLiterals;

namespace {

// A field of capacity N inside guard bytes, so a codec that strays outside it is caught.
constexpr char kGuard = '\xA5';
constexpr int kGuardSize = 4;

QByteArray guarded(const QByteArray &field)
{
    return QByteArray(kGuardSize, kGuard) + field + QByteArray(kGuardSize, kGuard);
}

// Strips kGuardSize bytes at each end: an 18-byte guarded buffer gives back its 10-byte field.
QByteArray fieldOf(const QByteArray &buffer)
{
    return buffer.mid(kGuardSize, buffer.size() - 2 * kGuardSize);
}

bool guardsIntact(const QByteArray &buffer)
{
    const QByteArray guard(kGuardSize, kGuard);
    return buffer.startsWith(guard) && buffer.endsWith(guard);
}

// The expected short-text field: the length byte, the text, then zeros up to capacity + 1 bytes;
// "ab" in capacity 3 gives 02 'a' 'b' 00.
QByteArray shortField(const QByteArray &text, int capacity)
{
    QByteArray field(capacity + 1, '\0');
    field[0] = char(text.size());
    field.replace(1, text.size(), text);
    return field;
}

// Text followed by zeros; a text of exactly the capacity still leaves the last byte zero.
QByteArray zeroTerminatedField(const QByteArray &text, int capacity)
{
    QByteArray field(capacity + 1, '\0');
    field.replace(0, text.size(), text);
    return field;
}

// Letters 'a' to 'z' repeating, so a cut is visible: letters(60) wraps after 26.
QString letters(int count)
{
    QString out;
    for (int i = 0; i < count; ++i)
        out += QChar(u'a' + i % 26);
    return out;
}

// Nome takes bytes 0..5, Sesso 6..7 and Corso 8..12, so the 13 bytes have no gaps.
constexpr std::array<Field, 3> kFields{{{"Nome", 0, 5}, {"Sesso", 6, 1}, {"Corso", 8, 4}}};
constexpr RecordLayout kShortLayout(13, FieldKind::ShortText, kFields);
constexpr std::array<Field, 3> kZeroFields{{{"Tipo", 0, 5}, {"Data", 6, 1}, {"Note", 8, 4}}};
constexpr RecordLayout kZeroLayout(13, FieldKind::ZeroTerminated, kZeroFields);

} // namespace

class TestTextFields : public QObject
{
    Q_OBJECT

private slots:
    void storesShortText_data();
    void storesShortText();
    void loadsShortText_data();
    void loadsShortText();
    void storesZeroTerminated_data();
    void storesZeroTerminated();
    void loadsZeroTerminated_data();
    void loadsZeroTerminated();
    void recordFieldsKeepToThemselves_data();
    void recordFieldsKeepToThemselves();
    void newRecordIsAllZero();
};

void TestTextFields::storesShortText_data()
{
    QTest::addColumn<int>("capacity");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("field");

    QTest::newRow("blanks around a name") << 20 << u"  Mario Rossi  "_s << shortField("Mario Rossi", 20);
    QTest::newRow("control codes around") << 10 << u"\t\r\n\x01Pizza\x1F "_s << shortField("Pizza", 10);
    QTest::newRow("blanks inside kept") << 10 << u"a  b"_s << shortField("a  b", 10);
    QTest::newRow("only blanks") << 10 << u"  \t "_s << shortField("", 10);
    QTest::newRow("no-break space is not trimmed") << 10 << u"\u00A0x"_s << shortField("\xA0x", 10);
    QTest::newRow("exactly the capacity") << 5 << u"abcde"_s << shortField("abcde", 5);
    QTest::newRow("60 into 50") << 50 << letters(60) << shortField(letters(50).toLatin1(), 50);
    // The length byte cannot exceed 255, so even a capacity of 300 holds only 255 characters, with
    // the rest zero.
    QTest::newRow("at most 255 bytes") << 300 << letters(400) << shortField(letters(255).toLatin1(), 300);
    // Letters the code page lacks are stored as their plain letter: Ł and ź become L and z.
    QTest::newRow("code page") << 20 << u"Città €5 Łódź"_s << shortField("Citt\xE0 \x80" "5 L\xF3" "dz", 20);
}

void TestTextFields::storesShortText()
{
    QFETCH(int, capacity);
    QFETCH(QString, text);
    QFETCH(QByteArray, field);

    // The field holds a longer text from an earlier record: none of it may survive.
    QByteArray buffer = guarded(QByteArray(capacity + 1, 'X'));
    FieldCodec::storeShortText(buffer.data() + kGuardSize, capacity, text);
    QCOMPARE(fieldOf(buffer), field);
    QVERIFY(guardsIntact(buffer));
}

void TestTextFields::loadsShortText_data()
{
    QTest::addColumn<int>("capacity");
    QTest::addColumn<QByteArray>("field");
    QTest::addColumn<QString>("text");

    QTest::newRow("empty") << 5 << QByteArray(6, '\0') << QString();
    // Only as many bytes as the length byte says are read; the bytes after it are ignored.
    QTest::newRow("bytes after the length") << 8 << QByteArray("\x03" "abcXYZQ\x01") << u"abc"_s;
    // The length 6 covers " ab\t  ", which is trimmed again on loading to "ab".
    QTest::newRow("blanks trimmed again") << 8 << QByteArray("\x06 ab\t  XY") << u"ab"_s;
    // A length of 200 above the capacity of 5 is held to the capacity, so the read never leaves
    // the field.
    QTest::newRow("length above capacity") << 5 << QByteArray("\xC8" "abcde") << u"abcde"_s;
    QTest::newRow("length 255 in a field of 1") << 1 << QByteArray("\xFF" "z") << u"z"_s;
    QTest::newRow("code page") << 6 << QByteArray("\x06\x80 \xE8\x8A\x9C\x9F") << u"€ èŠœŸ"_s;
}

void TestTextFields::loadsShortText()
{
    QFETCH(int, capacity);
    QFETCH(QByteArray, field);
    QFETCH(QString, text);

    // Rejects a data row whose field is not capacity + 1 bytes, so a mistyped row cannot read into
    // the guards.
    QCOMPARE(field.size(), capacity + 1);
    const QByteArray buffer = guarded(field);
    QCOMPARE(FieldCodec::loadShortText(buffer.constData() + kGuardSize, capacity), text);
}

void TestTextFields::storesZeroTerminated_data()
{
    QTest::addColumn<int>("capacity");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("field");

    // Unlike short text, zero-terminated fields keep their blanks and tabs as given.
    QTest::newRow("blanks kept") << 10 << u"  a b \t"_s << zeroTerminatedField("  a b \t", 10);
    QTest::newRow("empty") << 4 << QString() << zeroTerminatedField("", 4);
    QTest::newRow("exactly the capacity") << 5 << u"abcde"_s << QByteArray("abcde\0", 6);
    QTest::newRow("60 into 50") << 50 << letters(60) << zeroTerminatedField(letters(50).toLatin1(), 50);
    // Line breaks are kept, and the cut counts bytes: "Rossi", CR LF and "Bianc" make 12.
    QTest::newRow("lines of a memo") << 12 << u"Rossi\r\nBianchi"_s << zeroTerminatedField("Rossi\r\nBianc", 12);
    QTest::newRow("code page") << 10 << u"Città € ā"_s << zeroTerminatedField("Citt\xE0 \x80 a", 10);
}

void TestTextFields::storesZeroTerminated()
{
    QFETCH(int, capacity);
    QFETCH(QString, text);
    QFETCH(QByteArray, field);

    QByteArray buffer = guarded(QByteArray(capacity + 1, 'X'));
    FieldCodec::storeZeroTerminated(buffer.data() + kGuardSize, capacity, text);
    QCOMPARE(fieldOf(buffer), field);
    QVERIFY(guardsIntact(buffer));
}

void TestTextFields::loadsZeroTerminated_data()
{
    QTest::addColumn<int>("capacity");
    QTest::addColumn<QByteArray>("field");
    QTest::addColumn<QString>("text");

    QTest::newRow("empty") << 4 << QByteArray(5, '\0') << QString();
    QTest::newRow("up to the first zero") << 7 << QByteArray("abc\0XYZ\0", 8) << u"abc"_s;
    QTest::newRow("blanks not trimmed") << 5 << QByteArray(" ab \0\0", 6) << u" ab "_s;
    QTest::newRow("zero in the last byte") << 3 << QByteArray("abc\0", 4) << u"abc"_s;
    // With no zero in all capacity + 1 bytes, the whole field is read ("abcd" for capacity 3) and
    // nothing past it.
    QTest::newRow("no zero: the whole field") << 3 << QByteArray("abcd") << u"abcd"_s;
    QTest::newRow("code page") << 4 << QByteArray("\x80\xE8\x9F\0\0", 5) << u"€èŸ"_s;
}

void TestTextFields::loadsZeroTerminated()
{
    QFETCH(int, capacity);
    QFETCH(QByteArray, field);
    QFETCH(QString, text);

    QCOMPARE(field.size(), capacity + 1);
    const QByteArray buffer = guarded(field);
    QCOMPARE(FieldCodec::loadZeroTerminated(buffer.constData() + kGuardSize, capacity), text);
}

void TestTextFields::recordFieldsKeepToThemselves_data()
{
    QTest::addColumn<const RecordLayout *>("layout");
    QTest::addColumn<QByteArray>("middle");

    QTest::newRow("short text") << &kShortLayout << QByteArray("Sesso");
    QTest::newRow("zero-terminated") << &kZeroLayout << QByteArray("Data");
}

void TestTextFields::recordFieldsKeepToThemselves()
{
    QFETCH(const RecordLayout *, layout);
    QFETCH(QByteArray, middle);
    const QLatin1StringView name(middle);

    Record record(*layout);
    for (const Field &field : layout->fields())
        record.set(field, u"zzzzzzzz"_s);
    const QByteArray before = record.bytes();

    // Sesso and Data have a capacity of 1, so of the 20 letters only "a" is stored.
    record.set(name, letters(20));
    QCOMPARE(record.get(name), u"a"_s);
    const Field &changed = layout->field(name);
    // A field spans offset..offset + capacity inclusive, so for Sesso bytes 6 and 7 may change and
    // all others must not.
    for (int i = 0; i < layout->size(); ++i)
        if (i < changed.offset || i > changed.offset + changed.capacity)
            QCOMPARE(record.bytes().at(i), before.at(i));
    for (const Field &field : layout->fields())
        if (field.offset != changed.offset)
            QCOMPARE(record.get(field), u"zzzzzzzz"_s.left(field.capacity));
}

void TestTextFields::newRecordIsAllZero()
{
    const Record record(kShortLayout);
    QCOMPARE(record.bytes(), QByteArray(kShortLayout.size(), '\0'));
    // A length byte of zero, or a zero first byte, reads as an empty text in every field.
    for (const Field &field : kShortLayout.fields())
        QCOMPARE(record.get(field), QString());
}

QTEST_GUILESS_MAIN(TestTextFields)
#include "tst_textfields.moc"
