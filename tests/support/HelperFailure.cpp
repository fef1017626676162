/*
 * Reports a helper's failure to QTest at the caller's file and line. abortTest also throws,
 * stopping the test.
 */
#include "tests/support/HelperFailure.h"

#include <QTest>

namespace {
struct HelperFailure {};
}

void failTest(const QString &what, CallSite where)
{
    QTest::qFail(qPrintable(what), where.file, where.line);
}

void abortTest(const QString &what, CallSite where)
{
    failTest(what, where);
    throw HelperFailure{};
}
