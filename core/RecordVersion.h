#pragma once

#include "core/RecordLayout.h"

#include <QByteArray>
#include <QString>

#include <span>

// What a workspace saw of a stored record when it put it on screen, so that Save can tell whether
// another workstation has saved over the record since: a digest of every field's text as loaded.
// The bytes after a field's text carry no meaning and do not count, so a record saved again with
// the same texts is the same version.
class RecordVersion
{
public:
    RecordVersion() = default; // none known: it matches no record
    explicit RecordVersion(const Record &record);
    // The texts a record's fields load as, in layout order (what FieldTexts::loadFrom gives).
    explicit RecordVersion(std::span<const QString> texts);

    bool isKnown() const { return !m_digest.isEmpty(); }
    bool operator==(const RecordVersion &other) const = default;

private:
    QByteArray m_digest;
};
