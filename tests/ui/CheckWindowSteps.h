#pragma once

#include "FakePrompter.h"
#include "IdentifierCheckWindow.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

// The fiscal code and VAT number windows run the same check flow; these are the steps their tests
// share. Each window is shown with a preset text and driven through its named controls.
namespace CheckWindowSteps {

inline QLineEdit *codeEdit(IdentifierCheckWindow &window) { return window.findChild<QLineEdit *>(); }

inline void show(IdentifierCheckWindow &window, const QString &preset)
{
    window.presetCode(preset);
    window.show();
}

// preset: the caller's text; typed: keys typed after it; then the one message shown on "Controlla"
// and whether the window stays open.
inline void addCheckColumns()
{
    QTest::addColumn<QString>("preset");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<FakePrompter::Kind>("kind");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("staysOpen");
}

inline void runCheckRow(IdentifierCheckWindow &window, FakePrompter &prompter)
{
    QFETCH(QString, preset);
    QFETCH(QString, typed);
    QFETCH(FakePrompter::Kind, kind);
    QFETCH(QString, message);
    QFETCH(bool, staysOpen);
    show(window, preset);
    QTest::keyClicks(codeEdit(window), typed);
    QTest::mouseClick(window.btnControlla, Qt::LeftButton);

    QCOMPARE(prompter.messages().size(), 1);
    QCOMPARE(prompter.messages().first().kind, kind);
    QCOMPARE(prompter.messages().first().text, message);
    QCOMPARE(window.isVisible(), staysOpen);
    if (staysOpen)
        QCOMPARE(window.focusWidget(), codeEdit(window));
    else
        QCOMPARE(window.result(), int(QDialog::Accepted));
}

inline void addEnterKeys()
{
    QTest::addColumn<Qt::Key>("key");
    QTest::newRow("return") << Qt::Key_Return;
    QTest::newRow("keypad enter") << Qt::Key_Enter;
}

// Enter in the edit only moves on to "Controlla"; Enter there checks.
inline void enterMovesOnWithoutChecking(IdentifierCheckWindow &window, FakePrompter &prompter, const QString &code,
                                        const QString &verdict)
{
    QFETCH(Qt::Key, key);
    show(window, QString());
    QTest::keyClicks(codeEdit(window), code);
    QTest::keyClick(codeEdit(window), key);
    QVERIFY(prompter.calls.isEmpty());
    QVERIFY(window.isVisible());
    QCOMPARE(window.focusWidget(), window.btnControlla);
    QCOMPARE(codeEdit(window)->text(), code);

    QTest::keyClick(window.btnControlla, key);
    QCOMPARE(prompter.onlyMessage(), verdict);
}

inline void chiudiClosesWithoutAMessage(IdentifierCheckWindow &window, FakePrompter &prompter, const QString &code)
{
    show(window, code);
    QTest::mouseClick(window.btnChiudi, Qt::LeftButton);
    QVERIFY(!window.isVisible());
    QCOMPARE(window.result(), int(QDialog::Rejected));
    QVERIFY(prompter.calls.isEmpty());
}

} // namespace CheckWindowSteps
