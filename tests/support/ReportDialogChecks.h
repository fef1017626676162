#pragma once

// What every preview and print window of a printed sheet must do whatever it prints (see
// ui/widgets/ReportDialog.h): its layout; a failing preview or print is reported with the window's
// own warning and the window closes; "Annulla" closes it without printing.

#include "tests/support/FakePrompter.h"
#include "tests/support/WindowFixture.h"
#include "ui/widgets/ReportDialog.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <stdexcept>

namespace ReportDialogChecks {

struct Layout {
    QString windowName;
    QString caption;
    QString action;   // btnStampa's caption
    QSize size;
    QRect box;        // the white box with the explanation
    QRect annulla;
    QRect stampa;
};

// The window as designed: a fixed modal window without a close button, its explanation picture in
// the white box, both buttons at their places with their captions as tooltips and accessible names,
// and the picture it prints (if any) never on screen.
inline void hasLayout(ReportDialog &window, const Layout &expected)
{
    QCOMPARE(window.objectName(), expected.windowName);
    QCOMPARE(window.windowTitle(), expected.caption);
    QCOMPARE(window.size(), expected.size);
    QVERIFY(window.isModal());
    QVERIFY(!(window.windowFlags() & Qt::WindowCloseButtonHint));
    QCOMPARE(control<QWidget>(window, "shpSfondo")->geometry(), expected.box);
    QVERIFY2(!control<QLabel>(window, "imgSpiegazione")->pixmap().isNull(), "the explanatory picture is missing");
    QCOMPARE(window.btnAnnulla->objectName(), QStringLiteral("btnAnnulla"));
    QCOMPARE(window.btnAnnulla->text(), QStringLiteral("Annulla"));
    QCOMPARE(window.btnAnnulla->geometry(), expected.annulla);
    QCOMPARE(window.btnStampa->objectName(), QStringLiteral("btnStampa"));
    QCOMPARE(window.btnStampa->text(), expected.action);
    QCOMPARE(window.btnStampa->geometry(), expected.stampa);
    for (const QPushButton *button : {window.btnAnnulla, window.btnStampa}) {
        QCOMPARE(button->toolTip(), button->text());
        QCOMPARE(button->accessibleName(), button->text());
    }
    window.show();
    for (const QLabel *hidden : {window.imgLogo, window.imgTemp})
        QVERIFY(!hidden || !hidden->isVisible());
}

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
