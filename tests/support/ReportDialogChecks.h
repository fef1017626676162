#pragma once

// What every preview and print window of a printed sheet must do whatever it prints (see
// ui/widgets/ReportDialog.h): a failing preview or print is reported with the window's own warning
// and the window closes; "Annulla" closes it without printing.

#include "tests/support/FakePrompter.h"
#include "ui/widgets/ReportDialog.h"

#include <QPushButton>
#include <QTest>

#include <stdexcept>

namespace ReportDialogChecks {

inline void failureIsReportedAndTheWindowCloses(ReportDialog &window, FakePrompter &prompter,
                                                FakePrompter::Kind callKind, const QString &failure)
{
    prompter.onDocument = [](const Report::Document &) { throw std::runtime_error("printer gone"); };
    window.show();
    QTest::mouseClick(window.btnStampa, Qt::LeftButton);
    QCOMPARE(prompter.calls.size(), 2);
    QCOMPARE(prompter.calls[0].kind, callKind);
    QCOMPARE(prompter.calls[1].kind, FakePrompter::Kind::Warning);
    QCOMPARE(prompter.calls[1].text, failure);
    QVERIFY(!window.isVisible());
}

inline void annullaClosesWithoutPrinting(ReportDialog &window, FakePrompter &prompter)
{
    window.show();
    QTest::mouseClick(window.btnAnnulla, Qt::LeftButton);
    QVERIFY(prompter.calls.isEmpty());
    QVERIFY(!window.isVisible());
    QCOMPARE(window.result(), int(QDialog::Rejected));
}

} // namespace ReportDialogChecks
