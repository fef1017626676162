#pragma once

#include "tests/support/WindowFixture.h"
#include "ui/checks/IdentifierCheckWindow.h"

#include <QLineEdit>
#include <QPushButton>

using namespace Qt::StringLiterals;

// What the VAT number window says, also when the trainee workspace opens it for a code.
inline const QString kVatLength = u"Attenzione: la partita IVA deve essere composta da 11 caratteri numerici."_s;
inline const QString kVatWrong = u"Attenzione: il numero di partita IVA digitato risulta ERRATO!\r\n\r\n"
                                 u"Non è quindi possibile fornire informazioni relative all'Ufficio IVA che lo ha "
                                 u"rilasciato."_s;

// The fiscal code and VAT number windows run the same check flow; these are the steps their tests
// share. Each window is shown with a preset text and driven through its named controls.
template<class Window>
class CheckWindowFixture : public WindowFixture<Window>
{
protected:
    using WindowFixture<Window>::window;
    using WindowFixture<Window>::prompter;

    QLineEdit *codeEdit() const { return window->template findChild<QLineEdit *>(); }

    // The caller's text, as the workspace puts it into the edit before showing the window.
    void showWith(const QString &preset)
    {
        window->presetCode(preset);
        window->show();
    }

    // preset: the caller's text; typed: keys typed after it; then the one message shown on
    // "Controlla" and whether the window stays open.
    static void addCheckColumns()
    {
        QTest::addColumn<QString>("preset");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<FakePrompter::Kind>("kind");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("staysOpen");
    }

    void runCheckRow()
    {
        QFETCH(QString, preset);
        QFETCH(QString, typed);
        QFETCH(FakePrompter::Kind, kind);
        QFETCH(QString, message);
        QFETCH(bool, staysOpen);
        showWith(preset);
        QTest::keyClicks(codeEdit(), typed);
        QTest::mouseClick(window->btnControlla, Qt::LeftButton);

        QCOMPARE(prompter.messages().size(), 1);
        QCOMPARE(prompter.messages().first().kind, kind);
        QCOMPARE(prompter.messages().first().text, message);
        QCOMPARE(window->isVisible(), staysOpen);
        if (staysOpen)
            QCOMPARE(window->focusWidget(), codeEdit());
        else
            QCOMPARE(window->result(), int(QDialog::Accepted));
    }

    static void addEnterKeys()
    {
        QTest::addColumn<Qt::Key>("key");
        QTest::newRow("return") << Qt::Key_Return;
        QTest::newRow("keypad enter") << Qt::Key_Enter;
    }

    // Enter in the edit only moves on to "Controlla"; Enter there checks.
    void enterMovesOnThenChecks(const QString &code, const QString &verdict)
    {
        QFETCH(Qt::Key, key);
        showWith(QString());
        QTest::keyClicks(codeEdit(), code);
        QTest::keyClick(codeEdit(), key);
        QVERIFY(prompter.calls.isEmpty());
        QVERIFY(window->isVisible());
        QCOMPARE(window->focusWidget(), window->btnControlla);
        QCOMPARE(codeEdit()->text(), code);

        QTest::keyClick(window->btnControlla, key);
        QCOMPARE(prompter.onlyMessage(), verdict);
    }

    void chiudiClosesSilently(const QString &code)
    {
        showWith(code);
        QTest::mouseClick(window->btnChiudi, Qt::LeftButton);
        QVERIFY(!window->isVisible());
        QCOMPARE(window->result(), int(QDialog::Rejected));
        QVERIFY(prompter.calls.isEmpty());
    }
};
