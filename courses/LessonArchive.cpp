#include "courses/LessonArchive.h"

#include "core/RecordBrowse.h"
#include "core/RecordFile.h"

using namespace Qt::StringLiterals;

namespace LessonArchive {
namespace {

constexpr MandatoryField kMandatory[] = {
    {"Tipo", u"Attenzione: per salvare la scheda è necessario indicare il tipo di lezione."},
    {"Data", u"Attenzione: per salvare la scheda è necessario indicare la data della lezione."},
    {"OraInizio", u"Attenzione: per salvare la scheda è necessario indicare l'ora di inizio lezione."},
    {"OraFine", u"Attenzione: per salvare la scheda è necessario indicare l'ora di fine lezione."},
    {"Istruttore", u"Attenzione: per salvare la scheda è necessario indicare il nome dell'istruttore."},
};

Outcome browse(const QString &courseFile, QStringView label, RecordBrowse::Arrow arrow)
{
    const RecordBrowse::Step step = RecordBrowse::go(arrow, courseFile, LessonRecord::kLayout, label);
    Outcome out{step.label};
    out.failed = step.failed;
    if (step.emptyArchive)
        out.message = Outcome::Message::EmptyArchive;
    if (step.record)
        out.shown = ShownLesson{step.number, Lesson::loadFrom(*step.record)};
    return out;
}

} // namespace

QString Outcome::messageText() const
{
    return actionMessageText(message);
}

Outcome save(const QString &courseFile, QStringView label, const Lesson &lesson)
{
    Record record(LessonRecord::kLayout);
    lesson.storeInto(record);
    const SaveResult saved = saveRecord(courseFile, record, label);
    Outcome out{saved.label};
    out.failed = saved.failed;
    if (!saved.failed)
        out.message = saved.inserted ? Outcome::Message::Inserted : Outcome::Message::Updated;
    return out;
}

Outcome first(const QString &courseFile, QStringView label)
{
    return browse(courseFile, label, RecordBrowse::Arrow::First);
}

Outcome last(const QString &courseFile, QStringView label)
{
    return browse(courseFile, label, RecordBrowse::Arrow::Last);
}

Outcome next(const QString &courseFile, QStringView label)
{
    return browse(courseFile, label, RecordBrowse::Arrow::Next);
}

Outcome previous(const QString &courseFile, QStringView label)
{
    return browse(courseFile, label, RecordBrowse::Arrow::Previous);
}

Lesson read(const QString &courseFile, qint64 number)
{
    RecordFile file(courseFile, LessonRecord::kSize, RecordFile::Access::Read);
    if (number < 1 || number > file.count())
        throw ArchiveError(u"no such lesson"_s);
    Record record(LessonRecord::kLayout);
    file.read(number - 1, record.bytes());
    file.close();
    return Lesson::loadFrom(record);
}

std::optional<MissingField> missingMandatory(const Lesson &lesson)
{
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
