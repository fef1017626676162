#pragma once

#include "core/ArchiveOutcome.h"
#include "courses/LessonRecord.h"

#include <QString>
#include <QStringView>

#include <optional>

// The actions of the lesson workspace on the open course file: save and the four arrows. Each one
// opens the file (a shared lock to read, an exclusive one to write), does its one read or write
// and closes it; nothing stays open between actions. A course file that has gone is made again,
// empty, by the next action. The workspace passes the course file and the text of its position
// label and applies the outcome as core/ArchiveOutcome.h tells (a lesson has no picture); the
// check box changes only for a flag that reads "Sì" or "No".
namespace LessonArchive {

using Outcome = ArchiveOutcome<Lesson>;

// Stores the ten texts as typed over record k when the label holds k, or appends them when the
// label is empty; the label becomes the record's number. An update writes only while record k is
// still `loaded` (see changedElsewhere); without it, the default, every update finds the record
// changed. Check missingMandatory first.
Outcome save(const QString &courseFile, QStringView label, const Lesson &lesson, const RecordVersion &loaded = {});

// First, last, next or previous lesson from the one the label shows (see RecordBrowse).
Outcome go(RecordBrowse::Arrow arrow, const QString &courseFile, QStringView label);

// The record with number k, for the windows that put a picked lesson on the workspace.
// Throws ArchiveError.
Lesson read(const QString &courseFile, qint64 number);

// The first of Tipo, Data, OraInizio, OraFine, Istruttore whose text is empty after trimming,
// with its warning; the workspace focuses that field's edit.
std::optional<MissingField> missingMandatory(const Lesson &lesson);

QString emptyArchiveMessage(); // "L'archivio non contiene nessuna scheda."
QString duplicateNeedsStoredRecordMessage();
QString duplicateReadyMessage();

} // namespace LessonArchive
