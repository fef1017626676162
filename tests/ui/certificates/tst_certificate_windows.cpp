// The certificate's preview and print windows: their look, the certificate they hand on (the
// workspace's texts trimmed, its border, its logo or the placeholder), their failure messages.
#include "assets/ProgramArt.h"
#include "reports/CertificateReport.h"
#include "reports/Drawing.h"
#include "reports/PreparedReport.h"
#include "tests/support/ReportDialogChecks.h"
#include "tests/support/WindowFixture.h"
#include "ui/certificates/CertificatePages.h"
#include "ui/certificates/CertificatePrintWindows.h"

#include <QLabel>
#include <QPushButton>

using namespace Qt::StringLiterals;
using Kind = FakePrompter::Kind;
using Report::CertificateData;

// Registering the prompter's call kind lets the data rows carry it in a column and lets QFETCH
// read it back.
Q_DECLARE_METATYPE(FakePrompter::Kind)

namespace {

using WindowMaker = std::function<std::unique_ptr<ReportDialog>(Context &, const CertificateData &)>;

// The test reads the delivered logo's centre pixel (100, 25) and compares it with this colour,
// which shows that the workspace image itself reached the report.
const QColor kLogoColour(0x20, 0x90, 0x30);

// What the workspace shows: each text its field's name with blanks around and brackets.
CertificateData workspace(bool withLogo, const QString &border = u"bordo_07"_s)
{
    // Each text gets two leading blanks and one trailing blank, so the windows must trim it. For a
    // field named Data the workspace holds "  Data [x] " and the report must receive "Data [x]".
    CertificateValues values;
    for (int i = 0; i < CertificateRecord::kTextCount; ++i)
        values.texts[size_t(i)] = u"  "_s + QLatin1StringView(CertificateRecord::kFields[i].name) + u" [x] "_s;
    // This border identifier is what the windows turn into a drawing. The default "bordo_07" is
    // what the delivery test expects to find.
    values[QLatin1StringView("Bordo")] = border;
    QImage logo;
    // Without a logo, a null QImage goes to certificatePage. The missing-logo test then expects
    // the window's placeholder to be printed instead.
    if (withLogo) {
        logo = QImage(200, 50, QImage::Format_RGB32);
        logo.fill(kLogoColour);
    }
    return certificatePage(values, logo);
}

// What reached the prompter.
struct Delivered {
    // Counts the documents handed to the prompter. Each successful action must make exactly one.
    int count = 0;
    int pages = 0;
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    // Holds the first page's memo texts keyed by object name, such as "txtData".
    QHash<QString, QString> texts;
    QImage logo;
    // The border drawing is kept only by address and compared with the address that border() gets
    // for the expected identifier.
    const void *border = nullptr;
};

} // namespace

// Registering the factory type lets each data row carry the constructor of the window under test.
Q_DECLARE_METATYPE(WindowMaker)

class TestCertificateWindows : public QObject, private ContextFixture
{
    Q_OBJECT

private:
    // Filled by the onDocument hook. init() resets it so that counts never carry over between
    // rows.
    Delivered delivered;

    static void addWindowColumns()
    {
        QTest::addColumn<WindowMaker>("make");
        QTest::addColumn<QString>("windowName");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("action");
        QTest::addColumn<Kind>("callKind");
        QTest::addColumn<QString>("failure");
        // The two rows share every column, so each test below runs once for the preview window and
        // once for the print window. They differ in window name, caption, button text, prompter
        // call kind and failure message.
        QTest::newRow("preview") << WindowMaker(makeWindow<AnteprimaAttestato, const CertificateData &>)
                                 << u"frmAnteprimaAttestato"_s << u" Anteprima di stampa"_s << u"Mostra anteprima"_s
                                 << Kind::Preview
                                 << u"Attenzione: la visualizzazione dell'anteprima di stampa non è andata a buon fine."_s;
        QTest::newRow("print") << WindowMaker(makeWindow<StampaAttestato, const CertificateData &>)
                               << u"frmStampaAttestato"_s << u" Stampa documento"_s << u"Stampa"_s << Kind::Print
                               << u"Attenzione: la stampa non è andata a buon fine."_s;
    }

    void recordDeliveries()
    {
        // Runs each time a window hands a document to the prompter. If the document is not a
        // PreparedReport, QVERIFY records the failure and leaves only this lambda.
        prompter.onDocument = [this](const Report::Document &document) {
            const auto *report = dynamic_cast<const Report::PreparedReport *>(&document);
            QVERIFY(report);
            ++delivered.count;
            delivered.pages = report->pageCount();
            delivered.orientation = report->pageLayout().orientation();
            // Only page 0 is read and only memos are kept. The later size check of 10 therefore
            // also proves that page 0 has no extra memo.
            for (const Report::Object &object : report->objectsOn(0))
                if (object.kind == Report::ObjectKind::Memo)
                    delivered.texts.insert(object.name, object.joinedText());
            // Takes the first object with each name on page 0: the logo image and the border
            // drawing.
            delivered.logo = report->find(0, u"imgLogo").value(0)->picture;
            delivered.border = report->find(0, u"picBordo").value(0)->drawing.get();
        };
    }

    static const void *border(const QString &id)
    {
        // The identifier becomes a resource path, for example "bordo_07" becomes
        // ":/certificates/bordo_07.svg".
        return Report::loadDrawing(u":/certificates/"_s + id + u".svg"_s).get();
    }

private slots:
    // Program art is loaded once for the whole test case, before any window is built.
    void initTestCase() { loadProgramArt(); }
    void init()
    {
        start();
        // Cleared after start() so that every row begins with no deliveries.
        delivered = Delivered();
    }
    void cleanup() { finish(); }

    void layout_data() { addWindowColumns(); }
    void layout()
    {
        QFETCH(WindowMaker, make);
        QFETCH(QString, windowName);
        QFETCH(QString, caption);
        QFETCH(QString, action);
        // Both windows must share one geometry: a 362x287 dialog, a 327x215 area, and two 137x28
        // buttons on row y=243 at x=18 and x=208.
        ReportDialogChecks::hasLayout(*make(context, workspace(true)),
                                      {windowName, caption, action, QSize(362, 287), QRect(18, 18, 327, 215),
                                       QRect(18, 243, 137, 28), QRect(208, 243, 137, 28)});
    }

    void actionHandsOnTheCertificateAndCloses_data() { addWindowColumns(); }
    void actionHandsOnTheCertificateAndCloses()
    {
        QFETCH(WindowMaker, make);
        QFETCH(Kind, callKind);
        recordDeliveries();
        const auto window = make(context, workspace(true));
        window->show();
        // Both window classes expose the action button as btnStampa, so one click line serves both
        // rows.
        QTest::mouseClick(window->btnStampa, Qt::LeftButton);

        QCOMPARE(prompter.calls.size(), 1);
        QCOMPARE(prompter.calls[0].kind, callKind);
        if (callKind == Kind::Preview)
            QCOMPARE(prompter.calls[0].text, u" Attestato"_s);
        QCOMPARE(delivered.count, 1);
        QCOMPARE(delivered.pages, 1);
        // The certificate page is landscape whichever window prints it.
        QCOMPARE(delivered.orientation, QPageLayout::Landscape);
        for (const QString &field : Report::certificateFieldNames())
            QCOMPARE(delivered.texts.value(u"txt"_s + field), field + u" [x]"_s);
        // The loop checks every certificate field by name, and this count rules out any memo
        // beyond those ten.
        QCOMPARE(delivered.texts.size(), 10);
        QCOMPARE(delivered.border, border(u"bordo_07"_s));
        QCOMPARE(delivered.logo.size(), QSize(200, 50));
        QCOMPARE(QColor(delivered.logo.pixel(100, 25)), kLogoColour);
        // A successful delivery closes the window with an accepted result.
        QVERIFY(!window->isVisible());
        QCOMPARE(window->result(), int(QDialog::Accepted));
    }

    void borderOfTheIdentifier_data()
    {
        QTest::addColumn<QString>("identifier");
        QTest::addColumn<QString>("design");
        // Only a lowercase two-digit identifier from 01 to 10 keeps its own design, after blanks
        // around it are trimmed. For example, " bordo_05  " trims to bordo_05. Every other
        // identifier falls back to bordo_01.
        QTest::newRow("first") << u"bordo_01"_s << u"bordo_01"_s;
        QTest::newRow("tenth") << u"bordo_10"_s << u"bordo_10"_s;
        QTest::newRow("blanks around") << u" bordo_05  "_s << u"bordo_05"_s;
        QTest::newRow("eleventh prints bordo_01") << u"bordo_11"_s << u"bordo_01"_s;
        QTest::newRow("capitals print bordo_01") << u"BORDO_04"_s << u"bordo_01"_s;
        QTest::newRow("no leading zero prints bordo_01") << u"bordo_4"_s << u"bordo_01"_s;
        QTest::newRow("empty prints bordo_01") << QString() << u"bordo_01"_s;
        QTest::newRow("a path prints bordo_01") << u"../x"_s << u"bordo_01"_s;
    }

    // The print window stands for both: they take the same certificate.
    void borderOfTheIdentifier()
    {
        QFETCH(QString, identifier);
        QFETCH(QString, design);
        recordDeliveries();
        // Built directly with a null parent because this test needs no data row for the window
        // kind.
        StampaAttestato window(context, workspace(true, identifier), nullptr);
        QTest::mouseClick(window.btnStampa, Qt::LeftButton);
        QCOMPARE(delivered.count, 1);
        QCOMPARE(delivered.border, border(design));
    }

    void missingLogoPrintsThePlaceholder_data() { addWindowColumns(); }
    void missingLogoPrintsThePlaceholder()
    {
        QFETCH(WindowMaker, make);
        recordDeliveries();
        const auto window = make(context, workspace(false));
        // The placeholder is read from imgTemp before the click. The delivered logo must then
        // equal it pixel for pixel.
        const QImage placeholder = window->imgTemp->pixmap().toImage();
        QCOMPARE(placeholder.size(), QSize(166, 80));
        QTest::mouseClick(window->btnStampa, Qt::LeftButton);
        QCOMPARE(delivered.logo, placeholder);
    }

    void failureIsReportedAndTheWindowCloses_data() { addWindowColumns(); }
    void failureIsReportedAndTheWindowCloses()
    {
        QFETCH(WindowMaker, make);
        QFETCH(Kind, callKind);
        QFETCH(QString, failure);
        // A shared check makes the prompter fail this call kind. It then expects this exact
        // message and a closed window.
        ReportDialogChecks::failureIsReportedAndTheWindowCloses(*make(context, workspace(true)), prompter, callKind,
                                                                failure);
    }

    void annullaClosesWithoutPrinting_data() { addWindowColumns(); }
    void annullaClosesWithoutPrinting()
    {
        QFETCH(WindowMaker, make);
        // A shared check clicks the cancel button and expects no delivery to the prompter.
        ReportDialogChecks::annullaClosesWithoutPrinting(*make(context, workspace(true)), prompter);
    }
};

QTEST_MAIN(TestCertificateWindows)
#include "tst_certificate_windows.moc"
