#pragma once

#include <QString>

#include <stdexcept>

// The access password, scrambled in key "Valore" of section "Accesso" of unins000.dll.
namespace PasswordFile {

QString fileName(); // "unins000.dll"
QString path();     // in the program folder

class Error : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// The stored password, decoded and trimmed; empty when the file, section or key is missing.
// Throws Error when the file is there but cannot be read, or its value cannot be decoded.
QString readStored();
// Stores `password` as typed: trimmed and upper-cased, then scrambled. Throws Error on failure,
// leaving the file as it was; a password with a character code above 255 is refused that way.
void store(const QString &password);
// A typed password is compared with the stored one in the form Text::normalized gives.

} // namespace PasswordFile
