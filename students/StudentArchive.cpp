#include "students/StudentArchive.h"

#include "students/PhotoFile.h"
#include "students/PositionLabel.h"
#include "students/RecordNavigation.h"
#include "core/ArchiveError.h"

using namespace Qt::StringLiterals;

namespace StudentArchive {
namespace {

constexpr MandatoryField kMandatory[] = {
    {"Studente", u"Attenzione: per salvare la scheda è necessario indicare cognome e nome del frequentatore."},
    {"Sesso", u"Attenzione: per salvare la scheda è necessario indicare il sesso del frequentatore (M o F)."},
    {"Corso", u"Attenzione: per salvare la scheda è necessario indicare il corso frequentato."},
    {"Classe", u"Attenzione: per salvare la scheda è necessario indicare la classe frequentata."},
    {"Inizio", u"Attenzione: per salvare la scheda è necessario indicare la data di inizio corso."},
    {"Fine", u"Attenzione: per salvare la scheda è necessario indicare la data di fine corso."},
};

int numberIn(const QString &label)
{
    const std::optional<int> k = PositionLabel::number(label);
    if (!k)
        throw ArchiveError(u"no record number in the position label"_s);
    return *k;
}

// One browsing action: the record read goes on screen, then its photo is loaded.
Outcome browse(QStringView label, RecordNavigation::Move move)
{
    RecordNavigation::Result moved =
        RecordNavigation::navigate(StudentRecord::path(), StudentRecord::kSize, move, label);
    Outcome out{moved.label};
    out.failed = moved.failed;
    if (moved.emptyArchive)
        out.message = Outcome::Message::EmptyArchive;
    if (moved.number) {
        Record record(StudentRecord::kLayout);
        record.bytes() = std::move(moved.bytes);
        out.shown = ShownRecord{*moved.number, StudentValues::loadFrom(record), PhotoFile::read(*moved.number)};
    }
    return out;
}

} // namespace

QString Outcome::messageText() const
{
    return actionMessageText(message);
}

Outcome save(QStringView label, const StudentValues &values, const QImage &photo)
{
    Record record(StudentRecord::kLayout);
    values.storeInto(record);
    const SaveResult saved = saveRecord(StudentRecord::path(), record, label);
    Outcome out{saved.label};
    out.failed = saved.failed;
    if (saved.failed)
        return out;
    PhotoFile::write(numberIn(saved.label), photo);
    out.message = saved.inserted ? Outcome::Message::Inserted : Outcome::Message::Updated;
    return out;
}

Outcome first(QStringView label) { return browse(label, RecordNavigation::Move::First); }
Outcome last(QStringView label) { return browse(label, RecordNavigation::Move::Last); }
Outcome next(QStringView label) { return browse(label, RecordNavigation::Move::Next); }
Outcome previous(QStringView label) { return browse(label, RecordNavigation::Move::Previous); }

std::optional<MissingField> missingMandatory(const StudentValues &values)
{
    return firstMissing(kMandatory, [&values](QLatin1StringView field) { return values[field]; });
}

QString emptyArchiveMessage() { return SaveMessages::emptyArchive(); }

QString duplicateNeedsStoredRecordMessage()
{
    return u"Attenzione: la duplicazione di una scheda può avvenire soltanto dopo che questa è stata "
           u"inserita in archivio."_s;
}

QString duplicateReadyMessage()
{
    return u"E' ora possibile apportare le proprie modifiche alla scheda corrente.\n\r\n\r"
           u"Al termine premere Salva per inserire la scheda in archivio."_s;
}

} // namespace StudentArchive
