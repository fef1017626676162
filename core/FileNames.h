#pragma once

#include <QString>
#include <QStringView>

// The names the program keeps files under inside its program folder (attached files, everything a
// backup carries): plain names that every file system the school may use, and a backup restored
// anywhere, can hold.
namespace FileNames {

// What keeps a name from being a plain one.
enum class Flaw {
    None,
    Empty,            // empty, "." or ".."
    Separator,        // '/' or '\\': a folder part
    Colon,            // ':' (a drive, or a stream on some file systems)
    ControlCharacter, // a character below 32 (a tab, a line break...) or DEL
};

Flaw flawOf(QStringView name);
inline bool isPlain(QStringView name) { return flawOf(name) == Flaw::None; }

// The name as the user can read it in a message: each control character is shown by its visible
// symbol (a tab as "␉").
QString shown(QStringView name);

// "una tabulazione", "il carattere \":\"": what a message says the name holds. Empty for None.
QString flawWords(QStringView name);

} // namespace FileNames
