/*
 * A modal print-preview window over a Report::Document that it holds only by reference, so the
 * document must outlive the window. The window owns a high-resolution QPrinter set to the
 * document's name and page layout, and a QPrintPreviewWidget that redraws by rendering the whole
 * document onto that printer each time it asks for pages. The toolbar actions zoom, fit, switch
 * full screen and close. Printing is not done here: the print action calls the supplied callback
 * with this window as the parent.
 */
#include "ui/widgets/ReportPreview.h"

#include "reports/Document.h"
#include "reports/Renderer.h"

#include <QAction>
#include <QPrintPreviewWidget>
#include <QToolBar>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {
// Each zoom press scales by 1.25, so two presses give 1.5625 times.
constexpr qreal zoomStep = 1.25;
}

ReportPreview::ReportPreview(const Report::Document &document, const QString &caption,
                             std::function<void(QWidget *)> print, QWidget *parent)
    : QDialog(parent)
    , m_document(document)
    , m_printer(QPrinter::HighResolution)
{
    setObjectName(u"frmAnteprima"_s);
    setWindowTitle(caption);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint
                   | Qt::WindowCloseButtonHint);
    setModal(true);
    m_printer.setDocName(document.name());
    // Set before the preview widget exists, so its pages use the document's page layout from the
    // start.
    m_printer.setPageLayout(document.pageLayout());

    auto *toolBar = new QToolBar(this);
    toolBar->setObjectName(u"tbrAnteprima"_s);
    toolBar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    m_pages = new QPrintPreviewWidget(&m_printer, this);
    m_pages->setObjectName(u"pagAnteprima"_s);
    m_pages->setViewMode(QPrintPreviewWidget::SinglePageView);
    // The pages open fitted whole into the view.
    m_pages->fitInView();
    connect(m_pages, &QPrintPreviewWidget::paintRequested, this,
            [this](QPrinter *printer) { Report::render(m_document, *printer); });

    QAction *printAction = makeAction("actStampa", u"Stampa"_s, QKeySequence::Print);
    QAction *zoomIn = makeAction("actIngrandisci", u"Ingrandisci"_s, QKeySequence::ZoomIn);
    QAction *zoomOut = makeAction("actRiduci", u"Riduci"_s, QKeySequence::ZoomOut);
    QAction *wholePage = makeAction("actPaginaIntera", u"Pagina intera"_s, QKeySequence());
    QAction *pageWidth = makeAction("actLarghezzaPagina", u"Larghezza pagina"_s, QKeySequence());
    QAction *fullScreen = makeAction("actSchermoIntero", u"Schermo intero"_s, QKeySequence::FullScreen);
    QAction *close = makeAction("actChiudi", u"Chiudi"_s, QKeySequence());
    // Checkable so that toggled carries the on or off state to toggleFullScreen.
    fullScreen->setCheckable(true);
    toolBar->addActions({printAction});
    toolBar->addSeparator();
    toolBar->addActions({zoomIn, zoomOut, wholePage, pageWidth});
    toolBar->addSeparator();
    toolBar->addActions({fullScreen, close});

    // The callback is copied into the lambda; m_printer serves only the preview.
    connect(printAction, &QAction::triggered, this, [this, print] { print(this); });
    connect(zoomIn, &QAction::triggered, this, [this] { m_pages->zoomIn(zoomStep); });
    connect(zoomOut, &QAction::triggered, this, [this] { m_pages->zoomOut(zoomStep); });
    connect(wholePage, &QAction::triggered, m_pages, &QPrintPreviewWidget::fitInView);
    connect(pageWidth, &QAction::triggered, m_pages, &QPrintPreviewWidget::fitToWidth);
    connect(fullScreen, &QAction::toggled, this, &ReportPreview::toggleFullScreen);
    connect(close, &QAction::triggered, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(toolBar);
    layout->addWidget(m_pages, 1);
    // The starting size; the layout gives any extra height to the pages through their stretch of
    // 1.
    resize(900, 700);
}

QAction *ReportPreview::makeAction(const char *name, const QString &text, const QKeySequence &shortcut)
{
    auto *action = new QAction(text, this);
    action->setObjectName(QString::fromLatin1(name));
    action->setShortcut(shortcut);
    action->setToolTip(text);
    // Added to the window itself so the shortcut works anywhere in it, not only through the
    // toolbar.
    QWidget::addAction(action);
    return action;
}

void ReportPreview::toggleFullScreen(bool on)
{
    // Only the full-screen bit changes: a maximized window turned on becomes maximized and full
    // screen, and turned off returns to maximized.
    setWindowState(on ? windowState() | Qt::WindowFullScreen : windowState() & ~Qt::WindowFullScreen);
}
