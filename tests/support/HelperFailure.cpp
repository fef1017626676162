#include "tests/support/HelperFailure.h"

#include <QTest>

namespace {
struct HelperFailure {};
}

void failTest(const QString &what, std::source_location where)
{
    QTest::qFail(qPrintable(what), where.file_name(), int(where.line()));
}

void abortTest(const QString &what, std::source_location where)
{
    failTest(what, where);
    throw HelperFailure{};
}
