#pragma once

#include <QString>
#include <QStringView>

// The files attached to trainees: one shared folder, program folder + "Documenti_Allegati", in
// which each attached file is kept under its own name. A record keeps only the bare file name;
// a name with any folder part in it is never followed (it can only come from a damaged or
// hand-edited record) and is treated as no file at all.
namespace Attachments {

QString folder();

// True for a bare file name: not empty, not "." or "..", without '/', '\\' or ':' (a drive).
bool isBareName(QStringView name);

// Why a picked file cannot be attached under `name` (from nameOf()), in words for the message
// ("una tabulazione"), or nothing when it can: the name must be a plain one that a backup can
// carry and a restore bring back (core/FileNames.h).
QString refusedCharacter(QStringView name);

// The file to open for a stored name (trimmed): the copy in the attachments folder. Empty for a
// name that is empty or not bare; the window then opens nothing.
QString pathFor(QStringView storedName);

// The name a picked file is stored under, exactly as the record keeps it: its name without its
// folder, trimmed, with every letter Windows-1252 cannot hold turned into its close equivalent
// ("Łódź.pdf" becomes "Lódz.pdf") and cut to the record field's 250 characters. The copy in the
// attachments folder gets this same name, so that "Apri" finds it again from the record.
QString nameOf(const QString &pickedPath);

// Picking a file, step by step, so the window can ask before replacing:
//   1. targetExists(picked): creates the folder if missing and tells whether a file of that
//      name is already there (ask the overwrite question only then; on No, stop);
//   2. copyReplacing(picked): copies the file in, replacing one of the same name.
// Failures are silent on screen (logged): both return false and the slot keeps the new name.
bool targetExists(const QString &pickedPath);
bool copyReplacing(const QString &pickedPath);

QString overwriteQuestion(); // confirmation box, Yes and No

} // namespace Attachments
