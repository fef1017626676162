/*
 * Binds the generic archive helpers to the lesson layout. save and go pass LessonRecord::kLayout
 * to saveToArchive and browseArchive. read fetches one record by its 1-based number, and
 * missingMandatory walks the five required fields in a fixed order.
 */
#include "courses/LessonArchive.h"

#include "core/RecordFile.h"

using namespace Qt::StringLiterals;

namespace LessonArchive {
namespace {

// Order matters: the first entry whose field is empty is the one reported and focused, so an empty
// Tipo is named before an empty Data.
constexpr MandatoryField kMandatory[] = {
    {"Tipo", u"Attenzione: per salvare la scheda è necessario indicare il tipo di lezione."},
    {"Data", u"Attenzione: per salvare la scheda è necessario indicare la data della lezione."},
    {"OraInizio", u"Attenzione: per salvare la scheda è necessario indicare l'ora di inizio lezione."},
    {"OraFine", u"Attenzione: per salvare la scheda è necessario indicare l'ora di fine lezione."},
    {"Istruttore", u"Attenzione: per salvare la scheda è necessario indicare il nome dell'istruttore."},
};

} // namespace

Outcome save(const QString &courseFile, QStringView label, const Lesson &lesson, const RecordVersion &loaded)
{
    return saveToArchive(courseFile, LessonRecord::kLayout, lesson, label, loaded);
}

Outcome go(RecordBrowse::Arrow arrow, const QString &courseFile, QStringView label)
{
    return browseArchive<Lesson>(arrow, courseFile, LessonRecord::kLayout, label);
}

Lesson read(const QString &courseFile, qint64 number)
{
    RecordFile file(courseFile, LessonRecord::kSize, RecordFile::Access::Read);
    // Numbers are 1-based as on the position label, and the record is read at index number - 1; 0,
    // negatives and numbers past the count throw.
    if (number < 1 || number > file.count())
        throw ArchiveError(u"no such lesson"_s);
    Record record(LessonRecord::kLayout);
    file.read(number - 1, record.bytes());
    // Closed before decoding, so the file is not held while the lesson is built.
    file.close();
    return Lesson::loadFrom(record);
}

std::optional<MissingField> missingMandatory(const Lesson &lesson)
{
    // firstMissing receives the table and a lookup giving each field's text by its position in the
    // layout.
    return firstMissing(kMandatory, [&lesson](QLatin1StringView field) {
        return lesson.texts[size_t(LessonRecord::indexOf(field))];
    });
}

QString emptyArchiveMessage() { return SaveMessages::emptyArchive(); }

QString duplicateNeedsStoredRecordMessage()
{
    return u"Attenzione: la duplicazione di una scheda può avvenire soltanto se questa è già stata "
           u"inserita in archivio."_s;
}

QString duplicateReadyMessage()
{
    return u"E' ora possibile apportare le proprie modifiche alla scheda corrente.\n\r\n\r"
           u"Al termine premere Salva per inserire la scheda in archivio."_s;
}

} // namespace LessonArchive
