/*
 * Tests the fiscal code check window: its fixed layout, the verdict each code earns on Controlla,
 * the filter that trims and upper-cases text as it is typed or pasted, and what Enter and Chiudi
 * do. init builds a fresh window for each slot. The data-driven slots run through the shared
 * CheckWindowFixture steps, and every message is read back from prompter rather than shown. The
 * last two slots open the check through openIdentifierCheck from a workspace widget, which picks
 * the fiscal code or VAT number window from the field's text and runs it modally through a queued
 * handler.
 */
#include "tests/ui/checks/CheckWindowFixture.h"
#include "ui/checks/CodFisc.h"
#include "ui/checks/IdentifierChecks.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

using namespace Qt::StringLiterals;
using Kind = FakePrompter::Kind;

namespace {
// Given as a warning for any code that is not 16 characters long; the window then stays open.
const QString kLength = u"Attenzione: il codice fiscale deve essere composto da 16 caratteri alfanumerici."_s;
// Given as information; a valid code closes the window with Accepted.
const QString kValid = u"Il codice fiscale digitato è VALIDO."_s;
// Given as a warning for 16 characters that fail the check; the window closes all the same.
const QString kWrong = u"Attenzione: il codice fiscale digitato è ERRATO."_s;
} // namespace

class TestCodFiscWindow : public QObject, private CheckWindowFixture<CodFisc>
{
    Q_OBJECT

private:
    QLineEdit *edit() { return control<QLineEdit>(*window, "txtCodFisc"); }

private slots:
    // Calling build() after start() gives each slot its own newly built window.
    void init()
    {
        start();
        build();
    }

    void cleanup() { finish(); }

    void framedAndLaidOut()
    {
        QCOMPARE(window->objectName(), u"frmCodFisc"_s);
        QCOMPARE(window->windowTitle(), u" Controllo codice fiscale"_s);
        QCOMPARE(window->size(), QSize(478, 254));
        // The title bar has no close button and no minimize or maximize buttons.
        QVERIFY(!(window->windowFlags() & (Qt::WindowCloseButtonHint | Qt::WindowMinMaxButtonsHint)));

        auto *panel = control<QWidget>(*window, "panControllo");
        QVERIFY(panel);
        QCOMPARE(panel->geometry(), QRect(12, 16, 453, 222));
        // These positions are relative to panControllo, the parent that control() searches by
        // name.
        const struct { const char *name; QRect place; } places[] = {
            {"icoLogo", {16, 16, 421, 73}},
            {"bkgStriscia", {16, 118, 421, 50}},
            {"txtCodFisc", {26, 128, 233, 28}},
            {"btnControlla", {268, 128, 160, 28}},
            {"btnChiudi", {170, 184, 116, 28}},
        };
        for (const auto &p : places) {
            QWidget *w = control<QWidget>(*panel, p.name);
            QVERIFY2(w, p.name);
            QCOMPARE(w->geometry(), p.place);
        }
        QCOMPARE(window->lblTitolo->pos(), QPoint(16, 98));
        QVERIFY(!control<QLabel>(*window, "icoLogo")->pixmap().isNull());
        QCOMPARE(window->lblTitolo->text(), u"Immettere il codice fiscale e premere il pulsante di controllo."_s);
        QCOMPARE(window->btnControlla->text(), u"Controlla"_s);
        QCOMPARE(window->btnChiudi->text(), u"Chiudi"_s);
        // Typing stops at 16 characters, as the "at most 16" row of typingFilter shows.
        QCOMPARE(edit()->maxLength(), 16);
        QCOMPARE(edit()->font().family(), u"Courier New"_s);
        QVERIFY(edit()->font().bold());
        QCOMPARE(edit()->font().pixelSize(), 20);
    }

    void showingFocusesTheEdit()
    {
        showWith(QString());
        QCOMPARE(window->focusWidget(), edit());
    }

    void check_data()
    {
        addCheckColumns();
        // Each row gives the caller's preset, the typed keys, then the verdict: information and
        // close for a valid code, a warning and close for 16 wrong characters, a warning and stay
        // open for a wrong length.
        QTest::newRow("valid") << QString() << u"RSSMRA85T10A562S"_s << Kind::Information << kValid << false;
        QTest::newRow("valid typed in lower case") << QString() << u"rssmra85t10a562s"_s << Kind::Information << kValid << false;
        // A lower-case preset is also judged valid, so the check does not rely on the typing
        // filter having upper-cased it.
        QTest::newRow("valid given in lower case") << u"rssmra85t10a562s"_s << QString() << Kind::Information << kValid << false;
        // Letters in the places where the first valid row has digits still pass as valid.
        QTest::newRow("omocodia") << QString() << u"RSSMRAURTMLARSNL"_s << Kind::Information << kValid << false;
        // Blanks typed before any text are dropped at once, so the code still reaches 16
        // characters.
        QTest::newRow("blanks typed around") << QString() << u"  RSSMRA85T10A562S"_s << Kind::Information << kValid << false;
        QTest::newRow("wrong check letter") << QString() << u"RSSMRA85T10A562T"_s << Kind::Warning << kWrong << false;
        QTest::newRow("asterisk") << QString() << u"RSSMRA85T*0A562S"_s << Kind::Warning << kWrong << false;
        QTest::newRow("a grave") << u"RSSMRà85T10A562S"_s << QString() << Kind::Warning << kWrong << false;
        // Given as a preset, the inner blank is kept, making 16 characters in all, so the verdict
        // is ERRATO rather than a length warning.
        QTest::newRow("blank inside") << u"RSSMRA 5T10A562S"_s << QString() << Kind::Warning << kWrong << false;
        QTest::newRow("15 characters") << QString() << u"RSSMRA85T10A562"_s << Kind::Warning << kLength << true;
        QTest::newRow("empty") << QString() << QString() << Kind::Warning << kLength << true;
        // A blank typed at the end is dropped at once, so the code stays one short.
        QTest::newRow("blank typed at the end") << QString() << u"RSSMRA 5T10A562S"_s << Kind::Warning << kLength << true;
    }

    void check() { runCheckRow(); }

    // "Controlla" upper-cases the edit itself, whether the window then stays open or closes.
    void controllaUpperCasesTheEdit_data()
    {
        QTest::addColumn<QString>("preset");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        QTest::newRow("15 in lower case") << u"rssmra85t10a562"_s << u"RSSMRA85T10A562"_s << kLength;
        QTest::newRow("mixed case, too short") << u"RssMra*5"_s << u"RSSMRA*5"_s << kLength;
        QTest::newRow("valid in lower case") << u"rssmra85t10a562s"_s << u"RSSMRA85T10A562S"_s << kValid;
        QTest::newRow("wrong, accent kept") << u"rssmrà85t10a562s"_s << u"RSSMRà85T10A562S"_s << kWrong;
    }

    void controllaUpperCasesTheEdit()
    {
        QFETCH(QString, preset);
        QFETCH(QString, text);
        QFETCH(QString, message);
        showWith(preset);
        QTest::mouseClick(window->btnControlla, Qt::LeftButton);
        QCOMPARE(prompter.onlyMessage(), message);
        // The edit is read after the message, so the upper-casing stays whatever the verdict. "à"
        // is left unchanged because only ASCII letters are upper-cased.
        QCOMPARE(edit()->text(), text);
    }

    // After the length warning the window is still open, so the missing letter can be added. The
    // second press closes the window with VALID, and both messages are recorded.
    void correctedAfterTheLengthMessage()
    {
        showWith(u"RSSMRA85T10A562"_s);
        QTest::mouseClick(window->btnControlla, Qt::LeftButton);
        QVERIFY(window->isVisible());
        // end(false) puts the caret after the text without selecting it, so the typed "s" is added
        // at the end instead of replacing a selection.
        edit()->end(false);
        QTest::keyClicks(edit(), u"s"_s);
        QTest::mouseClick(window->btnControlla, Qt::LeftButton);
        QCOMPARE(prompter.messages().size(), 2);
        QCOMPARE(prompter.messages().last().text, kValid);
        QVERIFY(!window->isVisible());
    }

    // The text after each change is trimmed and upper-cased; the caret stays by the same character.
    void typingFilter_data()
    {
        QTest::addColumn<QString>("preset");
        QTest::addColumn<int>("caret");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("caretAfter");
        QTest::newRow("lower case") << QString() << 0 << u"abc"_s << u"ABC"_s << 3;
        // Typing "  ab" at caret 0 trims each leading blank as it arrives, leaving AB with the
        // caret at 2.
        QTest::newRow("leading blanks") << QString() << 0 << u"  ab"_s << u"AB"_s << 2;
        QTest::newRow("trailing blank") << QString() << 0 << u"ab "_s << u"AB"_s << 2;
        // At caret 2 in ABCD a blank between letters is kept, giving AB CD with the caret at 3. At
        // caret 0 the same blank would lead the text, so it is trimmed and the caret stays at 0.
        QTest::newRow("blank inside") << u"ABCD"_s << 2 << u" "_s << u"AB CD"_s << 3;
        QTest::newRow("blank before the text") << u"ABCD"_s << 0 << u" "_s << u"ABCD"_s << 0;
        QTest::newRow("letter inside") << u"ABCD"_s << 2 << u"x"_s << u"ABXCD"_s << 3;
        QTest::newRow("only ASCII letters change") << QString() << 0 << u"a*9"_s << u"A*9"_s << 3;
        // Nineteen characters are typed; the limit of 16 keeps RSSMRA85T10A562S and leaves the
        // caret at 16.
        QTest::newRow("at most 16") << QString() << 0 << u"rssmra85t10a562sxyz"_s << u"RSSMRA85T10A562S"_s << 16;
    }

    void typingFilter()
    {
        QFETCH(QString, preset);
        QFETCH(int, caret);
        QFETCH(QString, typed);
        QFETCH(QString, text);
        QFETCH(int, caretAfter);
        showWith(preset);
        edit()->setCursorPosition(caret);
        QTest::keyClicks(edit(), typed);
        QCOMPARE(edit()->text(), text);
        QCOMPARE(edit()->cursorPosition(), caretAfter);
    }

    void pastedTextIsFiltered_data()
    {
        QTest::addColumn<QString>("preset");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("caretAfter");
        // RSS plus the pasted lower-case rest gives 16 upper-case characters with the caret at 16.
        // In the second row the trim removes the leading blank and the trailing tab.
        QTest::newRow("lower case at the end") << u"RSS"_s << u"mra85t10a562s"_s << u"RSSMRA85T10A562S"_s << 16;
        QTest::newRow("between blanks") << QString() << u" rss\t"_s << u"RSS"_s << 3;
    }

    void pastedTextIsFiltered()
    {
        QFETCH(QString, preset);
        QFETCH(QString, pasted);
        QFETCH(QString, text);
        QFETCH(int, caretAfter);
        showWith(preset);
        QApplication::clipboard()->setText(pasted);
        // end(false) makes the paste land after the preset.
        edit()->end(false);
        edit()->paste();
        QCOMPARE(edit()->text(), text);
        QCOMPARE(edit()->cursorPosition(), caretAfter);
    }

    void enterMovesOnWithoutChecking_data() { addEnterKeys(); }

    void enterMovesOnWithoutChecking()
    {
        // The code is valid, so pressing Enter on Controlla has to close the window with kValid.
        enterMovesOnThenChecks(u"RSSMRA85T10A562S"_s, kValid);
    }

    void chiudiClosesWithoutAMessage() { chiudiClosesSilently(u"RSSMRA85T10A562S"_s); }

    // The workspace's code button: which window opens, with what, and what it then reports.
    void openFromTheWorkspace_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("windowName");
        QTest::addColumn<QString>("editText");
        QTest::addColumn<QString>("message");
        QTest::newRow("empty") << QString() << u"frmCodFisc"_s << QString() << kLength;
        QTest::newRow("blanks") << u"   "_s << u"frmCodFisc"_s << QString() << kLength;
        QTest::newRow("fiscal code") << u" RSSMRA85T10A562S "_s << u"frmCodFisc"_s << u"RSSMRA85T10A562S"_s << kValid;
        QTest::newRow("lower case") << u"rssmra85t10a562s"_s << u"frmCodFisc"_s << u"rssmra85t10a562s"_s << kValid;
        QTest::newRow("digits and a letter") << u"1234567890A"_s << u"frmCodFisc"_s << u"1234567890A"_s << kLength;
        QTest::newRow("eleven digits") << u" 12345678901 "_s << u"frmPartitaIva"_s << u"12345678901"_s << kVatWrong;
        QTest::newRow("ten digits") << u"1234567890"_s << u"frmPartitaIva"_s << u"1234567890"_s << kVatLength;
        // Sixteen digits are not cut to a valid number (its first eleven digits are one).
        QTest::newRow("sixteen digits") << u"1234567001712345"_s << u"frmPartitaIva"_s << u"1234567001712345"_s
                                        << kVatLength;
    }

    void openFromTheWorkspace()
    {
        QFETCH(QString, field);
        QFETCH(QString, windowName);
        QFETCH(QString, editText);
        QFETCH(QString, message);
        QWidget workspace;
        QPointer<QDialog> shown;
        QString shownText;
        // The fake prompter hands the modal dialog to this queued handler instead of running it.
        // The handler shows the dialog, records what the edit holds, presses Controlla and returns
        // the dialog's result.
        prompter.modalHandlers.enqueue([&](QDialog &dialog) {
            shown = &dialog;
            dialog.show();
            auto *edit = dialog.findChild<QLineEdit *>();
            shownText = edit ? edit->text() : u"(no edit)"_s;
            QTest::mouseClick(control<QPushButton>(dialog, "btnControlla"), Qt::LeftButton);
            return dialog.result();
        });

        openIdentifierCheck(context, &workspace, field);

        QCOMPARE(prompter.calls.first().kind, Kind::Modal);
        QCOMPARE(shownText, editText);
        QCOMPARE(prompter.onlyMessage(), message);
        // The QPointer is null after the call, so the dialog was deleted once it closed, and no
        // dialog is left on the workspace.
        QVERIFY(shown.isNull());
        QVERIFY(workspace.findChildren<QDialog *>().isEmpty());
    }

    void eachOpeningIsAFreshWindow()
    {
        QWidget workspace;
        QList<QString> texts;
        // Records the text the dialog opened with, changes it, and rejects. The second opening
        // still starts from "ABC", so neither the window nor its text carries over.
        const auto typeAndClose = [&](QDialog &dialog) {
            auto *edit = dialog.findChild<QLineEdit *>();
            texts << edit->text();
            edit->setText(u"changed"_s);
            return int(QDialog::Rejected);
        };
        prompter.modalHandlers.enqueue(typeAndClose);
        prompter.modalHandlers.enqueue(typeAndClose);
        openIdentifierCheck(context, &workspace, u"ABC"_s);
        openIdentifierCheck(context, &workspace, u"ABC"_s);
        QCOMPARE(texts, QList<QString>({u"ABC"_s, u"ABC"_s}));
    }
};

QTEST_MAIN(TestCodFiscWindow)
#include "tst_codfisc_window.moc"
