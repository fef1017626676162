#pragma once

#include <QString>

// The folder of the running executable, ending with '/'. Every archive and sub-folder is named
// from it, never from the working directory.
namespace ProgramFolder {

QString path();
// Tests point the program at a temporary folder; an empty text restores the real one.
void overrideForTesting(const QString &folder);

} // namespace ProgramFolder
