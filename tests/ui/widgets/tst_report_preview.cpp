/*
 * Checks the report preview window against a prepared result-list report. init builds a fresh
 * report and a preview whose print callback only records the widget it is asked to print over, and
 * each test drives the preview through its toolbar actions. Between them the tests cover the
 * toolbar texts and window title, the page count and orientation, the zoom factor and mode, the
 * full-screen toggle, the print callback and the dialog result. cleanup destroys the preview
 * before finish(), so no preview outlives the fixture's context.
 */
#include "reports/PreparedReport.h"
#include "reports/ResultListReport.h"
#include "tests/support/WindowFixture.h"
#include "ui/widgets/ReportPreview.h"

#include <QAction>
#include <QPrintPreviewWidget>
#include <QToolBar>

using namespace Qt::StringLiterals;

class TestReportPreview : public QObject, private ContextFixture
{
    Q_OBJECT

private:
    std::unique_ptr<Report::PreparedReport> report;
    // Every widget the print callback received, in call order; emptied in init so each test starts
    // with none.
    QList<QWidget *> printedFrom;
    std::unique_ptr<ReportPreview> preview;

    // Actions are fetched by the names passed here, which differ from the texts the toolbar shows
    // and offersPrintZoomFullScreenAndCloseOnly compares.
    QAction *action(const char *name) { return control<QAction>(*preview, name); }

private slots:
    void init()
    {
        start();
        QStringList lines;
        // The page count is never hard-coded: showsEveryPrintedPage compares the preview with
        // whatever count the prepared report gives for these lines.
        for (int i = 0; i < 129; ++i)
            lines << u"riga %1"_s.arg(i);
        report = Report::prepareResultList(u"Titolo"_s, lines, {}, QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5)));
        printedFrom.clear();
        // The callback only appends, so a test that never triggers printing sees printedFrom stay
        // empty.
        preview = std::make_unique<ReportPreview>(*report, u" Riepilogo dati"_s,
                                                  [this](QWidget *over) { printedFrom << over; }, nullptr);
    }

    void cleanup()
    {
        preview.reset();
        finish();
    }

    void offersPrintZoomFullScreenAndCloseOnly()
    {
        const auto *toolBar = preview->findChild<QToolBar *>();
        QVERIFY(toolBar);
        QStringList texts;
        // Separators are skipped, so only the seven labelled actions are compared, in toolbar
        // order.
        for (const QAction *a : toolBar->actions())
            if (!a->isSeparator())
                texts << a->text();
        QCOMPARE(texts, (QStringList{u"Stampa"_s, u"Ingrandisci"_s, u"Riduci"_s, u"Pagina intera"_s,
                                     u"Larghezza pagina"_s, u"Schermo intero"_s, u"Chiudi"_s}));
        QCOMPARE(preview->windowTitle(), u" Riepilogo dati"_s);
    }

    void showsEveryPrintedPage()
    {
        preview->show();
        // Refreshed after show, so the page count and orientation are read from the pages as laid
        // out.
        preview->pages()->updatePreview();
        QCOMPARE(preview->pages()->pageCount(), report->pageCount());
        QCOMPARE(preview->pages()->orientation(), QPageLayout::Landscape);
    }

    void zooms()
    {
        preview->show();
        preview->pages()->updatePreview();
        // One zoom in must raise the factor; two zoom-outs are needed to go below the start, since
        // the first only undoes the zoom in.
        const qreal start = preview->pages()->zoomFactor();
        action("actIngrandisci")->trigger();
        QVERIFY(preview->pages()->zoomFactor() > start);
        action("actRiduci")->trigger();
        action("actRiduci")->trigger();
        QVERIFY(preview->pages()->zoomFactor() < start);
        action("actLarghezzaPagina")->trigger();
        QCOMPARE(preview->pages()->zoomMode(), QPrintPreviewWidget::FitToWidth);
        action("actPaginaIntera")->trigger();
        QCOMPARE(preview->pages()->zoomMode(), QPrintPreviewWidget::FitInView);
    }

    void goesFullScreenAndBack()
    {
        preview->show();
        action("actSchermoIntero")->trigger();
        QVERIFY(preview->windowState() & Qt::WindowFullScreen);
        // The same action a second time must leave full screen, so it works as a toggle.
        action("actSchermoIntero")->trigger();
        QVERIFY(!(preview->windowState() & Qt::WindowFullScreen));
    }

    void printsOverThePreview()
    {
        action("actStampa")->trigger();
        QCOMPARE(printedFrom, QList<QWidget *>{preview.get()});
    }

    void closes()
    {
        preview->show();
        action("actChiudi")->trigger();
        QVERIFY(!preview->isVisible());
        QCOMPARE(preview->result(), int(QDialog::Rejected));
        // Closing must not reach the print callback.
        QVERIFY(printedFrom.isEmpty());
    }
};

QTEST_MAIN(TestReportPreview)
#include "tst_report_preview.moc"
