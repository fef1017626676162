#pragma once

#include "core/RecordLayout.h"

#include <QString>
#include <QStringView>

#include <functional>
#include <optional>
#include <span>

// Saving the record on screen into its record file: an update of record k when the position
// label holds k, an insertion (append) when the label is empty. The file is opened with an
// exclusive lock for the one write and closed again.
struct SaveResult {
    // The position label afterwards: the record's number once it is written, otherwise the label
    // as it was. Set even when `failed`, since a number already written stays shown.
    QString label;
    bool inserted = false;
    // A file step failed (or the label held no record number): show the archive access message.
    bool failed = false;

    // The information message of a successful save.
    QString successMessage() const;
};

SaveResult saveRecord(const QString &path, const Record &record, QStringView label);

namespace SaveMessages {
QString inserted(); // "La scheda corrente è stata inserita in archivio."
QString updated();  // "Le modifiche apportate alla scheda corrente sono state salvate in archivio."
QString emptyArchive(); // "L'archivio non contiene nessuna scheda."
} // namespace SaveMessages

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
