/*
 * Manages each trainee's test file. open lists the tests that have a Prova, findByLine maps a
 * picked list line back to its record, save packs the panel's texts into a record for saveRecord,
 * and missingMandatory checks the required fields beforehand. Every path comes from the trainee's
 * record number through filePath. listLine is the single line builder, so lines from open and
 * lines compared by findByLine always agree.
 */
#include "students/TestRecords.h"

#include "core/ProgramFolder.h"
#include "core/RecordScan.h"
#include "core/ResultList.h"
#include "core/Text.h"

#include <QDir>

using namespace Qt::StringLiterals;

namespace TestRecords {
namespace {

constexpr ResultList::Column kLineColumns[] = {
    {u"", "Prova", 45},
    {u"   Data: ", "Data", 10},
    {u"  Docente: ", "Docente", 24},
    {u"  Aula: ", "Aula", 20},
    {u"  Esito: ", "Esito", ResultList::kRest},
};

// The check follows this table's order, not the record's. With both Data and Prova empty, the Data
// warning is the one returned.
constexpr MandatoryField kMandatory[] = {
    {"Data", u"Attenzione: per salvare la scheda è necessario indicare la data di somministrazione della prova."},
    {"Prova", u"Attenzione: per salvare la scheda è necessario indicare la tipologia di prova somministrata."},
    {"Docente", u"Attenzione: per salvare la scheda è necessario indicare il nome del docente che ha somministrato la prova."},
    {"Aula", u"Attenzione: per salvare la scheda è necessario indicare l'aula in cui è stata somministrata la prova."},
    {"Esito", u"Attenzione: per salvare la scheda è necessario indicare l'esito conseguito dal frequentatore nella prova."},
};

const ResultList::LineFormat kLineFormat(kLayout, kLineColumns);

// A test with an empty Prova stays in the file but never appears in the list.
bool isListed(const Record &record)
{
    return !record.get(kLayout.field(QLatin1StringView("Prova"))).isEmpty();
}

} // namespace

QString folder() { return ProgramFolder::path() + u"Archivio_Prove"_s; }

QString filePath(qint64 trainee)
{
    // For trainee 7 this gives folder() + "/Prove_Studente_7.pro".
    return folder() + u"/Prove_Studente_"_s + QString::number(trainee) + u".pro"_s;
}

QString listLine(const Record &record)
{
    return kLineFormat.build(record);
}

TestList open(qint64 trainee)
{
    TestList list;
    // The folder and its parents must exist before the scan opens or creates the file there. The
    // result of mkpath is not checked.
    QDir().mkpath(folder());
    try {
        scanRecords(filePath(trainee), kLayout, [&list](const Record &record, qint64) {
            if (isListed(record))
                list.lines.append(listLine(record));
        });
    } catch (const ArchiveError &) {
        // Lines appended before the error are kept. For example, an error after three records
        // yields three lines with failed set to true.
        list.failed = true;
    }
    return list;
}

std::optional<FoundTest> findByLine(qint64 trainee, QStringView line)
{
    const QList<LineMatch> matches = recordsWithLine(filePath(trainee), kLayout, line, listLine);
    // Equal trimmed lines can come from several records. Since matches is in file order, taking
    // the last one means that when records 2 and 5 match, number 5 and its values are returned.
    if (matches.isEmpty())
        return std::nullopt;
    return FoundTest{matches.last().number, TestValues::loadFrom(matches.last().record)};
}

SaveResult save(qint64 trainee, QStringView testNumber, const TestValues &values, const RecordVersion &loaded)
{
    // The record starts fresh from the layout and every field is written from values, so nothing
    // survives from an earlier version of the test.
    Record record(kLayout);
    values.storeInto(record);
    // An empty testNumber appends a new test. Otherwise test k is written only if it still equals
    // loaded.
    return saveRecord(filePath(trainee), record, testNumber, loaded);
}

std::optional<MissingField> missingMandatory(const TestValues &values)
{
    return firstMissing(kMandatory, [&values](QLatin1StringView field) { return values[field]; });
}

QString title(QStringView traineeName)
{
    return u"Prove sostenute da "_s + Text::trimmed(traineeName);
}

QStringList closingLines(QStringView totalText)
{
    // The total is trimmed so it follows the label's fixed spacing exactly.
    return {u"--------------------------"_s, u"TOTALE PROVE:      "_s + Text::trimmed(totalText)};
}

QString modifyEmptyListMessage()
{
    return u"Modifica non applicabile: la lista non contiene nessuna voce."_s;
}

QString modifyNoSelectionMessage()
{
    return u"Attenzione: selezionare una voce dall'elenco prima di premere il pulsante di modifica."_s;
}

} // namespace TestRecords
