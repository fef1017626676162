#pragma once

#include "core/FieldTexts.h"
#include "core/RecordLayout.h"
#include "core/RecordSave.h"

#include <QLatin1StringView>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <iterator>
#include <optional>

// The tests a trainee has taken: one record file per trainee, program folder +
// "Archivio_Prove/Prove_Studente_" + n + ".pro" (n: the trainee's record number), of 149-byte
// records of five short text fields. Tests are added and changed, never deleted.
namespace TestRecords {

inline constexpr int kSize = 149;
inline constexpr Field kFields[] = {
    {"Data", 0, 10}, {"Prova", 11, 50}, {"Docente", 62, 28}, {"Aula", 91, 28}, {"Esito", 120, 28},
};
inline constexpr int kFieldCount = int(std::size(kFields));
inline constexpr RecordLayout kLayout{kSize, FieldKind::ShortText, kFields};

static_assert(isPackedShortText(kFields, kSize), "the test record must be packed and end at byte 148");

QString folder(); // program folder + "Archivio_Prove"
QString filePath(qint64 trainee);

// The five texts of one test, in table order.
using TestValues = FieldTexts<kLayout, kFieldCount>;

// The list line of a test: Prova 45, "   Data: ", Data 10, "  Docente: ", Docente 24,
// "  Aula: ", Aula 20, "  Esito: ", Esito as it is.
QString listLine(const Record &record);

struct TestList {
    QStringList lines; // file order; tests without a Prova are not listed
    bool failed = false; // reading stopped early; the window shows what was read, no message
};

// Opening the window: creates the folder (with its parents), opens or creates the trainee's test
// file and lists its tests.
TestList open(qint64 trainee);

struct FoundTest {
    qint64 number = 0; // the test number for the entry panel's hidden label
    TestValues values;
};
// Modify: the test whose list line equals `line` (both trimmed); when several are equal the last
// one wins. Nothing when no line matches. Throws ArchiveError: the window then closes silently.
std::optional<FoundTest> findByLine(qint64 trainee, QStringView line);

// Save from the entry panel: an update of test k when `testNumber` holds k, a new test when it is
// empty. An update writes only while test k is still `loaded`, the version the panel was filled
// from (see SaveResult::changedElsewhere; without it, the default, every update finds the test
// changed). A failure is shown with the archive access message in
// a warning box.
SaveResult save(qint64 trainee, QStringView testNumber, const TestValues &values, const RecordVersion &loaded = {});

// The first empty edit, in the order Data, Prova, Docente, Aula, Esito, with its warning.
std::optional<MissingField> missingMandatory(const TestValues &values);

QString title(QStringView traineeName);          // "Prove sostenute da " + the name, trimmed
QStringList closingLines(QStringView totalText); // the two lines after the printed list
QString modifyEmptyListMessage();                // information box
QString modifyNoSelectionMessage();              // warning box

} // namespace TestRecords
