#pragma once

#include <QString>

#include <cstdio>
#include <cstdlib>

// A property every input must keep. A broken one aborts, which libFuzzer reports as a crash and
// saves the input that broke it.
#define FUZZ_CHECK(condition) \
    ((condition) ? void(0) : fuzzCheckFailed(#condition, __FILE__, __LINE__, QString()))
#define FUZZ_CHECK2(condition, detail) \
    ((condition) ? void(0) : fuzzCheckFailed(#condition, __FILE__, __LINE__, (detail)))

[[noreturn]] inline void fuzzCheckFailed(const char *condition, const char *file, int line,
                                         const QString &detail)
{
    std::fprintf(stderr, "%s:%d: property broken: %s\n", file, line, condition);
    if (!detail.isEmpty())
        std::fprintf(stderr, "  %s\n", qUtf8Printable(detail));
    std::abort();
}
