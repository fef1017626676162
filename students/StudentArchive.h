#pragma once

#include "core/RecordSave.h"
#include "students/StudentRecord.h"

#include <QImage>
#include <QString>
#include <QStringView>

#include <optional>

// The actions of the trainee workspace on "Archivio_Studenti.pro": save, first, previous, next,
// last. Each one opens the archive (a shared lock to read, an exclusive one to write), does its
// one read or write and closes it; nothing stays open between actions.
//
// The workspace passes the text of its position label and applies the outcome in this order:
//   1. put `shown` (if any) into the controls: the 26 edits and the six attachment labels;
//   2. write `label` into the position label (it may differ from the input even when nothing
//      is shown, for example "0" or empty);
//   3. if `shown->photo` holds a value, put it into the photo box, or the placeholder when the
//      image is null;
//   4. if `failed`, show the archive access message (Messages::archiveAccess()) in an error box;
//      otherwise show `message`, if any, in an information box.
// A failure never undoes what came before it, so a failed outcome may still carry a shown record
// or a changed label: the window shows them and then the message.
namespace StudentArchive {

struct ShownRecord {
    qint64 number = 0;     // also the new text of the position label
    StudentValues values;  // fields 1-26 into the edits, 27-32 into the attachment labels
    // The record's photo. Absent when a failure came before the photo step: the photo box keeps
    // what it shows. A null image: the photo is missing or unreadable, show the placeholder.
    std::optional<QImage> photo;
};

struct Outcome {
    using Message = ActionMessage;

    QString label; // the position label's text afterwards (the input when untouched)
    std::optional<ShownRecord> shown;
    Message message = Message::None;
    bool failed = false;

    QString messageText() const; // empty for Message::None
};

// Saves the 32 texts (each stored trimmed) as record k when the label holds k, or appends them
// when the label is empty; then writes `photo` (the photo box's picture) as that record's photo
// file, silently ignoring a photo failure. The label becomes the record's number. The screen is
// not reloaded. Check the mandatory fields first (missingMandatory), as the workspace does.
Outcome save(QStringView label, const StudentValues &values, const QImage &photo);

Outcome first(QStringView label);
Outcome last(QStringView label);
// From a new record (empty label) the label reads "0" for the moment and record 1 is shown.
// Next on the last record does nothing; on an empty archive the label is emptied.
Outcome next(QStringView label);
// From a new record record 1 is shown; on "1" nothing happens; on an empty archive the label is
// left as it is.
Outcome previous(QStringView label);

// The first mandatory field (Studente, Sesso, Corso, Classe, Inizio, Fine, in this order) whose
// text is empty after trimming, with its warning; the workspace focuses "txt" + field.
std::optional<MissingField> missingMandatory(const StudentValues &values);

QString emptyArchiveMessage(); // "L'archivio non contiene nessuna scheda."
// Duplicate (a window-only action): the warning on a new record and the information after it.
QString duplicateNeedsStoredRecordMessage();
QString duplicateReadyMessage();

} // namespace StudentArchive
