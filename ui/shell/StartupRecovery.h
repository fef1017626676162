#pragma once

#include <QString>

struct Context;

// The first step of every start, before the password window: a restore the last session left
// unfinished (the program or the computer stopped in the middle) is completed or undone, and the
// user is told which in a message.
namespace StartupRecovery {

void run(Context &context, const QString &programFolder);

} // namespace StartupRecovery
