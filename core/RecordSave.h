#pragma once

#include "core/RecordLayout.h"
#include "core/RecordVersion.h"

#include <QString>
#include <QStringList>
#include <QStringView>

#include <functional>
#include <optional>
#include <span>

// Saving the record on screen into its record file: an update of record k when the position
// label holds k, an insertion (append) when the label is empty. The file is opened with an
// exclusive lock for the one write and closed again.
//
// An update first reads record k under that lock and writes only when it is still `loaded`, the
// version the screen was filled from: otherwise another workstation has saved over it since, and
// nothing is written. The user then chooses, and to overwrite saves again with the version found.
// An insertion is never checked.
struct SaveResult {
    // The position label afterwards: the record's number once it is written, otherwise the label
    // as it was. Set even when `failed`, since a number already written stays shown.
    QString label;
    bool inserted = false;
    // A file step failed (or the label held no record number): show the archive access message.
    bool failed = false;
    // Record k as another workstation saved it since it was loaded; nothing was written.
    std::optional<Record> changedElsewhere;
    // The record as written (its texts trimmed and cut to their fields): what the screen now
    // stands for, and what the next save of it expects.
    RecordVersion written;

    // The information message of a successful save.
    QString successMessage() const;
};

SaveResult saveRecord(const QString &path, const Record &record, QStringView label, const RecordVersion &loaded);

namespace SaveMessages {
QString inserted(); // "La scheda corrente è stata inserita in archivio."
QString updated();  // "Le modifiche apportate alla scheda corrente sono state salvate in archivio."
QString emptyArchive(); // "L'archivio non contiene nessuna scheda."
// The question when the record was saved by another workstation since it was loaded, and its
// three answers, in the order of ChangedElsewhereAnswer.
QString changedElsewhere();
} // namespace SaveMessages

enum class ChangedElsewhereAnswer { Overwrite, ShowOther, Cancel };
// The buttons of the question, in the order of ChangedElsewhereAnswer.
QStringList changedElsewhereButtons();

// A field that must not be empty (after trimming) for a save, with its warning.
struct MandatoryField {
    const char *field;
    const char16_t *message;
};

struct MissingField {
    QString field;   // the field's name; the window focuses the field's control
    QString message; // shown in a warning box
};

// The first rule, in table order, whose field text is empty after trimming.
std::optional<MissingField> firstMissing(std::span<const MandatoryField> rules,
                                         const std::function<QString(QLatin1StringView)> &textOf);
