#pragma once

#include <QString>

#include <source_location>

// A test helper that cannot do its job fails the test it serves, at the caller's line.
// failTest records the failure and goes on (the helper returns something harmless);
// abortTest records it and throws, for a helper that has nothing safe to return: the test
// executable then stops there, reporting both the failure and the unhandled exception.
void failTest(const QString &what, std::source_location where = std::source_location::current());
[[noreturn]] void abortTest(const QString &what, std::source_location where = std::source_location::current());
