/*
 * Tests the login window and the change-password window together, wired in init the way the
 * program links them: the login's change request shows the change window, and the change window's
 * closed signal hands control back to the login. Each test writes the stored password or leaves
 * the file absent, types into the line edits, presses buttons or keys, and checks the fake
 * prompter's messages, the loggedIn signal, window visibility and the value left in the password
 * file. Expected texts are kept as constants so message checks compare whole strings.
 */
#include "core/Crypt.h"
#include "core/PasswordFile.h"
#include "core/ProfileString.h"
#include "tests/support/WindowFixture.h"
#include "ui/shell/CambiaPassword.h"
#include "ui/shell/Password.h"
#include "ui/widgets/FocusFrame.h"

#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>

using namespace Qt::StringLiterals;

namespace {
// Exact message texts; the tests compare them whole, so any change to the wording must be made
// here too.
const QString kWrong = u"Attenzione: password errata."_s;
const QString kReadError = u"Attenzione: si è verificato un errore durante la procedura di lettura della password. "
                           u"Si consiglia di reinstallare il software."_s;
const QString kChangeError = u"Attenzione: si è verificato un errore durante la procedura di modifica della password. "
                             u"Si consiglia di reinstallare il software."_s;
const QString kOldWrong = u"Attenzione: vecchia password errata."_s;
const QString kNotConfirmed = u"Attenzione: la nuova password non è stata confermata correttamente. "
                              u"E' necessario reinserire entrambi i valori."_s;
const QString kChanged = u"Modifica della password completata con successo."_s;

// Writes the raw stored value, bypassing PasswordFile::store, so a test can plant a value that
// does not decode; a failing QVERIFY returns only from this helper.
void writeStoredValue(const QString &value)
{
    QVERIFY(ProfileString::write(PasswordFile::path(), u"Accesso"_s, u"Valore"_s, value));
}
} // namespace

class TestPasswordWindows : public QObject, private ContextFixture
{
    Q_OBJECT

private:
    // Both windows are made fresh in init and destroyed in cleanup.
    std::unique_ptr<Password> login;
    std::unique_ptr<CambiaPassword> change;

    // Types the three passwords into the change window and presses OK.
    void submitChange(const QString &oldPassword, const QString &newPassword, const QString &confirmation)
    {
        type(change->txtPasswordOld, oldPassword);
        type(change->txtPasswordNew, newPassword);
        type(change->txtConferma, confirmation);
        QTest::mouseClick(change->cmdOK, Qt::LeftButton);
    }

private slots:
    void init()
    {
        start();
        login = make<Password>();
        change = make<CambiaPassword>();
        connect(change.get(), &CambiaPassword::closed, login.get(), &Password::returnFromChange);
        // The lambda's context is the change window, so the connection goes away with it.
        connect(login.get(), &Password::changeRequested, change.get(), [this] { change->show(); });
    }

    void cleanup()
    {
        change.reset();
        login.reset();
        finish();
    }

    // OK is enabled only when the text, once trimmed, is not empty; a tab counts as blank like
    // spaces.
    void okFollowsTheTrimmedText_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("empty") << QString() << false;
        QTest::newRow("blanks") << u"   "_s << false;
        QTest::newRow("tab") << u"\t"_s << false;
        QTest::newRow("one letter") << u"a"_s << true;
        QTest::newRow("blank inside") << u" a b "_s << true;
    }

    void okFollowsTheTrimmedText()
    {
        QFETCH(QString, typed);
        QFETCH(bool, enabled);
        login->show();
        QVERIFY(!login->cmdOK->isEnabled());
        type(login->txtPassword, typed);
        QCOMPARE(login->cmdOK->isEnabled(), enabled);
        // Clearing the field disables OK again.
        login->txtPassword->clear();
        QVERIFY(!login->cmdOK->isEnabled());
    }

    // The rows show that surrounding blanks and the case of plain letters are ignored, while a
    // lower-case accented letter does not match its stored upper-case form; the last row has no
    // password file at all.
    void loginCases_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("first access, lower case") << u"POMODOROBIANCO"_s << u"pomodorobianco"_s << true;
        QTest::newRow("mixed case and blanks") << u"POMODOROBIANCO"_s << u"  PomodoroBianco  "_s << true;
        QTest::newRow("wrong") << u"POMODOROBIANCO"_s << u"pomodoro"_s << false;
        QTest::newRow("accents compare as typed") << u"PASSÈ"_s << u"passè"_s << false;
        QTest::newRow("accent typed as stored") << u"PASSÈ"_s << u"passÈ"_s << true;
        QTest::newRow("no file") << QString() << u"pomodorobianco"_s << false;
    }

    void loginCases()
    {
        QFETCH(QString, stored);
        QFETCH(QString, typed);
        QFETCH(bool, accepted);
        // A null stored value means no file is written; an empty string would still be written.
        if (!stored.isNull())
            PasswordFile::store(stored);
        QSignalSpy loggedIn(login.get(), &Password::loggedIn);
        login->show();
        type(login->txtPassword, typed);
        QTest::mouseClick(login->cmdOK, Qt::LeftButton);

        QCOMPARE(loggedIn.size(), accepted ? 1 : 0);
        // A successful login hides the window.
        QCOMPARE(login->isVisible(), !accepted);
        if (accepted) {
            QVERIFY(prompter.calls.isEmpty());
        } else {
            QCOMPARE(prompter.messages().size(), 1);
            QCOMPARE(prompter.messages()[0].kind, FakePrompter::Kind::Plain);
            QCOMPARE(prompter.messages()[0].text, kWrong);
            // After a wrong password the field is emptied and focused for a new try.
            QVERIFY(login->txtPassword->text().isEmpty());
            QVERIFY(login->txtPassword->hasFocus());
        }
        // Login never creates the file: if none was stored, none may exist now.
        QVERIFY(!QFile::exists(PasswordFile::path()) || !stored.isNull()); // login never writes
    }

    void enterLogsInOnlyWithText()
    {
        // Stored in lower case; store upper-cases it, as changeCases shows.
        PasswordFile::store(u"segreto"_s);
        QSignalSpy loggedIn(login.get(), &Password::loggedIn);
        login->show();
        type(login->txtPassword, u"  "_s);
        QTest::keyClick(login->txtPassword, Qt::Key_Return);
        // Return with only blanks does nothing, not even a message.
        QVERIFY(prompter.calls.isEmpty());
        QCOMPARE(loggedIn.size(), 0);
        type(login->txtPassword, u"segreto"_s);
        QTest::keyClick(login->txtPassword, Qt::Key_Return);
        QCOMPARE(loggedIn.size(), 1);
    }

    // A stored value that does not decode gives the read error, keeps the typed text and leaves
    // the window open.
    void undecodableStoredValueKeepsTheTypedText()
    {
        writeStoredValue(u"ZZ12"_s);
        login->show();
        type(login->txtPassword, u"qualcosa"_s);
        QTest::mouseClick(login->cmdOK, Qt::LeftButton);
        QCOMPARE(prompter.onlyMessage(), kReadError);
        QCOMPARE(prompter.messages()[0].kind, FakePrompter::Kind::Plain);
        QCOMPARE(login->txtPassword->text(), u"qualcosa"_s);
        QVERIFY(login->isVisible());
    }

    void oddDigitCountIgnoresTheLastDigit()
    {
        // One extra digit after a valid encoding is dropped, so the password still matches.
        writeStoredValue(Crypt::EncodePassword(u"ABC"_s) + u'F');
        QSignalSpy loggedIn(login.get(), &Password::loggedIn);
        login->show();
        type(login->txtPassword, u"abc"_s);
        QTest::mouseClick(login->cmdOK, Qt::LeftButton);
        QCOMPARE(loggedIn.size(), 1);
    }

    void changeWindowTakesOverAndHandsBack()
    {
        login->show();
        type(login->txtPassword, u"abc"_s);
        // Switching hides the login and shows the change window with empty fields and OK disabled;
        // leaving it with Esci comes back to an emptied login field.
        QTest::mouseClick(login->btnCambiaPassword, Qt::LeftButton);
        QVERIFY(!login->isVisible());
        QVERIFY(change->isVisible());
        QVERIFY(change->txtPasswordOld->text().isEmpty());
        QVERIFY(!change->cmdOK->isEnabled());
        QTest::mouseClick(change->cmdEsci, Qt::LeftButton);
        QVERIFY(!change->isVisible());
        QVERIFY(login->isVisible());
        QVERIFY(login->txtPassword->text().isEmpty());
    }

    void focusFramesFollowTheFocus()
    {
        // Focus only moves inside an active window, so the window is activated before each check.
        showAndActivate(*login);
        QVERIFY(login->txtPassword->hasFocus());
        QVERIFY(login->effPassword->isVisible());
        login->cmdEsci->setFocus();
        QVERIFY(!login->effPassword->isVisible());

        showAndActivate(*change);
        const QList<QPair<QLineEdit *, FocusFrame *>> edits = {{change->txtPasswordOld, change->effPasswordOld},
                                                              {change->txtPasswordNew, change->effPasswordNew},
                                                              {change->txtConferma, change->effConferma}};
        // For each focused edit, exactly its own frame is visible.
        for (const auto &[edit, frame] : edits) {
            edit->setFocus();
            for (const auto &[other, otherFrame] : edits)
                QCOMPARE(otherFrame->isVisible(), other == edit);
        }
    }

    void changeOkNeedsAllThree()
    {
        change->show();
        type(change->txtPasswordOld, u"a"_s);
        type(change->txtPasswordNew, u"b"_s);
        QVERIFY(!change->cmdOK->isEnabled());
        // A blank confirmation does not count as filled.
        type(change->txtConferma, u" "_s);
        QVERIFY(!change->cmdOK->isEnabled());
        type(change->txtConferma, u"c"_s);
        QVERIFY(change->cmdOK->isEnabled());
    }

    // Return moves focus old, new, confirmation and back to old; even with all three filled it
    // never submits.
    void enterMovesRoundTheRing()
    {
        showAndActivate(*change);
        change->txtPasswordOld->setFocus();
        QTest::keyClick(change->txtPasswordOld, Qt::Key_Return);
        QVERIFY(change->txtPasswordNew->hasFocus());
        QTest::keyClick(change->txtPasswordNew, Qt::Key_Return);
        QVERIFY(change->txtConferma->hasFocus());
        QTest::keyClicks(change->txtConferma, u"x"_s);
        change->txtPasswordOld->setText(u"x"_s);
        change->txtPasswordNew->setText(u"x"_s);
        QTest::keyClick(change->txtConferma, Qt::Key_Return);
        QVERIFY(change->txtPasswordOld->hasFocus());
        QVERIFY(prompter.calls.isEmpty()); // Enter never presses OK
    }

    void changeCases_data()
    {
        QTest::addColumn<QString>("oldTyped");
        QTest::addColumn<QString>("newTyped");
        QTest::addColumn<QString>("confirmTyped");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("storedAfter");
        // On success the new password is trimmed and stored upper case; the confirmation must
        // equal the trimmed new text with the same letter case, and a wrong old password leaves
        // the stored value as it was.
        QTest::newRow("success") << u" pomodorobianco "_s << u" Margherita "_s << u"Margherita"_s << kChanged << u"MARGHERITA"_s;
        QTest::newRow("old wrong") << u"marinara"_s << u"x"_s << u"x"_s << kOldWrong << u"POMODOROBIANCO"_s;
        QTest::newRow("confirmation differs in case") << u"pomodorobianco"_s << u"Margherita"_s << u"margherita"_s
                                                      << kNotConfirmed << u"POMODOROBIANCO"_s;
    }

    void changeCases()
    {
        QFETCH(QString, oldTyped);
        QFETCH(QString, newTyped);
        QFETCH(QString, confirmTyped);
        QFETCH(QString, message);
        QFETCH(QString, storedAfter);
        PasswordFile::store(u"pomodorobianco"_s);
        login->show();
        QTest::mouseClick(login->btnCambiaPassword, Qt::LeftButton);
        submitChange(oldTyped, newTyped, confirmTyped);

        QCOMPARE(prompter.onlyMessage(), message);
        QCOMPARE(prompter.messages()[0].kind, FakePrompter::Kind::Plain);
        QCOMPARE(PasswordFile::readStored(), storedAfter);
        // Only a successful change closes the change window and shows the login again.
        const bool done = message == kChanged;
        QCOMPARE(change->isVisible(), !done);
        QCOMPARE(login->isVisible(), done);
        // A wrong old password clears and focuses only the old field, keeping the new one.
        if (message == kOldWrong) {
            QVERIFY(change->txtPasswordOld->text().isEmpty());
            QVERIFY(change->txtPasswordOld->hasFocus());
            QCOMPARE(change->txtPasswordNew->text(), newTyped);
        }
        // A failed confirmation clears both new fields and focuses the first of them.
        if (message == kNotConfirmed) {
            QVERIFY(change->txtPasswordNew->text().isEmpty());
            QVERIFY(change->txtConferma->text().isEmpty());
            QVERIFY(change->txtPasswordNew->hasFocus());
        }
    }

    void changeKeepsTheRestOfTheFile()
    {
        QFile file(PasswordFile::path());
        QVERIFY(file.open(QIODevice::WriteOnly));
        // A file with a comment, another section and CRLF line ends: the change must rewrite only
        // the password value and keep the rest.
        file.write("; installed by the setup\r\n[Altro]\r\nChiave=1\r\n\r\n[Accesso]\r\nValore="
                   + Crypt::EncodePassword(u"VECCHIA"_s).toLatin1() + "\r\n");
        file.close();
        change->show();
        submitChange(u"vecchia"_s, u"nuova"_s, u"nuova"_s);
        QCOMPARE(prompter.onlyMessage(), kChanged);
        QCOMPARE(PasswordFile::readStored(), u"NUOVA"_s);
        QCOMPARE(ProfileString::read(PasswordFile::path(), u"Altro"_s, u"Chiave"_s), u"1"_s);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.readAll().startsWith("; installed by the setup\r\n"));
    }

    void changeWithoutAFileCreatesNone()
    {
        // With no file nothing matches the old password, and no file is created.
        change->show();
        submitChange(u"pomodorobianco"_s, u"nuova"_s, u"nuova"_s);
        QCOMPARE(prompter.onlyMessage(), kOldWrong);
        QVERIFY(!QFile::exists(PasswordFile::path()));
    }

    void changeInAReadOnlyFolderKeepsTheOldPassword()
    {
        PasswordFile::store(u"vecchia"_s);
        // A folder that cannot be written makes the save fail: the change error is shown and the
        // old password stays.
        folder->makeReadOnly();
        change->show();
        submitChange(u"vecchia"_s, u"nuova"_s, u"nuova"_s);
        QCOMPARE(prompter.onlyMessage(), kChangeError);
        QVERIFY(change->isVisible());
        QCOMPARE(PasswordFile::readStored(), u"VECCHIA"_s);
    }

    void changeWithUndecodableStoredValue()
    {
        // A stored value that does not decode gives the change error rather than a
        // wrong-old-password message.
        writeStoredValue(u"G0"_s);
        change->show();
        submitChange(u"a"_s, u"b"_s, u"b"_s);
        QCOMPARE(prompter.onlyMessage(), kChangeError);
        QVERIFY(change->isVisible());
    }

    void passwordsTheScramblerCannotKeepAreRefused_data()
    {
        // Passwords with a character outside Latin-1, or 256 characters long, must be refused.
        QTest::addColumn<QString>("password");
        QTest::newRow("beyond Latin-1") << u"pizzaő"_s;
        QTest::newRow("256 characters") << QString(256, u'a');
    }

    void passwordsTheScramblerCannotKeepAreRefused()
    {
        QFETCH(QString, password);
        PasswordFile::store(u"vecchia"_s);
        change->show();
        type(change->txtPasswordOld, u"vecchia"_s);
        change->txtPasswordNew->setText(password);
        change->txtConferma->setText(password);
        QTest::mouseClick(change->cmdOK, Qt::LeftButton);
        QCOMPARE(prompter.messages().size(), 1);
        // Only the start of the message is checked; the stored password is unchanged.
        QVERIFY(prompter.messages()[0].text.startsWith(u"Attenzione: la nuova password"_s));
        QCOMPARE(PasswordFile::readStored(), u"VECCHIA"_s);
    }
};

QTEST_MAIN(TestPasswordWindows)
#include "tst_password_windows.moc"
