#pragma once

#include <QString>

// One key of one section of an INI file, read or written on its own; the rest of the file is kept
// as it is. Section and key names compare without regard to ASCII letter case.
namespace ProfileString {

// The value, or an empty text when the file, the section or the key is missing. `ok`, when given,
// turns false when the file is there but cannot be read.
QString read(const QString &path, const QString &section, const QString &key, bool *ok = nullptr);
// Replaces the file atomically: a failure leaves its previous content. Returns false on failure.
bool write(const QString &path, const QString &section, const QString &key, const QString &value);

} // namespace ProfileString
