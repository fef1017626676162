/*
 * Adds the trainee's photo to the shared archive save and browse, run with the trainee record path
 * and layout. A browse that shows a record reads its photo; a save that went through writes the
 * given photo under the number left in the label, while a save refused because the record changed
 * elsewhere writes nothing and instead loads the photo of the version it found.
 */
#include "students/StudentArchive.h"

#include "core/ArchiveError.h"
#include "core/PositionLabel.h"
#include "students/PhotoFile.h"

using namespace Qt::StringLiterals;

namespace StudentArchive {
namespace {

// Their order decides which missing field is reported when several are empty.
constexpr MandatoryField kMandatory[] = {
    {"Studente", u"Attenzione: per salvare la scheda è necessario indicare cognome e nome del frequentatore."},
    {"Sesso", u"Attenzione: per salvare la scheda è necessario indicare il sesso del frequentatore (M o F)."},
    {"Corso", u"Attenzione: per salvare la scheda è necessario indicare il corso frequentato."},
    {"Classe", u"Attenzione: per salvare la scheda è necessario indicare la classe frequentata."},
    {"Inizio", u"Attenzione: per salvare la scheda è necessario indicare la data di inizio corso."},
    {"Fine", u"Attenzione: per salvare la scheda è necessario indicare la data di fine corso."},
};

qint64 numberIn(const QString &label)
{
    const std::optional<qint64> k = PositionLabel::number(label);
    if (!k)
        throw ArchiveError(u"no record number in the position label"_s);
    return *k;
}

} // namespace

Outcome save(QStringView label, const StudentValues &values, const QImage &photo, const RecordVersion &loaded)
{
    Outcome out = saveToArchive(StudentRecord::path(), StudentRecord::kLayout, values, label, loaded);
    if (out.changedElsewhere) {
        Outcome other = *out.changedElsewhere;
        other.picture = PhotoFile::read(other.shown->number);
        // The shared outcome is const, so the other version is copied, given its photo and stored
        // as a new one.
        out.changedElsewhere = std::make_shared<const Outcome>(std::move(other));
        return out;
    }
    if (!out.failed)
        PhotoFile::write(numberIn(out.label), photo);
    return out;
}

Outcome go(RecordBrowse::Arrow arrow, QStringView label)
{
    Outcome out = browseArchive<StudentValues>(arrow, StudentRecord::path(), StudentRecord::kLayout, label);
    if (out.shown && !out.failed)
        out.picture = PhotoFile::read(out.shown->number);
    return out;
}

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
