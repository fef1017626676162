// The lesson sheet's preview and print windows: their layout, the sheet they hand on, filled from
// the workspace's texts, and the warning when the preview or the print fails.
#include "reports/PreparedReport.h"
#include "tests/support/ReportDialogChecks.h"
#include "tests/support/WindowFixture.h"
#include "ui/courses/LessonSheetWindows.h"

#include <QLabel>
#include <QPushButton>

#include <stdexcept>

using namespace Qt::StringLiterals;
using Kind = FakePrompter::Kind;
using Report::LessonSheetTexts;

// Registered so the Kind column can be stored in QTest data rows and read back with QFETCH.
Q_DECLARE_METATYPE(FakePrompter::Kind)

namespace {

using WindowMaker = std::function<std::unique_ptr<ReportDialog>(Context &, const LessonSheetTexts &)>;

// Workspace texts with stray blanks and CRLF line breaks in the participants. The delivered sheet
// must show them trimmed, with LF breaks and no trailing break.
LessonSheetTexts workspaceTexts()
{
    LessonSheetTexts t;
    t.courseName = u" Pizzaiolo base "_s;
    t.recordNumber = u"7"_s;
    t.tipo = u"Impasti  "_s;
    t.data = u"03/02/2026"_s;
    t.oraInizio = u"09:00"_s;
    t.oraFine = u"12:30"_s;
    t.istruttore = u" Gennaro Esposito"_s;
    t.partecipanti = u"Rossi Mario (cel. 333)\r\nVerdi Anna (cel. 334)\r\n"_s;
    t.totale = u"2"_s;
    t.location = u"Aula 1"_s;
    t.note = u"[portare il grembiule]"_s;
    return t;
}

} // namespace

// Lets the window factory travel in a data row, so each test runs once for the preview and once
// for the print window.
Q_DECLARE_METATYPE(WindowMaker)

class TestLessonSheetWindows : public QObject, private ContextFixture
{
    Q_OBJECT

private:
    // Text of each Memo object on the delivered sheet's first page, keyed by object name. It is
    // filled by the onDocument callback.
    QHash<QString, QString> deliveredTexts;
    int deliveredPages = 0;

    // Shared data rows for both windows: factory, object name, caption, action button text, the
    // prompter call the action makes, and the message shown when it fails.
    static void addWindowColumns()
    {
        QTest::addColumn<WindowMaker>("make");
        QTest::addColumn<QString>("windowName");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("action");
        QTest::addColumn<Kind>("callKind");
        QTest::addColumn<QString>("failure");
        QTest::newRow("preview")
            << WindowMaker(makeWindow<AnteprimaLezione, const LessonSheetTexts &>) << u"frmAnteprimaLezione"_s
            << u" Anteprima di stampa"_s << u"Mostra anteprima"_s << Kind::Preview
            << u"Attenzione: la visualizzazione dell'anteprima di stampa non è andata a buon fine.\n\r\n\r"
               u"Accertarsi che la stampante sia configurata correttamente."_s;
        QTest::newRow("print")
            << WindowMaker(makeWindow<StampaLezione, const LessonSheetTexts &>) << u"frmStampaLezione"_s
            << u" Stampa documento"_s << u"Stampa scheda"_s << Kind::Print
            << u"Attenzione: la stampa non è andata a buon fine.\n\r\n\r"
               u"Accertarsi che la stampante sia configurata correttamente."_s;
    }

private slots:
    void init()
    {
        start();
        deliveredTexts.clear();
        deliveredPages = 0;
    }
    void cleanup() { finish(); }

    void layout_data() { addWindowColumns(); }
    void layout()
    {
        QFETCH(WindowMaker, make);
        QFETCH(QString, windowName);
        QFETCH(QString, caption);
        QFETCH(QString, action);
        // Both windows share one size and the same geometry for the frame and the two buttons.
        ReportDialogChecks::hasLayout(*make(context, workspaceTexts()),
                                      {windowName, caption, action, QSize(364, 287), QRect(18, 18, 326, 215),
                                       QRect(18, 243, 145, 28), QRect(200, 243, 145, 28)});
    }

    void actionHandsOnTheFilledSheetAndCloses_data() { addWindowColumns(); }
    void actionHandsOnTheFilledSheetAndCloses()
    {
        QFETCH(WindowMaker, make);
        QFETCH(Kind, callKind);
        // Runs when the prompter receives the document. It checks the document is a prepared
        // report and records its page count and every Memo text on page 0.
        prompter.onDocument = [this](const Report::Document &document) {
            const auto *sheet = dynamic_cast<const Report::PreparedReport *>(&document);
            QVERIFY(sheet);
            deliveredPages = sheet->pageCount();
            for (const Report::Object &object : sheet->objectsOn(0))
                if (object.kind == Report::ObjectKind::Memo)
                    deliveredTexts.insert(object.name, object.joinedText());
        };
        const auto window = make(context, workspaceTexts());
        window->show();
        QTest::mouseClick(window->btnStampa, Qt::LeftButton);

        QCOMPARE(prompter.calls.size(), 1);
        QCOMPARE(prompter.calls[0].kind, callKind);
        // Only the preview call carries a caption text to check.
        if (callKind == Kind::Preview)
            QCOMPARE(prompter.calls[0].text, u" Scheda Lezione"_s);
        QCOMPARE(deliveredPages, 1);
        // Course name and type are trimmed, and the record number is shown as "Lezione n. 7".
        QCOMPARE(deliveredTexts.value(u"lblNome"_s), u"Pizzaiolo base"_s);
        QCOMPARE(deliveredTexts.value(u"txtPagina"_s), u"Lezione n. 7"_s);
        QCOMPARE(deliveredTexts.value(u"txtTipo"_s), u"Impasti"_s);
        QCOMPARE(deliveredTexts.value(u"txtIstruttore"_s), u"Gennaro Esposito"_s);
        QCOMPARE(deliveredTexts.value(u"txtPartecipanti"_s), u"Rossi Mario (cel. 333)\nVerdi Anna (cel. 334)"_s);
        QCOMPARE(deliveredTexts.value(u"txtNote"_s), u"[portare il grembiule]"_s);
        QVERIFY(!window->isVisible());
        // After a successful action the dialog is hidden and accepted.
        QCOMPARE(window->result(), int(QDialog::Accepted));
    }

    void annullaClosesWithoutASheet_data() { addWindowColumns(); }
    void annullaClosesWithoutASheet()
    {
        QFETCH(WindowMaker, make);
        ReportDialogChecks::annullaClosesWithoutPrinting(*make(context, workspaceTexts()), prompter);
    }

    void failureIsReportedAndTheWindowCloses_data() { addWindowColumns(); }
    void failureIsReportedAndTheWindowCloses()
    {
        QFETCH(WindowMaker, make);
        QFETCH(Kind, callKind);
        QFETCH(QString, failure);
        ReportDialogChecks::failureIsReportedAndTheWindowCloses(*make(context, workspaceTexts()), prompter,
                                                                callKind, failure);
    }
};

QTEST_MAIN(TestLessonSheetWindows)
#include "tst_lesson_sheet_windows.moc"
