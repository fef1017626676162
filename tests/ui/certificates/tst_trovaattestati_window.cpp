// The certificate search window: the lines of the archive, the quick find, the printed list, the
// way back from a double-clicked line to its certificate, and the print of a whole course.
#include "assets/ProgramArt.h"
#include "certificates/CertificateSearch.h"
#include "certificates/LogoFile.h"
#include "core/ArchiveError.h"
#include "reports/CertificateReport.h"
#include "reports/Drawing.h"
#include "reports/PreparedReport.h"
#include "reports/Renderer.h"
#include "tests/certificates/CertificateArchiveFixture.h"
#include "tests/reports/ReportProbe.h"
#include "tests/support/WindowFixture.h"
#include "ui/certificates/TrovaAttestati.h"
#include "ui/widgets/QuickFindBox.h"

#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QSignalSpy>

using namespace Qt::StringLiterals;
using CertificateFixture::Texts;
using Kind = FakePrompter::Kind;

namespace {

// Shown as a plain message when Trova or Stampa attestati has no line to act on: either the list
// is empty, or no listed line holds the typed text.
const QString kEmptyList = u"Ricerca non applicabile: la lista non contiene nessuna voce."_s;

// Five certificates stored in this order; listed as Bianchi (3), Neri (5), Rossi (1), Rossi (4),
// Verdi (2). Both Rossi lines are the same line.
const QList<Texts> kCourse{
    {u"Rossi Mario"_s, u"nato a Napoli"_s, u"07/03/2026"_s, u"Il docente"_s, u"Il direttore"_s, u"bordo_03"_s},
    {u"Verdi Anna"_s, u"nata a Roma"_s, u"07/03/2026"_s, u"Il docente"_s, u"Il direttore"_s, u"bordo_99"_s},
    {u"Bianchi Rosa"_s, u"nata a Bari"_s, u"01/02/2026"_s, u"Il docente"_s, u"Il direttore"_s, u"bordo_07"_s},
    {u"Rossi Mario"_s, u"nato a Napoli"_s, u"07/03/2026"_s, u"Il docente"_s, u"Il direttore"_s, u"bordo_10"_s},
    {u"Neri Luca"_s, u"nato a Pisa"_s, u"01/02/2026"_s, u"Il docente"_s, u"Il direttore"_s, u"bordo_05"_s},
};

// Cuts each listed line to its first 30 characters and trims it. The tests read that leading slice
// as the holder's name, so a padded Rossi line yields just "Rossi Mario".
QStringList holdersIn(const QStringList &lines)
{
    QStringList holders;
    for (const QString &line : lines)
        holders << line.left(30).trimmed();
    return holders;
}

// What reached the preview of a course print.
struct CoursePrint {
    // printCourse fills these from the single preview document, adding one entry per page in page
    // order, so the length of each list below equals pages.
    int pages = 0;
    QStringList holders;   // txtNomeIntestatario of each page
    // These are addresses, not pictures. They are compared with border(), so each page must carry
    // the same drawing object that loading that border's resource returns.
    QList<const void *> borders;   // the border picture of each page
    QList<QSize> logos;    // the logo of each page
    QString pdf;           // the pages written to a PDF
};

} // namespace

// Each slot runs between start() in init and finish() in cleanup, both from WindowFixture, which
// also supplies window, prompter, folder and the row and click helpers. The slots check what
// prompter recorded for each message, print or preview.
class TestTrovaAttestatiWindow : public QObject, private WindowFixture<TrovaAttestati>
{
    Q_OBJECT

private:
    QListView *list() const { return window->list->lstRecords; }

    // The archive, and a logo file of its own for every certificate but the second (40 + n wide).
    void open(const QList<Texts> &certificates)
    {
        // The archive is written before showWindow because the window fills its list while it
        // opens.
        CertificateFixture::writeArchive(certificates);
        for (int n = 1; n <= certificates.size(); ++n) {
            // Record n gets a logo 40 + n wide and 20 high. With three records, record 1 is 41
            // wide and record 3 is 43 wide, the sizes threeLinesGiveAThreePagePdfInListOrder
            // expects.
            QImage logo(40 + n, 20, QImage::Format_RGB32);
            logo.fill(Qt::darkGreen);
            // Record 2 never gets a file, so its page has to fall back to the placeholder logo.
            if (n != 2)
                QVERIFY(kLogoFiles.write(n, logo));
        }
        showWindow([](TrovaAttestati &) {});
    }

    void trova(const QString &text)
    {
        // Sets the box and presses the button once. Calling trova again with the same text is a
        // second press, which moves on to the next match.
        window->list->txtTrova->setText(text);
        QTest::mouseClick(window->list->btnTrova, Qt::LeftButton);
    }

    // Presses "Stampa attestati" and takes what reaches the preview.
    CoursePrint printCourse()
    {
        CoursePrint print;
        print.pdf = folder->file(u"corso.pdf"_s);
        // Installed before the click, because the preview is reached while mouseClick is still
        // running.
        prompter.onDocument = [&print](const Report::Document &document) {
            const auto *report = dynamic_cast<const Report::PreparedReport *>(&document);
            QVERIFY(report);
            print.pages = report->pageCount();
            for (int i = 0; i < report->pageCount(); ++i) {
                // Each page is searched by control name, and value(0) takes the first hit on that
                // page.
                print.holders << report->find(i, u"txtNomeIntestatario").value(0)->joinedText();
                print.borders << report->find(i, u"picBordo").value(0)->drawing.get();
                print.logos << report->find(i, u"imgLogo").value(0)->picture.size();
            }
            // The PDF is written from the same prepared report, so PdfProbe can later read back
            // the text of each page.
            QVERIFY(Report::writePdf(*report, print.pdf));
        };
        // Stampa attestati works on the box as it stands; Trova does not have to be pressed first.
        QTest::mouseClick(window->btnStampaAttestati, Qt::LeftButton);
        return print;
    }

    static const void *border(const QString &id)
    {
        // Loads the border from the program's resources and keeps only its address, which is what
        // CoursePrint::borders is compared against.
        return Report::loadDrawing(u":/certificates/"_s + id + u".svg"_s).get();
    }

private slots:
    // Runs once before all slots. init and cleanup run around each slot, so every slot gets a
    // fresh window and fixture.
    void initTestCase() { loadProgramArt(); }
    void init() { start(); }
    void cleanup() { finish(); }

    void layout()
    {
        open({});
        QCOMPARE(window->objectName(), u"frmTrovaAttestati"_s);
        QCOMPARE(window->windowTitle(), u" Ricerca attestati in archivio"_s);
        QCOMPARE(window->size(), QSize(862, 560));
        // The window has no close button in its title bar.
        QVERIFY(!(window->windowFlags() & Qt::WindowCloseButtonHint));
        const QPoint panel = control<QWidget>(*window, "panContainer")->pos();
        // The panel is centred in the window: ((862 - 833) / 2, (560 - 529) / 2) is (14, 15),
        // because integer division rounds the odd 31 down.
        QCOMPARE(panel, QPoint((862 - 833) / 2, (560 - 529) / 2));
        QCOMPARE(list()->geometry(), QRect(16, 176, 801, 273));
        QCOMPARE(window->list->txtTrova->geometry(), QRect(112, 122, 593, 22));
        QCOMPARE(window->list->btnTrova->geometry(), QRect(710, 117, 105, 30));
        QCOMPARE(window->list->lblRigo03->text(), u"Fare doppio clic su una voce in elenco per richiamare la scheda"_s);
        const struct { QPushButton *button; const char *name; QString text; QRect place; } buttons[] = {
            {window->btnChiudi, "btnChiudi", u"Chiudi"_s, {8, 488, 150, 30}},
            {window->btnStampa, "btnStampa", u"Stampa"_s, {675, 488, 150, 30}},
            {window->btnStampaAttestati, "btnStampaAttestati", u"Stampa attestati"_s, {341, 488, 150, 30}},
        };
        for (const auto &b : buttons) {
            QCOMPARE(b.button->objectName(), QString::fromLatin1(b.name));
            QCOMPARE(b.button->text(), b.text);
            QCOMPARE(b.button->geometry(), b.place);
        }
        QVERIFY(!window->btnStampaAttestati->toolTip().isEmpty());
        QVERIFY(!window->btnStampaAttestati->accessibleName().isEmpty());
        // When the window opens, focus is already in the find box.
        QVERIFY(window->list->txtTrova->hasFocus());
    }

    void openingListsEveryHolderSorted()
    {
        // Two records with an empty or blank holder are inserted and a lower-case copy of Bianchi
        // is appended. The eight records give only six lines, so records without a holder are left
        // out. The lower-case "bianchi rosa" sits right after "Bianchi Rosa" rather than after
        // "Verdi Anna", so the sort ignores case.
        QList<Texts> certificates = kCourse;
        certificates.insert(2, Texts{QString()});
        certificates.insert(4, Texts{u"  "_s});
        certificates.append(Texts{u"bianchi rosa"_s, u"nata a Bari"_s, u"01/02/2026"_s});
        open(certificates);
        QCOMPARE(holdersIn(itemTexts(list())),
                 QStringList({u"Bianchi Rosa"_s, u"bianchi rosa"_s, u"Neri Luca"_s, u"Rossi Mario"_s,
                              u"Rossi Mario"_s, u"Verdi Anna"_s}));
        // The window shows exactly the lines that CertificateSearch::lines() builds, in the same
        // order.
        QCOMPARE(itemTexts(list()), CertificateSearch::lines());
    }

    // The list shows lines, it does not edit them: neither F2 nor a double click opens an editor.
    void linesCannotBeEdited()
    {
        open(kCourse);
        window->list->selectRow(1);
        list()->setFocus();
        // F2 is the edit key of an item view; finding no QLineEdit child afterwards means no
        // editor was created.
        QTest::keyClick(list(), Qt::Key_F2);
        QCOMPARE(list()->findChildren<QLineEdit *>().size(), 0);
        QVERIFY(!list()->isPersistentEditorOpen(list()->currentIndex()));
        QTest::mouseDClick(list()->viewport(), Qt::LeftButton, {}, list()->visualRect(list()->currentIndex()).center());
        QCOMPARE(list()->findChildren<QLineEdit *>().size(), 0);
    }

    void missingArchiveOpensEmptyAndTrovaSaysSo()
    {
        // No archive is written before the window is shown.
        showWindow([](TrovaAttestati &) {});
        QCOMPARE(rowCount(list()), 0);
        // A size of 0 holds both for a file that is absent and for one that is empty, so opening
        // must leave no content at the archive path.
        QCOMPARE(QFileInfo(CertificateRecord::path()).size(), 0);
        trova(u"rossi"_s);
        // Trova on an empty list says the search does not apply, as a plain message rather than a
        // warning.
        QCOMPARE(prompter.onlyMessage(), kEmptyList);
        QCOMPARE(prompter.calls[0].kind, Kind::Plain);
    }

    // The sorted kCourse lines are 0 Bianchi, 1 Neri, 2 and 3 Rossi, 4 Verdi. "rossi" selects 2,
    // then 3, then wraps back to 2. "NATA" after "rossi" starts again at the top and, ignoring
    // case, first matches Bianchi's "nata a Bari". A miss or an empty text leaves the earlier
    // selection in place.
    void trovaStepsThroughMatchesAndWraps_data()
    {
        QTest::addColumn<QStringList>("typed");     // one press of Trova each
        QTest::addColumn<QList<int>>("selected");   // the selected row after each press
        QTest::newRow("same text steps and wraps")
            << QStringList{u"rossi"_s, u"rossi"_s, u"rossi"_s} << QList<int>{2, 3, 2};
        QTest::newRow("new text starts at the top")
            << QStringList{u"rossi"_s, u"rossi"_s, u"NATA"_s} << QList<int>{2, 3, 0};
        // The caption "firma 1" is part of every line's text, so each press moves down one row.
        QTest::newRow("a column caption matches every line")
            << QStringList{u"firma 1"_s, u"firma 1"_s, u"firma 1"_s} << QList<int>{0, 1, 2};
        QTest::newRow("no match keeps the selection")
            << QStringList{u"verdi"_s, u"zzz"_s} << QList<int>{4, 4};
        QTest::newRow("empty text finds nothing")
            << QStringList{u"neri"_s, QString()} << QList<int>{1, 1};
    }

    void trovaStepsThroughMatchesAndWraps()
    {
        QFETCH(QStringList, typed);
        QFETCH(QList<int>, selected);
        open(kCourse);
        for (int i = 0; i < typed.size(); ++i) {
            trova(typed[i]);
            QCOMPARE(window->list->selectedRow(), selected[i]);
        }
        // None of these presses shows a message, not even a miss.
        QVERIFY(prompter.calls.isEmpty());
    }

    // Row 0 is Bianchi, record 3, with bordo_07. Rows 2 and 3 are the two identical Rossi lines,
    // and both hand back record 4 with bordo_10, never record 1 with bordo_03: the last equal
    // record wins.
    void doubleClickHandsBackTheLastEqualCertificate_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("border");
        QTest::newRow("unique line") << 0 << 3 << u"bordo_07"_s;
        QTest::newRow("first of two equal lines: the later record") << 2 << 4 << u"bordo_10"_s;
        QTest::newRow("second of two equal lines: the later record") << 3 << 4 << u"bordo_10"_s;
    }

    void doubleClickHandsBackTheLastEqualCertificate()
    {
        QFETCH(int, row);
        QFETCH(int, number);
        QFETCH(QString, border);
        open(kCourse);
        QSignalSpy chosen(window.get(), &TrovaAttestati::certificateChosen);
        doubleClickRow(list(), row);
        QCOMPARE(chosen.size(), 1);
        // The first argument is the 1-based record number, so kCourse[number - 1] is the stored
        // certificate the values must equal.
        QCOMPARE(chosen[0][0].toInt(), number);
        const auto values = chosen[0][1].value<CertificateValues>();
        QCOMPARE(values[QLatin1StringView("Bordo")], border);
        QCOMPARE(values, CertificateFixture::certificate(kCourse[number - 1]));
        // Choosing a line closes the window with Accepted.
        QVERIFY(!window->isVisible());
        QCOMPARE(window->result(), int(QDialog::Accepted));
    }

    void doubleClickOnAVanishedLineClosesWithoutChoosing()
    {
        open(kCourse);
        // The archive is replaced after the list was built, so the double-clicked line no longer
        // matches any stored certificate.
        CertificateFixture::writeArchive(QList<Texts>{{u"Altro"_s}});
        QSignalSpy chosen(window.get(), &TrovaAttestati::certificateChosen);
        doubleClickRow(list(), 0);
        // No certificate is handed back and no message is shown, yet the window still closes.
        QCOMPARE(chosen.size(), 0);
        QVERIFY(!window->isVisible());
        QVERIFY(prompter.calls.isEmpty());
    }

    void stampaPrintsTheListedLines()
    {
        open(kCourse);
        QStringList printed;
        QString title;
        // The title and the summary lines of page 0 are taken from the document that is passed to
        // the prompter.
        prompter.onDocument = [&](const Report::Document &document) {
            const auto *report = dynamic_cast<const Report::PreparedReport *>(&document);
            QVERIFY(report);
            title = report->find(0, u"txtTitolo").value(0)->joinedText();
            printed = report->find(0, u"txtRiepilogo").value(0)->lines;
        };
        QTest::mouseClick(window->btnStampa, Qt::LeftButton);
        QCOMPARE(prompter.calls.size(), 1);
        QCOMPARE(prompter.calls[0].kind, Kind::Print);
        QCOMPARE(title, u"Riepilogo attestati in archivio"_s);
        // The summary holds the listed lines themselves, in list order.
        QCOMPARE(printed, itemTexts(list()));
    }

    // Pages follow the list order: Bianchi, Neri, Rossi, Rossi, Verdi. Verdi's bordo_99 is
    // unknown, so it prints bordo_01. "01/02/2026" keeps the two lines with that date. Unlike a
    // double click, the two equal Rossi lines print as records 1 and 4, with bordo_03 and
    // bordo_10.
    void courseCertificatesInOnePreview_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("holders");
        QTest::addColumn<QStringList>("borders");
        QTest::newRow("empty box: every listed line")
            << QString() << QStringList{u"Bianchi Rosa"_s, u"Neri Luca"_s, u"Rossi Mario"_s, u"Rossi Mario"_s, u"Verdi Anna"_s}
            << QStringList{u"bordo_07"_s, u"bordo_05"_s, u"bordo_03"_s, u"bordo_10"_s, u"bordo_01"_s};
        QTest::newRow("the lines holding the typed text, any case")
            << u"01/02/2026"_s << QStringList{u"Bianchi Rosa"_s, u"Neri Luca"_s}
            << QStringList{u"bordo_07"_s, u"bordo_05"_s};
        QTest::newRow("equal lines are two certificates")
            << u"NAPOLI"_s << QStringList{u"Rossi Mario"_s, u"Rossi Mario"_s}
            << QStringList{u"bordo_03"_s, u"bordo_10"_s};
        QTest::newRow("an unknown border prints bordo_01")
            << u"verdi"_s << QStringList{u"Verdi Anna"_s} << QStringList{u"bordo_01"_s};
    }

    void courseCertificatesInOnePreview()
    {
        QFETCH(QString, typed);
        QFETCH(QStringList, holders);
        QFETCH(QStringList, borders);
        open(kCourse);
        window->list->txtTrova->setText(typed);
        const CoursePrint print = printCourse();
        QCOMPARE(prompter.calls.size(), 1);
        // The course goes to a single preview call with its own title, not to a print call.
        QCOMPARE(prompter.calls[0].kind, Kind::Preview);
        QCOMPARE(prompter.calls[0].text, u" Lievitora - Anteprima attestati"_s);
        QCOMPARE(print.pages, holders.size());
        QCOMPARE(print.holders, holders);
        QList<const void *> expectedBorders;
        for (const QString &id : borders)
            expectedBorders << border(id);
        QCOMPARE(print.borders, expectedBorders);
        // Unlike choosing a line, printing the course leaves the window open.
        QVERIFY(window->isVisible());
    }

    void threeLinesGiveAThreePagePdfInListOrder()
    {
        // Stored as record 1 Verdi, 2 Bianchi, 3 Neri; listed and printed as Bianchi, Neri, Verdi.
        open({kCourse[1], kCourse[2], kCourse[4]});   // Verdi, Bianchi, Neri
        const CoursePrint print = printCourse();
        const QStringList pages = PdfProbe::pageTexts(print.pdf);
        QCOMPARE(pages.size(), 3);
        const QStringList holders{u"Bianchi Rosa"_s, u"Neri Luca"_s, u"Verdi Anna"_s};
        // Each holder's name appears on its own page and on no other, which also checks that the
        // PDF keeps list order.
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j)
                QCOMPARE(pages[i].contains(holders[j]), i == j);
        // Bianchi and Neri keep their own borders, while Verdi's unknown bordo_99 falls back to
        // bordo_01.
        QCOMPARE(print.borders, (QList<const void *>{border(u"bordo_07"_s), border(u"bordo_05"_s),
                                                      border(u"bordo_01"_s)}));
        // Each its own logo file; Bianchi (record 2 here) has none and prints the placeholder.
        QCOMPARE(print.logos, (QList<QSize>{{78, 80}, {43, 20}, {41, 20}}));
    }

    // In both rows Stampa attestati has nothing to print: either the archive is empty, or no
    // listed line holds the typed text.
    void emptySelectionSaysSo_data()
    {
        QTest::addColumn<bool>("emptyArchive");
        QTest::addColumn<QString>("typed");
        QTest::newRow("empty list") << true << QString();
        QTest::newRow("no line holds the text") << false << u"zzz"_s;
    }

    void emptySelectionSaysSo()
    {
        QFETCH(bool, emptyArchive);
        QFETCH(QString, typed);
        open(emptyArchive ? QList<Texts>{} : kCourse);
        window->list->txtTrova->setText(typed);
        QTest::mouseClick(window->btnStampaAttestati, Qt::LeftButton);
        // This is the same plain message an empty Trova gives, and no preview is made.
        QCOMPARE(prompter.onlyMessage(), kEmptyList);
        QCOMPARE(prompter.calls[0].kind, Kind::Plain);
    }
};

QTEST_MAIN(TestTrovaAttestatiWindow)
#include "tst_trovaattestati_window.moc"
