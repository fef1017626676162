#pragma once

#include <QString>

// Where a test helper was called from. As a default argument it names the caller's line (the
// compiler builtins behind std::source_location, which clang 14 with this standard library lacks).
struct CallSite {
    const char *file;
    int line;
};
#define LIEVITORA_CALL_SITE CallSite{__builtin_FILE(), __builtin_LINE()}

// A test helper that cannot do its job fails the test it serves, at the caller's line.
// failTest records the failure and goes on (the helper returns something harmless);
// abortTest records it and throws, for a helper that has nothing safe to return: the test
// executable then stops there, reporting both the failure and the unhandled exception.
void failTest(const QString &what, CallSite where);
[[noreturn]] void abortTest(const QString &what, CallSite where);
