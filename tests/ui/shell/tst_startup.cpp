/*
 * Drives the program shell from start-up: the password window, the start screen and its tiles, the
 * help, about and credits windows, and the ways each level quits. Each test gets a fresh Program
 * in init and loses it in cleanup, between the fixture's start and finish. Tests that need the
 * start screen first call logIn, which stores a known password and types it into the password
 * window. The fake prompter stands in for modal runs and for opening links, so tests queue its
 * answers and read its recorded calls. visibleWindows then tells which top-level windows are on
 * screen after each step.
 */
#include "core/HelpTexts.h"
#include "core/PasswordFile.h"
#include "core/ProgramFolder.h"
#include "tests/support/WindowFixture.h"
#include "ui/shell/Avvio.h"
#include "ui/shell/Info.h"
#include "ui/shell/Password.h"
#include "ui/shell/Program.h"
#include "ui/widgets/Guida.h"
#include "ui/widgets/LinkLabel.h"
#include "ui/widgets/PictureButton.h"
#include "ui/widgets/Workspace.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>

using namespace Qt::StringLiterals;

class TestStartup : public QObject, private ContextFixture
{
    Q_OBJECT

private:
    // Rebuilt in every init and released in cleanup, so no shown window or spied signal carries
    // over from one test to the next.
    std::unique_ptr<Program> program;

    // The password is stored before start so that the typed text matches it; the click on OK is
    // what moves the shell on to the start screen.
    void logIn()
    {
        PasswordFile::store(u"pomodorobianco"_s);
        program->start();
        program->password()->txtPassword->setText(u"pomodorobianco"_s);
        QTest::mouseClick(program->password()->cmdOK, Qt::LeftButton);
    }

    // Long-lived windows stay in the application's top-level list while hidden, so only
    // visibility, not existence, tells which window the user sees.
    QList<QWidget *> visibleWindows() const
    {
        QList<QWidget *> shown;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->isVisible())
                shown << w;
        return shown;
    }

private slots:
    void init()
    {
        start();
        program = make<Program>();
    }

    void cleanup()
    {
        // The program goes before finish, the reverse of the order in init.
        program.reset();
        finish();
    }

    // The windows that live from start-up to exit, each once, in the program's order; the secondary
    // windows are built by their callers when they open.
    void longLivedWindowsAreCreatedOnceInOrder()
    {
        // The whole list is compared, so an extra, missing or reordered window fails; start is
        // never called here, so all nine must exist once the Program is constructed.
        const QStringList expected = {
            u"frmPassword"_s, u"frmAvvio"_s, u"frmCambiaPassword"_s, u"frmStudenti"_s, u"frmAttestati"_s,
            u"frmMenuCorsi"_s, u"frmCreaCatalogo"_s, u"frmApriCatalogo"_s, u"frmCorsi"_s};
        QCOMPARE(program->creationOrder(), expected);
    }

    void onlyThePasswordWindowShowsAtFirst()
    {
        program->start();
        // A one-element list fails both when the password window is hidden and when any other
        // window is shown beside it.
        QCOMPARE(visibleWindows(), QList<QWidget *>{program->password()});
    }

    void formatsAreItalian()
    {
        // Day, then month, each padded to two digits, then a four-digit year; the default locale's
        // decimal point must be a comma.
        QCOMPARE(Formats::date(QDate(2026, 3, 7)), u"07/03/2026"_s);
        QCOMPARE(QLocale().decimalPoint(), u","_s);
    }

    void rightPasswordLeadsToTheStartScreen()
    {
        logIn();
        // After a right password the password window is hidden as well, leaving the start screen
        // alone.
        QCOMPARE(visibleWindows(), QList<QWidget *>{program->avvio()});
        QCOMPARE(program->avvio()->windowTitle(), u" Lievitora"_s);
    }

    void tilesOpenTheirWorkspaceAndClosingReturns_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("workspace");
        QTest::addColumn<bool>("byCloseBox");
        // Each of the three tiles has a picture and a button leading to the same workspace; six
        // controls times two ways of closing give twelve rows.
        const struct { const char *control; const char *workspace; } tiles[] = {
            {"imgApp01", "frmStudenti"}, {"btnApp01", "frmStudenti"}, {"imgApp02", "frmMenuCorsi"},
            {"btnApp02", "frmMenuCorsi"}, {"imgApp03", "frmAttestati"}, {"btnApp03", "frmAttestati"}};
        for (const auto &t : tiles) {
            for (bool closeBox : {false, true})
                QTest::addRow("%s %s", t.control, closeBox ? "close box" : "exit button")
                    << QString::fromLatin1(t.control) << QString::fromLatin1(t.workspace) << closeBox;
        }
    }

    void tilesOpenTheirWorkspaceAndClosingReturns()
    {
        QFETCH(QString, control);
        QFETCH(QString, workspace);
        QFETCH(bool, byCloseBox);
        logIn();
        auto *tile = ::control<PictureButton>(*program->avvio(), control);
        // A failed lookup by object name stops the row here, before the click.
        QVERIFY(tile);
        QTest::mouseClick(tile, Qt::LeftButton);
        const QList<QWidget *> shown = visibleWindows();
        // Exactly one window may be up, so the start screen must hide while a workspace is open.
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown[0]->objectName(), workspace);

        if (byCloseBox) {
            // close() runs the window's close handling, the same path as the title-bar close box.
            shown[0]->close();
        } else {
            // The course menu leaves by its exit picture, the workspaces by their exit button.
            auto *exit = ::control<QAbstractButton>(*shown[0], workspace == u"frmMenuCorsi"_s ? "imgEsci" : "cmdEsci");
            QVERIFY(exit);
            QTest::mouseClick(exit, Qt::LeftButton);
        }
        QCOMPARE(visibleWindows(), QList<QWidget *>{program->avvio()});
    }

    void startScreenExits_data()
    {
        QTest::addColumn<bool>("byCloseBox");
        QTest::newRow("exit icon") << false;
        QTest::newRow("close box") << true;
    }

    void startScreenExits()
    {
        QFETCH(bool, byCloseBox);
        // The spy exists before logIn, so a quit raised by logging in would also be counted and
        // break the count of one.
        QSignalSpy quit(program.get(), &Program::quitRequested);
        logIn();
        if (byCloseBox)
            program->avvio()->close();
        else
            QTest::mouseClick(program->avvio()->imgEsci, Qt::LeftButton);
        QCOMPARE(quit.size(), 1);
    }

    void passwordExitEndsTheProgram_data()
    {
        QTest::addColumn<bool>("byClosing");
        QTest::newRow("exit button") << false;
        QTest::newRow("window closed") << true;
    }

    void passwordExitEndsTheProgram()
    {
        QFETCH(bool, byClosing);
        QSignalSpy quit(program.get(), &Program::quitRequested);
        program->start();
        if (byClosing)
            program->password()->close();
        else
            QTest::mouseClick(program->password()->cmdEsci, Qt::LeftButton);
        QCOMPARE(quit.size(), 1);
        // Asking to quit is not enough: the password window must also be hidden.
        QVERIFY(!program->password()->isVisible());
    }

    void helpAboutAndCreditsAreFreshModalWindows_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("caption");
        QTest::newRow("help") << u"imgGuida"_s << u"frmGuida"_s << u" Guida all'utilizzo del software"_s;
        QTest::newRow("about") << u"imgInfo"_s << u"frmInfo"_s << u" Informazioni su Lievitora"_s;
        QTest::newRow("credits") << u"imgCopyright"_s << u"frmSplash"_s
                                 << u" Lievitora - ideato e realizzato da Lievitora Software"_s;
    }

    void helpAboutAndCreditsAreFreshModalWindows()
    {
        QFETCH(QString, control);
        QFETCH(QString, window);
        QFETCH(QString, caption);
        logIn();
        QList<QDialog *> seen;
        // One handler for each of the two clicks below; each records the dialog it is handed,
        // checks it and answers Rejected.
        for (int i = 0; i < 2; ++i)
            prompter.modalHandlers.enqueue([&](QDialog &dialog) {
                seen << &dialog;
                // QCOMPARE and QVERIFY return from their function on failure, so they sit in a
                // void lambda called at once, leaving the outer handler free to return its int
                // result.
                [&] {
                    QCOMPARE(dialog.objectName(), window);
                    QCOMPARE(dialog.parentWidget(), program->avvio());
                    QVERIFY(dialog.isModal());
                }();
                return int(QDialog::Rejected);
            });
        auto *button = ::control<PictureButton>(*program->avvio(), control);
        QTest::mouseClick(button, Qt::LeftButton);
        QTest::mouseClick(button, Qt::LeftButton);
        // Both clicks must reach the prompter as modal runs, and the first must carry the window's
        // caption, which starts with a blank.
        QCOMPARE(prompter.calls.size(), 2);
        QCOMPARE(prompter.calls[0].kind, FakePrompter::Kind::Modal);
        QCOMPARE(prompter.calls[0].text, caption);
        QCOMPARE(seen.size(), 2);
        // Each use builds its own window and destroys it afterwards.
        QCOMPARE(program->avvio()->findChildren<QDialog *>().size(), 0);
    }

    void generalHelpFillsTheHelpWindow()
    {
        logIn();
        prompter.modalHandlers.enqueue([](QDialog &dialog) {
            // The help picture's window is a Guida, so the downcast gives access to its title and
            // text controls.
            auto &help = static_cast<Guida &>(dialog);
            const HelpTopic topic = HelpTexts::general();
            [&] {
                QCOMPARE(help.lblTitolo->text(), u"Uno sguardo a Lievitora"_s);
                // The edit reports line ends as a single LF, so any CRLF in the topic text becomes
                // LF before the comparison.
                QCOMPARE(help.txtGuida->toPlainText(), QString(topic.text()).replace(u"\r\n"_s, u"\n"_s));
                QVERIFY(help.txtGuida->isReadOnly());
            }();
            return int(QDialog::Rejected);
        });
        QTest::mouseClick(program->avvio()->imgGuida, Qt::LeftButton);
        QCOMPARE(prompter.calls.size(), 1);
    }

    void helpPdfOpensEvenWithBlanksInThePath()
    {
        // A real folder whose name holds blanks, set as the program folder for this test only.
        const QString spaced = folder->path() + u"Scuola di pizza"_s;
        QVERIFY(QDir().mkpath(spaced));
        ProgramFolder::overrideForTesting(spaced);
        Guida help(context);
        QTest::mouseClick(help.lnkWeb, Qt::LeftButton);
        QTest::mouseClick(help.imgPDF, Qt::LeftButton);
        // Both the web link and the PDF picture of the help window must open the guide inside that
        // folder, as a local-file URL whose path keeps its blanks.
        QCOMPARE(prompter.openedUrls.size(), 2);
        for (const QUrl &url : prompter.openedUrls) {
            QVERIFY(url.isLocalFile());
            QCOMPARE(url.toLocalFile(), spaced + u"/Guida.pdf"_s);
        }
    }

    void aboutMailsAndCreditsBrowse()
    {
        // The about and credits windows are built directly, with no login; the start screen's site
        // picture can be clicked because the start screen exists from construction.
        Info about(context);
        QTest::mouseClick(about.lnkWeb, Qt::LeftButton);
        QTest::mouseClick(about.imgEmail, Qt::LeftButton);
        Splash credits(context);
        QTest::mouseClick(credits.lnkWeb, Qt::LeftButton);
        QTest::mouseClick(program->avvio()->imgSito, Qt::LeftButton);
        // URLs are recorded in click order: the two mail links first, then the two site links.
        QCOMPARE(prompter.openedUrls.size(), 4);
        QCOMPARE(prompter.openedUrls[0], QUrl(u"mailto:info@lievitora.it"_s));
        QCOMPARE(prompter.openedUrls[1], QUrl(u"mailto:info@lievitora.it"_s));
        QCOMPARE(prompter.openedUrls[2], QUrl(u"https://www.lievitora.it"_s));
        QCOMPARE(prompter.openedUrls[3], QUrl(u"https://www.lievitora.it"_s));
    }

    void pictureButtonsCarryHintAndName()
    {
        // Counted without start or login, since the start screen's controls exist from
        // construction.
        const QList<PictureButton *> buttons = program->avvio()->findChildren<PictureButton *>();
        QCOMPARE(buttons.size(), 12); // the eleven of the layout and the backup icon
        for (const PictureButton *b : buttons) {
            // The object name is the failure text, so a failing check names its button.
            QVERIFY2(!b->toolTip().isEmpty(), qPrintable(b->objectName()));
            QVERIFY2(!b->accessibleName().isEmpty(), qPrintable(b->objectName()));
            QCOMPARE(b->cursor().shape(), Qt::PointingHandCursor);
        }
    }

    void linksTurnOrangeWhilePressed()
    {
        Guida help(context);
        // Read again at each call from the palette's WindowText role, so every check sees the
        // current colour.
        const auto colour = [&] { return help.lnkWeb->palette().color(QPalette::WindowText); };
        QCOMPARE(colour(), QColor(0x00, 0x00, 0x8B));
        QTest::mousePress(help.lnkWeb, Qt::LeftButton);
        QCOMPARE(colour(), QColor(0xFF, 0xA5, 0x00));
        QTest::mouseRelease(help.lnkWeb, Qt::LeftButton);
        QCOMPARE(colour(), QColor(0x00, 0x00, 0x8B));
        // Pressing the PDF picture colours the web link label too, and releasing it restores the
        // dark blue.
        QTest::mousePress(help.imgPDF, Qt::LeftButton);
        QCOMPARE(colour(), QColor(0xFF, 0xA5, 0x00));
        QTest::mouseRelease(help.imgPDF, Qt::LeftButton);
        QCOMPARE(colour(), QColor(0x00, 0x00, 0x8B));
    }
};

QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
