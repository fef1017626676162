#include "students/StudentArchive.h"

#include "core/ArchiveError.h"
#include "core/PositionLabel.h"
#include "core/RecordBrowse.h"
#include "students/PhotoFile.h"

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

qint64 numberIn(const QString &label)
{
    const std::optional<qint64> k = PositionLabel::number(label);
    if (!k)
        throw ArchiveError(u"no record number in the position label"_s);
    return *k;
}

// The outcome of one arrow: the record's texts on screen, then its photo once the file is closed.
Outcome shown(const RecordBrowse::Step &step)
{
    Outcome out{step.label};
    out.failed = step.failed;
    if (step.emptyArchive)
        out.message = Outcome::Message::EmptyArchive;
    if (step.record) {
        out.shown = ShownRecord{step.number, StudentValues::loadFrom(*step.record), std::nullopt};
        if (!step.failed)
            out.shown->photo = PhotoFile::read(step.number);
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

Outcome first(QStringView label)
{
    return shown(RecordBrowse::go(RecordBrowse::Arrow::First, StudentRecord::path(), StudentRecord::kLayout, label));
}

Outcome last(QStringView label)
{
    return shown(RecordBrowse::go(RecordBrowse::Arrow::Last, StudentRecord::path(), StudentRecord::kLayout, label));
}

Outcome next(QStringView label)
{
    return shown(RecordBrowse::go(RecordBrowse::Arrow::Next, StudentRecord::path(), StudentRecord::kLayout, label));
}

Outcome previous(QStringView label)
{
    return shown(RecordBrowse::go(RecordBrowse::Arrow::Previous, StudentRecord::path(), StudentRecord::kLayout, label));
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
