#include "students/StudentArchive.h"

#include "students/PhotoFile.h"
#include "core/PositionLabel.h"
#include "core/RecordFile.h"
#include "core/Text.h"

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

// One read-only action on the archive; a failed step marks the outcome and keeps what was done.
template<class Steps>
Outcome browse(QStringView label, Steps steps)
{
    Outcome out{label.toString()};
    try {
        RecordFile file(StudentRecord::path(), StudentRecord::kSize, RecordFile::Access::Read);
        steps(file, out);
    } catch (const ArchiveError &) {
        out.failed = true;
    }
    return out;
}

// Closes an empty archive and reports it; false when there are records.
bool closeIfEmpty(RecordFile &file, Outcome &out)
{
    if (file.count() != 0)
        return false;
    file.close();
    out.message = Outcome::Message::EmptyArchive;
    return true;
}

// Reads the record at `index` onto the screen, closes the file, then loads the photo.
void show(RecordFile &file, int index, Outcome &out)
{
    Record record(StudentRecord::kLayout);
    file.read(index, record.bytes());
    out.shown = ShownRecord{file.position(), StudentValues::loadFrom(record), std::nullopt};
    out.label = PositionLabel::text(file.position());
    file.close();
    out.shown->photo = PhotoFile::read(out.shown->number);
}

} // namespace

QString Outcome::messageText() const
{
    switch (message) {
    case Message::None: return {};
    case Message::EmptyArchive: return emptyArchiveMessage();
    case Message::Inserted: return SaveMessages::inserted();
    case Message::Updated: return SaveMessages::updated();
    }
    return {};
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
    return browse(label, [](RecordFile &file, Outcome &out) {
        if (!closeIfEmpty(file, out))
            show(file, 0, out);
    });
}

Outcome last(QStringView label)
{
    return browse(label, [](RecordFile &file, Outcome &out) {
        if (!closeIfEmpty(file, out))
            show(file, file.count() - 1, out);
    });
}

Outcome next(QStringView label)
{
    return browse(label, [](RecordFile &file, Outcome &out) {
        if (PositionLabel::isNewRecord(out.label))
            out.label = u"0"_s;
        const int count = file.count();
        if (count == 0) {
            out.label.clear();
            closeIfEmpty(file, out);
            return;
        }
        const int k = numberIn(out.label);
        if (k < count)
            show(file, k, out);
        else
            file.close();
    });
}

Outcome previous(QStringView label)
{
    return browse(label, [](RecordFile &file, Outcome &out) {
        if (Text::trimmed(out.label) == u"1"_s) {
            file.close();
            return;
        }
        if (closeIfEmpty(file, out))
            return;
        if (PositionLabel::isNewRecord(out.label))
            show(file, 0, out);
        else
            show(file, numberIn(out.label) - 2, out);
    });
}

std::optional<MissingField> missingMandatory(const StudentValues &values)
{
    return firstMissing(kMandatory, [&values](QLatin1StringView field) { return values[field]; });
}

QString emptyArchiveMessage() { return u"L'archivio non contiene nessuna scheda."_s; }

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
