#pragma once

#include "core/ArchiveOutcome.h"
#include "students/StudentRecord.h"

#include <QImage>
#include <QString>
#include <QStringView>

#include <optional>

// The actions of the trainee workspace on "Archivio_Studenti.pro": save and the four arrows.
// Each one opens the archive (a shared lock to read, an exclusive one to write), does its one read
// or write and closes it; nothing stays open between actions. The workspace passes the text of its
// position label and applies the outcome as core/ArchiveOutcome.h tells: the shown texts go into
// the 26 edits and the six attachment labels, the picture into the photo box.
namespace StudentArchive {

// The picture is the record's photo, read once the file is closed; absent when a failure came
// before the photo step.
using Outcome = ArchiveOutcome<StudentValues>;

// Saves the 32 texts (each stored trimmed) as record k when the label holds k, or appends them
// when the label is empty; then writes `photo` (the photo box's picture) as that record's photo
// file, silently ignoring a photo failure. The label becomes the record's number. The screen is
// not reloaded. An update writes only while record k is still `loaded` (see changedElsewhere,
// which carries the other version's photo); without it, the default, every update finds the
// record changed. Check the mandatory fields first (missingMandatory), as the workspace does.
Outcome save(QStringView label, const StudentValues &values, const QImage &photo, const RecordVersion &loaded = {});

// First, last, next or previous trainee from the one the label shows (see RecordBrowse).
Outcome go(RecordBrowse::Arrow arrow, QStringView label);

// The first mandatory field (Studente, Sesso, Corso, Classe, Inizio, Fine, in this order) whose
// text is empty after trimming, with its warning; the workspace focuses that field's edit.
std::optional<MissingField> missingMandatory(const StudentValues &values);

QString emptyArchiveMessage(); // "L'archivio non contiene nessuna scheda."
// Duplicate (a window-only action): the warning on a new record and the information after it.
QString duplicateNeedsStoredRecordMessage();
QString duplicateReadyMessage();

} // namespace StudentArchive
