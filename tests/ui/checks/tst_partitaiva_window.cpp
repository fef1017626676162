/*
 * Tests the VAT number window through the same CheckWindowFixture steps as the fiscal code window:
 * its layout, the verdict on Controlla, a key filter that lets in only digits, a paste filter that
 * keeps only digits, the eleven-character limit and how a longer preset lifts it, and what Enter
 * and Chiudi do. init builds a fresh window for each slot. validFrom builds the expected valid
 * message around an office name, and every message is read back from prompter.
 */
#include "tests/support/IdentifierVariants.h"
#include "tests/ui/checks/CheckWindowFixture.h"
#include "ui/checks/PartitaIva.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTestEventList>

using namespace Qt::StringLiterals;
using Kind = FakePrompter::Kind;

namespace {
// With an empty office, as in the 000 and 110 rows, nothing stands between "Comune di" and the
// final period.
QString validFrom(const QString &office)
{
    return u"Il numero di partita IVA digitato risulta VALIDO.\r\n\r\n"
           u"E' stato rilasciato dall'Ufficio IVA del Comune di "_s + office + u'.';
}
} // namespace

class TestPartitaIvaWindow : public QObject, private CheckWindowFixture<PartitaIva>
{
    Q_OBJECT

private:
    QLineEdit *edit() { return control<QLineEdit>(*window, "txtPartitaIva"); }

private slots:
    void init()
    {
        start();
        build();
    }

    void cleanup() { finish(); }

    void framedAndLaidOut()
    {
        QCOMPARE(window->objectName(), u"frmPartitaIva"_s);
        QCOMPARE(window->windowTitle(), u" Controllo partita IVA"_s);
        QCOMPARE(window->size(), QSize(480, 254));
        QCOMPARE(control<QWidget>(*window, "panControllo")->geometry(), QRect(13, 16, 453, 222));
        QVERIFY(edit());
        QCOMPARE(edit(), window->txtPartitaIva);
        QCOMPARE(edit()->geometry(), QRect(26, 128, 233, 28));
        QVERIFY(!control<QLabel>(*window, "icoLogo")->pixmap().isNull());
        QCOMPARE(edit()->maxLength(), 11);
        QCOMPARE(window->lblTitolo->text(), u"Immettere il numero di partita IVA e premere il pulsante di controllo."_s);
        QCOMPARE(window->btnControlla->objectName(), u"btnControlla"_s);
        QCOMPARE(window->btnChiudi->objectName(), u"btnChiudi"_s);
    }

    void showingFocusesTheEdit()
    {
        showWith(QString());
        QCOMPARE(window->focusWidget(), edit());
    }

    // Check digits worked out by hand.
    void check_data()
    {
        // The row names give digits 8 to 10 of each number, as in 1234567 001 7, and the valid
        // message names the office for them. The 000 and 110 rows name no office.
        addCheckColumns();
        QTest::newRow("all zeros, office 000") << QString() << u"00000000000"_s << Kind::Information << validFrom({}) << false;
        QTest::newRow("001") << QString() << u"12345670017"_s << Kind::Information << validFrom(u"Torino"_s) << false;
        QTest::newRow("096") << QString() << u"04217850967"_s << Kind::Information << validFrom(u"Monza (Milano 2)"_s) << false;
        QTest::newRow("100") << QString() << u"76543211007"_s << Kind::Information << validFrom(u"Roma 2"_s) << false;
        QTest::newRow("120") << QString() << u"00001231208"_s << Kind::Information << validFrom(u"Bologna 2"_s) << false;
        QTest::newRow("121") << QString() << u"98765431212"_s << Kind::Information << validFrom(u"Napoli 2"_s) << false;
        QTest::newRow("110 has no row") << QString() << u"55500111103"_s << Kind::Information << validFrom({}) << false;
        QTest::newRow("given by the caller") << u"31415920409"_s << QString() << Kind::Information << validFrom(u"Forlì"_s) << false;
        // Changing only the last digit, or swapping two digits, earns ERRATO. So does any
        // eleven-character text that contains a non-digit; it gets ERRATO, not a length warning.
        QTest::newRow("wrong check digit") << QString() << u"12345670018"_s << Kind::Warning << kVatWrong << false;
        QTest::newRow("two digits swapped") << QString() << u"21345670017"_s << Kind::Warning << kVatWrong << false;
        QTest::newRow("eleven, not all digits") << u"1234567001A"_s << QString() << Kind::Warning << kVatWrong << false;
        QTest::newRow("eleven, a lower-case letter") << u"1234567001a"_s << QString() << Kind::Warning << kVatWrong << false;
        QTest::newRow("ten digits") << QString() << u"1234567001"_s << Kind::Warning << kVatLength << true;
        QTest::newRow("empty") << QString() << QString() << Kind::Warning << kVatLength << true;
        // A 16-digit preset is shown whole, gets the length warning, and the window stays open.
        QTest::newRow("sixteen digits given") << u"1234567001712345"_s << QString() << Kind::Warning << kVatLength << true;
    }

    void check() { runCheckRow(); }

    void everySingleDigitChangeIsWrong()
    {
        // Each variant gets a freshly built window. Clearing the prompter after showing leaves
        // only this press's message to compare.
        for (const QString &changed : singleDigitChanges(u"12345670017"_s)) {
            build();
            showWith(changed);
            prompter.clear();
            QTest::mouseClick(window->btnControlla, Qt::LeftButton);
            // The variant is printed when the check fails, so the failing change can be
            // identified.
            QVERIFY2(prompter.onlyMessage() == kVatWrong, qPrintable(changed));
        }
    }

    // A long text given by the caller is shown whole; once the user has brought it down to eleven
    // digits, the usual limit is back.
    void longTextGivenKeepsItsLengthUntilCorrected()
    {
        // Pressing Backspace five times at the end of 1234567001712345 leaves 12345670017, eleven
        // digits. The 99 typed next is refused because the limit of 11 applies again.
        showWith(u"1234567001712345"_s);
        QCOMPARE(edit()->text(), u"1234567001712345"_s);
        edit()->end(false);
        for (int i = 0; i < 5; ++i)
            QTest::keyClick(edit(), Qt::Key_Backspace);
        QTest::keyClicks(edit(), u"99"_s);
        QCOMPARE(edit()->text(), u"12345670017"_s);
        QCOMPARE(edit()->maxLength(), 11);
    }

    void keyFilter_data()
    {
        QTest::addColumn<QString>("preset");
        QTest::addColumn<QTestEventList>("keys");
        QTest::addColumn<QString>("text");

        QTestEventList letters;
        // "12a3-4 5.6,7+" keeps 1234567: letters, signs, punctuation and blanks never reach the
        // edit.
        letters.addKeyClicks(u"12a3-4 5.6,7+"_s);
        QTest::newRow("only digits get in") << QString() << letters << u"1234567"_s;

        QTestEventList arrows;
        arrows.addKeyClicks(u"123"_s);
        arrows.addKeyClick(Qt::Key_Left);
        arrows.addKeyClick(Qt::Key_Left);
        arrows.addKeyClick(u'9');
        arrows.addKeyClick(Qt::Key_Right);
        arrows.addKeyClick(u'8');
        // After 123, two Left presses put the caret at 1, 9 gives 1923, Right moves past the 2,
        // and 8 gives 19283.
        QTest::newRow("left and right") << QString() << arrows << u"19283"_s;

        QTestEventList erase;
        erase.addKeyClick(Qt::Key_Backspace);
        erase.addKeyClick(Qt::Key_Left);
        erase.addKeyClick(Qt::Key_Left);
        erase.addKeyClick(Qt::Key_Delete);
        // From the end of 12345, Backspace gives 1234, two Left presses put the caret at 2, and
        // Delete removes the 3, leaving 124.
        QTest::newRow("backspace and delete") << u"12345"_s << erase << u"124"_s;

        QTestEventList keypad;
        keypad.addKeyClick(Qt::Key_5, Qt::KeypadModifier);
        QTest::newRow("keypad digit") << QString() << keypad << u"5"_s;

        QTestEventList other;
        other.addKeyClick(Qt::Key_Home);
        other.addKeyClick(Qt::Key_Space);
        other.addKeyClick(Qt::Key_V, Qt::ControlModifier);
        other.addKeyClick(Qt::Key_1, Qt::ControlModifier);
        other.addKeyClick(u'7');
        // Had Home moved the caret, the 7 would come first. The result 127 shows that Home, Space,
        // Ctrl+V and Ctrl+1 were all swallowed.
        QTest::newRow("other keys are swallowed") << u"12"_s << other << u"127"_s;

        QTestEventList many;
        many.addKeyClicks(u"1234567890123"_s);
        // Thirteen digits are typed; the limit of 11 keeps the first eleven.
        QTest::newRow("at most 11") << QString() << many << u"12345678901"_s;
    }

    void keyFilter()
    {
        QFETCH(QString, preset);
        QFETCH(QTestEventList, keys);
        QFETCH(QString, text);
        QApplication::clipboard()->setText(u"ab"_s);
        showWith(preset);
        edit()->end(false); // showing selects the whole text
        keys.simulate(edit());
        QCOMPARE(edit()->text(), text);
        // No key, whether accepted or swallowed, shows a message.
        QVERIFY(prompter.calls.isEmpty());
    }

    // Paste and drop bypass the keys: what they bring keeps its digits only.
    void pastedTextKeepsItsDigits_data()
    {
        QTest::addColumn<QString>("preset");
        QTest::addColumn<int>("caret");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("caretAfter");
        QTest::newRow("at the end") << u"12"_s << 2 << u"3a4 5"_s << u"12345"_s << 5;
        // At caret 2 in 1290, pasting "IT-345" inserts only 345, giving 1234590 with the caret
        // after the inserted digits, at 5.
        QTest::newRow("inside") << u"1290"_s << 2 << u"IT-345"_s << u"1234590"_s << 5;
        // Pasting nothing but letters inserts nothing, and the caret stays at 1.
        QTest::newRow("nothing but letters") << u"12"_s << 1 << u"abcè"_s << u"12"_s << 1;
    }

    void pastedTextKeepsItsDigits()
    {
        QFETCH(QString, preset);
        QFETCH(int, caret);
        QFETCH(QString, pasted);
        QFETCH(QString, text);
        QFETCH(int, caretAfter);
        showWith(preset);
        edit()->setCursorPosition(caret);
        QApplication::clipboard()->setText(pasted);
        edit()->paste();
        QCOMPARE(edit()->text(), text);
        QCOMPARE(edit()->cursorPosition(), caretAfter);
    }

    void enterMovesOnWithoutChecking_data() { addEnterKeys(); }

    void enterMovesOnWithoutChecking()
    {
        // This is the Torino number from check_data, so pressing Enter on Controlla must show its
        // valid message.
        enterMovesOnThenChecks(u"12345670017"_s, validFrom(u"Torino"_s));
    }

    void chiudiClosesWithoutAMessage() { chiudiClosesSilently(u"12345670017"_s); }
};

QTEST_MAIN(TestPartitaIvaWindow)
#include "tst_partitaiva_window.moc"
