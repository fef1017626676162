#pragma once

#include "core/RecordSave.h"
#include "courses/LessonRecord.h"

#include <QString>
#include <QStringView>

#include <optional>

// The actions of the lesson workspace on the open course file: save, first, previous, next, last.
// Each one opens the file (a shared lock to read, an exclusive one to write), does its one read or
// write and closes it; nothing stays open between actions. A course file that has gone is made
// again, empty, by the next action.
//
// The workspace passes the course file and the text of its position label, and applies the
// outcome in this order:
//   1. put `shown` (if any) into the controls, the check box only when the flag is "Sì" or "No";
//   2. write `label` into the position label;
//   3. if `failed`, show the archive access message (an error box for browsing, a plain box with
//      OK for a save); otherwise show `message`, if any, in an information box.
namespace LessonArchive {

struct ShownLesson {
    qint64 number = 0;
    Lesson lesson;
};

struct Outcome {
    using Message = ActionMessage;

    QString label; // the position label afterwards (the input when untouched)
    std::optional<ShownLesson> shown;
    Message message = Message::None;
    bool failed = false;

    QString messageText() const; // empty for Message::None
};

// Stores the ten texts as typed over record k when the label holds k, or appends them when the
// label is empty; the label becomes the record's number. Check missingMandatory first.
Outcome save(const QString &courseFile, QStringView label, const Lesson &lesson);

Outcome first(const QString &courseFile, QStringView label);
Outcome last(const QString &courseFile, QStringView label);
// From a new lesson (empty label) record 1 is shown; on the last record nothing happens; on an
// empty file the label is emptied.
Outcome next(const QString &courseFile, QStringView label);
// From a new lesson record 1 is shown; on "1" nothing happens; on an empty file the label stays.
Outcome previous(const QString &courseFile, QStringView label);

// The record with number k, for the windows that put a picked lesson on the workspace.
// Throws ArchiveError.
Lesson read(const QString &courseFile, qint64 number);

// The first of Tipo, Data, OraInizio, OraFine, Istruttore whose text is empty after trimming,
// with its warning; the workspace focuses "txt" + field.
std::optional<MissingField> missingMandatory(const Lesson &lesson);

QString emptyArchiveMessage(); // "L'archivio non contiene nessuna scheda."
QString duplicateNeedsStoredRecordMessage();
QString duplicateReadyMessage();

} // namespace LessonArchive
