// The trainee search: filters, result lines, sorting, finding a picked line again, and the import
// of a trainee into a lesson's participants.
#include "core/Cp1252.h"
#include "core/Text.h"
#include "students/StudentSearch.h"
#include "tests/support/StudentFixtures.h"
#include "tests/support/TempProgramFolder.h"

#include <QRandomGenerator>
#include <QtTest>

using namespace Qt::StringLiterals;
using Filters = QList<QPair<QString, QString>>; // (field, text)

// Registers the list of (field, text) pairs as a meta type, so that QTest::addColumn<Filters> and
// QFETCH can carry it as a data column.
Q_DECLARE_METATYPE(Filters)

namespace {

// Puts each named text into the slot of StudentSearch::kFilters whose field has that name. Names
// that are not filters are dropped, and a field named twice keeps its last text. Slots left unset
// stay empty, which the matcher treats like a blank filter and skips.
StudentSearch::FilterTexts filterTexts(const Filters &filters)
{
    StudentSearch::FilterTexts texts;
    for (const auto &[field, text] : filters)
        for (int i = 0; i < StudentSearch::kFilterCount; ++i)
            if (field == QLatin1StringView(StudentSearch::kFilters[i].field))
                texts[size_t(i)] = text;
    return texts;
}

// Saves a new trainee on the course "Pizzaiolo base" with no picture. A failing QVERIFY here only
// returns from this helper; the failure is still logged and the calling test goes on.
void saveTrainee(const QString &name, const QString &classe, const QString &note = {},
                 const QString &studio = {})
{
    StudentValues v = StudentFixtures::trainee(name, u"Pizzaiolo base"_s, classe);
    v[QLatin1StringView("Note")] = note;
    v[QLatin1StringView("Studio")] = studio;
    QVERIFY(!StudentArchive::save(u""_s, v, QImage()).failed);
}

// The name is the first 30 characters of a result line, since "  CF: " starts at 30. Sorting the
// trimmed names lets the filter rows list their expected names in any order.
QStringList namesIn(const QStringList &lines)
{
    QStringList names;
    for (const QString &line : lines)
        names.append(Text::trimmed(line.left(30)));
    names.sort();
    return names;
}

} // namespace

class TestStudentSearch : public QObject
{
    Q_OBJECT

private slots:
    // A result line is the name in 30 columns, "  CF: " and the code in 16, "  Corso: " and the
    // course in 30, "  Classe: " and the class in 16, "  Esame: " and the date, then "  Esito: "
    // and the result, neither padded nor cut. Longer texts are cut to their column.
    void resultLineColumns_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("codFisc");
        QTest::addColumn<QString>("corso");
        QTest::addColumn<QString>("esito");
        QTest::addColumn<QString>("line");
        const auto blanks = [](int n) { return QString(n, u' '); };
        // Every row expects class A1 from the fixture trainee. It fills 2 of its 16 columns, so 14
        // blanks follow before the exam.
        const QString classAndExam = u"  Classe: A1"_s + blanks(14) + u"  Esame: 15/07/2027  Esito: "_s;
        QTest::newRow("short fields padded")
            << u"Rossi Mario"_s << u"RSSMRA80A01H501U"_s << u"Base"_s << u"Superato"_s
            << u"Rossi Mario"_s + blanks(19) + u"  CF: RSSMRA80A01H501U  Corso: Base"_s + blanks(26)
                   + classAndExam + u"Superato"_s;
        // The 35-character name keeps its first 30 characters, which ends in "Uvwxyzab". "X" is
        // padded by 15 blanks to the 16 columns of the code, and the 40 c's are cut to 30.
        QTest::newRow("long name and course cut")
            << u"Abcdefghij Klmnopqrst Uvwxyzabcdef"_s << u"X"_s << QString(40, u'c') << u""_s
            << u"Abcdefghij Klmnopqrst Uvwxyzab  CF: X"_s + blanks(15) + u"  Corso: "_s + QString(30, u'c')
                   + classAndExam;
        // Empty code and course become 16 and 30 blanks, and the 50-letter result is appended
        // whole at the end.
        QTest::newRow("long result kept whole")
            << u"R"_s << u""_s << u""_s << QString(50, u'e')
            << u"R"_s + blanks(29) + u"  CF: "_s + blanks(16) + u"  Corso: "_s + blanks(30) + classAndExam
                   + QString(50, u'e');
    }

    void resultLineColumns()
    {
        QFETCH(QString, name);
        QFETCH(QString, codFisc);
        QFETCH(QString, corso);
        QFETCH(QString, esito);
        QFETCH(QString, line);
        TempProgramFolder folder;
        StudentValues v = StudentFixtures::trainee(name, corso);
        v[QLatin1StringView("CodFisc")] = codFisc;
        v[QLatin1StringView("DataEsame")] = u"15/07/2027"_s;
        v[QLatin1StringView("Esito")] = esito;
        QVERIFY(!StudentArchive::save(u""_s, v, QImage()).failed);

        const QStringList lines = StudentSearch::search({});
        QCOMPARE(lines, QStringList{line});
        // Worked positions: 30 (name) + 6 + 16 = 52, 52 + 9 + 30 = 91, 91 + 10 + 16 = 117, 117 + 9
        // + 10 = 136.
        QCOMPARE(line.mid(30, 6), u"  CF: "_s);
        QCOMPARE(line.mid(52, 9), u"  Corso: "_s);
        QCOMPARE(line.mid(91, 10), u"  Classe: "_s);
        QCOMPARE(line.mid(117, 9), u"  Esame: "_s);
        QCOMPARE(line.mid(136, 9), u"  Esito: "_s);
    }

    void filters_data()
    {
        QTest::addColumn<Filters>("filters");
        QTest::addColumn<QStringList>("names");
        const QStringList all = {u"Bianchi Anna"_s, u"Neri Marco"_s, u"Niccolò Ugo"_s, u"ROSSINI Luca"_s,
                                 u"Rossi Mario"_s, u"Verdi Rosa"_s};
        auto f = [](std::initializer_list<QPair<QString, QString>> list) { return Filters(list); };
        QTest::newRow("no filter: everyone") << Filters() << all;
        QTest::newRow("blanks only are no filter") << f({{u"Studente"_s, u"   "_s}}) << all;
        // "ROS" also matches "Verdi Rosa" through "Rosa", because the letters A-Z are compared
        // without case.
        QTest::newRow("letter case of A-Z ignored")
            << f({{u"Studente"_s, u"ROS"_s}}) << QStringList{u"ROSSINI Luca"_s, u"Rossi Mario"_s, u"Verdi Rosa"_s};
        // "Bianchi Anna" is in class 2B but has no "ros" in her name, and "Rossi Mario" in 2A has
        // both, so only Rossi is left.
        QTest::newRow("two filters: both must match")
            << f({{u"Studente"_s, u"ros"_s}, {u"Classe"_s, u"2"_s}}) << QStringList{u"Rossi Mario"_s};
        // "rossa" is only in Bianchi's Note; the Rossi names are never searched by this filter.
        QTest::newRow("a filter searches only its own field")
            << f({{u"Note"_s, u"rossa"_s}}) << QStringList{u"Bianchi Anna"_s};
        // The leading blank means " ros" matches only where a blank comes before "ros", as in
        // "Verdi Rosa". "Rossi Mario" starts with the letters.
        QTest::newRow("a filter is not trimmed")
            << f({{u"Studente"_s, u" ros"_s}}) << QStringList{u"Verdi Rosa"_s};
        QTest::newRow("blank filter never stands in for an active one")
            << f({{u"Studente"_s, u"ros"_s}, {u"Note"_s, u"  "_s}})
            << QStringList{u"ROSSINI Luca"_s, u"Rossi Mario"_s, u"Verdi Rosa"_s};
        // Only A-Z are lowered, so "NICCOLÒ" becomes "niccolÒ" and never meets the stored ò.
        QTest::newRow("accented capitals are not folded")
            << f({{u"Studente"_s, u"NICCOLÒ"_s}}) << QStringList();
        QTest::newRow("accented letters as typed")
            << f({{u"Studente"_s, u"niccolò"_s}}) << QStringList{u"Niccolò Ugo"_s};
        QTest::newRow("a character no record can hold")
            << f({{u"Studente"_s, u"Ługo"_s}}) << QStringList();
        QTest::newRow("education") << f({{u"Studio"_s, u"dipl"_s}}) << QStringList{u"Verdi Rosa"_s};
        QTest::newRow("nothing matches") << f({{u"Classe"_s, u"9Z"_s}}) << QStringList();
    }

    void filters()
    {
        QFETCH(Filters, filters);
        QFETCH(QStringList, names);
        TempProgramFolder folder;
        saveTrainee(u"Rossi Mario"_s, u"2A"_s);
        saveTrainee(u"ROSSINI Luca"_s, u"1B"_s);
        saveTrainee(u"Bianchi Anna"_s, u"2B"_s, u"rossa"_s);
        saveTrainee(u"Verdi Rosa"_s, u"3C"_s, {}, u"Diploma"_s);
        saveTrainee(u"Neri Marco"_s, u"12"_s, u"due  spazi"_s);
        saveTrainee(u"Niccolò Ugo"_s, u"4D"_s);

        const QStringList lines = StudentSearch::search(filterTexts(filters));
        QCOMPARE(namesIn(lines), names);
    }

    // Matching on the stored bytes gives exactly what matching on the loaded texts gives.
    void matcherAgreesWithTheTextRule()
    {
        // A fixed seed makes every run try the same 3000 rounds.
        QRandomGenerator random(2026);
        // Mixes upper and lower case, an accented letter, the euro sign, a blank, a tab and a
        // digit. These are the cases where case folding, trimming and Windows-1252 bytes could
        // part ways.
        const QString alphabet = u"aAbBzZ è€ \t1"_s;
        const auto randomText = [&](int max) {
            QString text;
            for (int n = int(random.bounded(max + 1)); n > 0; --n)
                text += alphabet[random.bounded(int(alphabet.size()))];
            return text;
        };
        // One buffer serves every round. Bytes past a newly copied text keep earlier rounds'
        // content, which a random length byte may reach.
        Record record(StudentRecord::kLayout);
        for (int round = 0; round < 3000; ++round) {
            StudentSearch::FilterTexts texts;
            // Three random slots get texts of up to three characters. A slot drawn twice keeps its
            // later text.
            for (int i = 0; i < 3; ++i)
                texts[size_t(random.bounded(StudentSearch::kFilterCount))] = randomText(3);
            for (int i = 0; i < StudentRecord::kFieldCount; ++i) {
                const Field &field = StudentRecord::kFields[i];
                // Raw bytes, so blanks and controls around the text and odd length bytes occur.
                QByteArray bytes = Cp1252::encode(randomText(6));
                char *at = record.bytes().data() + field.offset;
                // In half of the cases the length byte is the real size; otherwise it is any of
                // 0-255, even above the capacity. Both sides read this same buffer, so the
                // comparison holds however those bytes decode.
                at[0] = char(random.bounded(2) ? bytes.size() : random.bounded(256));
                // The copy is cut at the capacity so that it never reaches the next field's length
                // byte. This matters for one-character fields such as Sesso.
                std::memcpy(at + 1, bytes.constData(), size_t(std::min<qsizetype>(bytes.size(), field.capacity)));
            }
            // The reference rule: skip blank filters, and each other filter must occur in its
            // field once the letters A-Z on both sides are lowered. With no active filter every
            // record matches.
            bool expected = true;
            for (int i = 0; i < StudentSearch::kFilterCount; ++i) {
                const QString &text = texts[size_t(i)];
                if (Text::trimmed(text).isEmpty())
                    continue;
                const QString field = record.get(StudentRecord::kLayout.field(QLatin1StringView(StudentSearch::kFilters[i].field)));
                expected = expected && Text::lowerAscii(field).contains(Text::lowerAscii(text));
            }
            QCOMPARE(StudentSearch::Matcher(texts).matches(record), expected);
        }
    }

    // The order folds only A-Z. "Àlfa" sorts after "Zeta", and "BIANCHI" and "Bianchi" stay in the
    // order they were saved.
    void linesSortedWithAtoZFolded()
    {
        TempProgramFolder folder;
        for (const QString &name : {u"bianco"_s, u"Zeta"_s, u"BIANCHI"_s, u"Àlfa"_s, u"alfa"_s, u"Bianchi"_s})
            saveTrainee(name, u"1"_s);
        const QStringList lines = StudentSearch::search({});
        QStringList order;
        for (const QString &line : lines)
            order.append(Text::trimmed(line.left(30)));
        // Equal lines but for case keep the archive's order; À is not a letter A-Z.
        QCOMPARE(order, (QStringList{u"alfa"_s, u"BIANCHI"_s, u"Bianchi"_s, u"bianco"_s, u"Zeta"_s, u"Àlfa"_s}));
        QCOMPARE(StudentSearch::countText(lines.size()), u"Il presente riepilogo contiene 6 schede"_s);
    }

    void pickedLineFoundAgain()
    {
        TempProgramFolder folder;
        // Trainees 1 and 3 show the same six fields and differ elsewhere.
        StudentValues first = StudentFixtures::trainee(u"Gialli Piero"_s);
        first[QLatin1StringView("Cel")] = u"111"_s;
        StudentValues third = first;
        third[QLatin1StringView("Cel")] = u"333"_s;
        StudentArchive::save(u""_s, first, QImage());
        StudentArchive::save(u""_s, StudentFixtures::trainee(u"Gialli Pietro"_s), QImage());
        StudentArchive::save(u""_s, third, QImage());

        const QStringList lines = StudentSearch::search({});
        QCOMPARE(lines.size(), 3);
        QCOMPARE(lines[0], lines[1]);
        // Trailing blanks on the picked line still match. Both records come back in file order
        // with their numbers counted from 1.
        const QList<LineMatch> matches = StudentSearch::recordsForLine(QString(lines[0] + u"   "_s));
        QCOMPARE(matches.size(), 2);
        QCOMPARE(matches[0].number, 1);
        QCOMPARE(matches[1].number, 3);
        // The second match carries the whole record, Cel "333" included, not just the fields shown
        // in the line.
        QCOMPARE(StudentValues::loadFrom(matches[1].record), third);
        QCOMPARE(StudentSearch::recordsForLine(lines[2]).size(), 1);
        QVERIFY(StudentSearch::recordsForLine(u"nessuno"_s).isEmpty());
    }

    void participants_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("mobile");
        QTest::addColumn<QString>("after");
        // A participant is added as "name (cel. mobile)", with CRLF between lines. A list holding
        // only blanks counts as empty.
        QTest::newRow("empty list") << u""_s << u"Rossi Mario"_s << u"333 1"_s << u"Rossi Mario (cel. 333 1)"_s;
        QTest::newRow("blank lines only") << u" \r\n\r\n"_s << u"Rossi Mario"_s << u"333 1"_s << u"Rossi Mario (cel. 333 1)"_s;
        QTest::newRow("appended on a new line") << u"Bianchi (cel. 1)"_s << u"Rossi"_s << u"2"_s
                                                << u"Bianchi (cel. 1)\r\nRossi (cel. 2)"_s;
        QTest::newRow("trailing blank lines dropped") << u"Bianchi (cel. 1)\r\n\r\n  "_s << u"Rossi"_s << u"2"_s
                                                      << u"Bianchi (cel. 1)\r\nRossi (cel. 2)"_s;
        // The name is trimmed, and an empty mobile still leaves "(cel. )".
        QTest::newRow("no mobile") << u""_s << u" Verdi "_s << u""_s << u"Verdi (cel. )"_s;
    }

    void participants()
    {
        QFETCH(QString, before);
        QFETCH(QString, name);
        QFETCH(QString, mobile);
        QFETCH(QString, after);
        StudentValues v;
        v[QLatin1StringView("Studente")] = name;
        v[QLatin1StringView("Cel")] = mobile;
        QCOMPARE(StudentSearch::addParticipant(before, v), after);
    }

    // Random bytes, 300 records and an incomplete tail: every whole record is listed, in file
    // order, with the line its own bytes give (also across the blocks the scan reads at once).
    void damagedArchiveIsListed()
    {
        TempProgramFolder folder;
        // The archive's bytes come back from the fixture, so each expected line can be built from
        // the record's own 3389-byte slice.
        const QByteArray bytes = StudentFixtures::writeRandomArchive(300, 5, 7);

        QStringList expected;
        Record record(StudentRecord::kLayout);
        for (int i = 0; i < 300; ++i) {
            // Record i starts at byte i * 3389. Assigning the slice replaces the buffer's bytes
            // before resultLine reads them.
            record.bytes() = bytes.mid(qsizetype(i) * 3389, 3389);
            expected.append(StudentSearch::resultLine(record));
        }
        // matchingLines keeps file order while search sorts, so only matchingLines can be compared
        // slice by slice.
        QCOMPARE(StudentSearch::matchingLines({}), expected);
        QCOMPARE(StudentSearch::search({}).size(), 300);
        // The incomplete tail after 300 whole records gives no record 301.
        QCOMPARE(StudentSearch::recordsForLine(expected[299]).last().number, 300);
    }

    void unreadableArchiveThrows()
    {
        TempProgramFolder folder;
        // In a read-only folder both lookups throw ArchiveError rather than returning an empty
        // result.
        folder.makeReadOnly();
        QVERIFY_THROWS_EXCEPTION(ArchiveError, StudentSearch::search({}));
        QVERIFY_THROWS_EXCEPTION(ArchiveError, StudentSearch::recordsForLine(u"x"_s));
    }

    void texts()
    {
        QCOMPARE(StudentSearch::printTitle(), u"Riepilogo schede iscritti in archivio"_s);
        QCOMPARE(QString::fromUtf16(StudentSearch::kFilters[1].caption), u"Data di nascita (gg/mm/aaaa):"_s);
    }
};

QTEST_MAIN(TestStudentSearch)
#include "tst_studentsearch.moc"
