/*
 * Tests the two student sheet dialogs, the print preview and the print one, which share layout and
 * behaviour. Each test runs once per dialog through data rows built by addWindowColumns. In those
 * rows a WindowMaker makes the dialog from the fixture's context and a StudentSheetData.
 * recordDeliveries hooks the fake prompter so that any document handed on is inspected: its page
 * count, its orientation, and the memo texts and picture on page 0. That page is also rendered.
 * The layout, failure and cancel checks live in ReportDialogChecks and are only fed each dialog's
 * expected values here.
 */
#include "reports/PreparedReport.h"
#include "reports/Renderer.h"
#include "tests/support/ReportDialogChecks.h"
#include "tests/support/WindowFixture.h"
#include "ui/students/StudentSheetWindows.h"

#include <QLabel>
#include <QPushButton>

using namespace Qt::StringLiterals;
using Kind = FakePrompter::Kind;
using Report::StudentSheetData;

// Kind and WindowMaker are declared as metatypes so they can be QTest table columns read back with
// QFETCH.
Q_DECLARE_METATYPE(FakePrompter::Kind)

namespace {

using WindowMaker = std::function<std::unique_ptr<ReportDialog>(Context &, const StudentSheetData &)>;

// The two failure texts differ only in their first sentence; both end with the same advice after
// two line breaks written as \n\r.
const QString kPreviewFailure = u"Attenzione: la visualizzazione dell'anteprima di stampa non è andata a buon fine."
                                u"\n\r\n\rSi consiglia di ridurre le dimensioni della foto."_s;
const QString kPrintFailure = u"Attenzione: la stampa della scheda non è andata a buon fine."
                              u"\n\r\n\rSi consiglia di ridurre le dimensioni della foto."_s;
// A colour unlike white or black, so finding it at the centre of the delivered picture shows the
// photo itself reached the sheet.
const QColor kPhotoColour(0x20, 0x90, 0x30);

// What a test sees of the sheet that reached the prompter.
struct Delivered {
    // Counts deliveries, so a test can tell a sheet that never arrived or one handed on twice from
    // a single delivery.
    int count = 0;
    QHash<QString, QString> texts;   // memo name -> text
    QImage picture;
    // It starts at Landscape, so reading Portrait later proves the value came from the delivered
    // sheet.
    QPageLayout::Orientation orientation = QPageLayout::Landscape;
    int pages = 0;
};

} // namespace

Q_DECLARE_METATYPE(WindowMaker)

class TestStudentSheetWindows : public QObject, private ContextFixture
{
    Q_OBJECT

private:
    // Filled by the prompter hook and reset in init before every test row.
    Delivered delivered;

    static void addWindowColumns()
    {
        QTest::addColumn<WindowMaker>("make");
        QTest::addColumn<QString>("windowName");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("action");
        QTest::addColumn<Kind>("callKind");
        QTest::addColumn<QString>("failure");
        // makeWindow is instantiated with the dialog's extra constructor argument, the sheet data.
        QTest::newRow("preview") << WindowMaker(makeWindow<AnteprimaStudenti, const StudentSheetData &>)
                                 << u"frmAnteprimaStudenti"_s << u" Anteprima di stampa"_s << u"Mostra anteprima"_s
                                 << Kind::Preview << kPreviewFailure;
        QTest::newRow("print") << WindowMaker(makeWindow<StampaStudenti, const StudentSheetData &>)
                               << u"frmStampaStudenti"_s << u" Stampa scheda"_s << u"Stampa"_s << Kind::Print
                               << kPrintFailure;
    }

    static StudentSheetData workspaceData(bool withPhoto)
    {
        StudentSheetData data;
        // Values carry leading and trailing blanks and a tab, so the checks on the delivered memos
        // show they are trimmed: "  Rossi Mario  " becomes "Rossi Mario".
        data.fields.insert(u"Studente"_s, u"  Rossi Mario  "_s);
        data.fields.insert(u"Sesso"_s, u"M"_s);
        data.fields.insert(u"Lingue"_s, u" Inglese "_s);
        data.fields.insert(u"Note"_s, u"\tda richiamare [urgente]"_s);
        // Without a photo the data keeps a null image, which the placeholder test relies on.
        if (withPhoto) {
            data.photo = QImage(120, 160, QImage::Format_RGB32);
            data.photo.fill(kPhotoColour);
        }
        return data;
    }

    void recordDeliveries()
    {
        prompter.onDocument = [this](const Report::Document &document) {
            // QVERIFY inside the lambda returns only from the lambda, so a wrong document type
            // skips the recording and the later count check fails.
            const auto *sheet = dynamic_cast<const Report::PreparedReport *>(&document);
            QVERIFY(sheet);
            ++delivered.count;
            delivered.pages = sheet->pageCount();
            delivered.orientation = sheet->pageLayout().orientation();
            // Only page 0 is read. A memo name seen twice keeps its last text, and the last
            // picture object wins.
            for (const Report::Object &object : sheet->objectsOn(0)) {
                if (object.kind == Report::ObjectKind::Memo)
                    delivered.texts.insert(object.name, object.joinedText());
                else if (object.kind == Report::ObjectKind::Picture)
                    delivered.picture = object.picture;
            }
            // The sheet must also render: page 0 has to produce a non-null image.
            QVERIFY(!Report::renderPage(*sheet, 0).isNull());
        };
    }

private slots:
    void init()
    {
        start();
        // Without this reset, a delivery from the previous data row would count for the next one.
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
        // Dialog size 364x287 and three geometries: one rectangle 326x215 at 18,18 and two 145x28
        // areas side by side at y 243.
        ReportDialogChecks::hasLayout(*make(context, workspaceData(true)),
                                      {windowName, caption, action, QSize(364, 287), QRect(18, 18, 326, 215),
                                       QRect(18, 243, 145, 28), QRect(200, 243, 145, 28)});
    }

    void actionFillsTheSheetHandsItOnAndCloses_data() { addWindowColumns(); }
    void actionFillsTheSheetHandsItOnAndCloses()
    {
        QFETCH(WindowMaker, make);
        QFETCH(Kind, callKind);
        recordDeliveries();
        const auto window = make(context, workspaceData(true));
        window->show();
        // In both dialogs btnStampa is the action button, whatever its caption says.
        QTest::mouseClick(window->btnStampa, Qt::LeftButton);

        QCOMPARE(prompter.calls.size(), 1);
        QCOMPARE(prompter.calls[0].kind, callKind);
        // Only the preview passes a title to the prompter, so the text is checked for that row
        // alone.
        if (callKind == Kind::Preview)
            QCOMPARE(prompter.calls[0].text, u" Scheda iscritto"_s);
        QCOMPARE(delivered.count, 1);
        QCOMPARE(delivered.pages, 1);
        QCOMPARE(delivered.orientation, QPageLayout::Portrait);
        QCOMPARE(delivered.texts.value(u"txtStudente"_s), u"Rossi Mario"_s);
        QCOMPARE(delivered.texts.value(u"txtSesso"_s), u"M"_s);
        QCOMPARE(delivered.texts.value(u"txtlingue"_s), u"Inglese"_s);
        QCOMPARE(delivered.texts.value(u"txtNote"_s), u"da richiamare [urgente]"_s);
        // A field absent from the data reads as empty, whether the memo is blank or missing.
        QCOMPARE(delivered.texts.value(u"txtCitta"_s), QString());
        QCOMPARE(delivered.picture.size(), QSize(120, 160));
        QCOMPARE(QColor(delivered.picture.pixel(60, 80)), kPhotoColour);

        QVERIFY(!window->isVisible());
        QCOMPARE(window->result(), int(QDialog::Accepted));
    }

    void missingPhotoPrintsThePlaceholder_data() { addWindowColumns(); }
    void missingPhotoPrintsThePlaceholder()
    {
        QFETCH(WindowMaker, make);
        recordDeliveries();
        const auto window = make(context, workspaceData(false));
        // The placeholder is taken from the dialog's own imgTemp before the click, so the test
        // needs no knowledge of the image file.
        const QImage placeholder = window->imgTemp->pixmap().toImage();
        QTest::mouseClick(window->btnStampa, Qt::LeftButton);
        QCOMPARE(delivered.count, 1);
        QCOMPARE(delivered.picture, placeholder);
        QCOMPARE(delivered.picture.size(), QSize(307, 394));
    }

    void failureIsReportedAndTheWindowCloses_data() { addWindowColumns(); }
    void failureIsReportedAndTheWindowCloses()
    {
        QFETCH(WindowMaker, make);
        QFETCH(Kind, callKind);
        QFETCH(QString, failure);
        ReportDialogChecks::failureIsReportedAndTheWindowCloses(*make(context, workspaceData(true)), prompter,
                                                                callKind, failure);
    }

    void annullaClosesWithoutTouchingTheReport_data() { addWindowColumns(); }
    void annullaClosesWithoutTouchingTheReport()
    {
        QFETCH(WindowMaker, make);
        recordDeliveries();
        ReportDialogChecks::annullaClosesWithoutPrinting(*make(context, workspaceData(true)), prompter);
        // No document reaching the prompter is what shows the report was left untouched.
        QCOMPARE(delivered.count, 0);
    }
};

QTEST_MAIN(TestStudentSheetWindows)
#include "tst_student_sheet_windows.moc"
