/*
 * Puts the real Qt dialogs behind Prompter: message boxes, file dialogs, the printer dialog and
 * the report preview. It also turns the program's pipe-separated file filters into Qt's filter
 * syntax. Printing and preview share one path: the preview window's print action calls print.
 * print falls back to a PDF file when no printer is installed, and renders either the whole
 * document or the chosen page range.
 */
#include "ui/Prompter.h"

#include "reports/Document.h"
#include "reports/PageSelection.h"
#include "reports/Renderer.h"
#include "ui/widgets/ReportPreview.h"

#include <QDesktopServices>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>

#include <algorithm>

using namespace Qt::StringLiterals;

// Captions and patterns are taken in pairs, so an odd part left over at the end is ignored. For
// example, "Testo|*.txt;*.log" becomes "Testo (*.txt *.log)", and several pairs are joined with
// ";;".
QString qtFileFilter(const QString &pipeFilter)
{
    const QStringList parts = pipeFilter.split(u'|');
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString patterns = parts[i + 1];
        patterns.replace(u';', u' ');
        // Qt shows the whole filter and takes its patterns from the last parentheses: a caption
        // that already names its patterns gets the real ones in their place, not a second pair.
        QString caption = parts[i];
        // Static, so the expression is built once. It removes only a group in parentheses at the
        // very end of the caption, together with the blanks around it.
        static const QRegularExpression trailingPatterns(u"\\s*\\([^()]*\\)\\s*$"_s);
        caption.remove(trailingPatterns);
        filters << caption + u" ("_s + patterns.simplified() + u')';
    }
    return filters.join(u";;"_s);
}

void QtPrompter::message(QWidget *parent, MessageKind kind, const QString &text)
{
    const QString title = u" Lievitora"_s;
    // Only Plain gets a single OK button. For the other kinds the button pressed is not used.
    const auto buttons = kind == MessageKind::Plain ? QMessageBox::Ok : QMessageBox::Ok | QMessageBox::Cancel;
    switch (kind) {
    case MessageKind::Warning:
        QMessageBox::warning(parent, title, text, buttons);
        break;
    case MessageKind::Error:
        QMessageBox::critical(parent, title, text, buttons);
        break;
    case MessageKind::Information:
        QMessageBox::information(parent, title, text, buttons);
        break;
    case MessageKind::Plain: {
        // A box with no icon, run with exec; the button pressed is not read.
        QMessageBox box(QMessageBox::NoIcon, title, text, buttons, parent);
        box.exec();
        break;
    }
    }
}

bool QtPrompter::confirm(QWidget *parent, const QString &text)
{
    return QMessageBox::question(parent, u" Lievitora"_s, text, QMessageBox::Yes | QMessageBox::No)
           == QMessageBox::Yes;
}

int QtPrompter::ask(QWidget *parent, const QString &text, const QStringList &buttons)
{
    // The box starts with no standard buttons, and every caption is added as a custom button.
    QMessageBox box(QMessageBox::Warning, u" Lievitora"_s, text, QMessageBox::NoButton, parent);
    QList<QAbstractButton *> pressed;
    for (const QString &caption : buttons)
        pressed << box.addButton(caption, pressed.isEmpty() ? QMessageBox::AcceptRole : QMessageBox::ActionRole);
    // With no captions there is nothing to press, so -1 comes back and no box is shown.
    if (pressed.isEmpty())
        return -1;
    box.setDefaultButton(qobject_cast<QPushButton *>(pressed.first()));
    box.setEscapeButton(pressed.last());
    box.exec();
    // A clicked button that is not one of those added counts as the last one, the same as Escape.
    // With three buttons, that gives 2.
    const qsizetype index = pressed.indexOf(box.clickedButton());
    return int(index >= 0 ? index : pressed.size() - 1);
}

QString QtPrompter::openFileName(QWidget *parent, const FileDialogRequest &request)
{
    return QFileDialog::getOpenFileName(parent, request.title, QString(), qtFileFilter(request.filter));
}

QString QtPrompter::saveFileName(QWidget *parent, const FileDialogRequest &request)
{
    // A dialog object rather than the static call, so that the default suffix and the proposed
    // name can be set on it.
    QFileDialog dialog(parent, request.title, QString(), qtFileFilter(request.filter));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(request.defaultSuffix);
    dialog.selectFile(request.proposedName);
    // A cancel, or an accept with no file selected, gives an empty path.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

int QtPrompter::runModal(QDialog &dialog)
{
    return dialog.exec();
}

void QtPrompter::openExternal(const QUrl &url)
{
    if (url.isValid() && !url.isEmpty())
        QDesktopServices::openUrl(url); // the result is not reported, as with any shell-open
}

void QtPrompter::preview(QWidget *parent, const Report::Document &document, const QString &caption)
{
    // The preview runs modally, so the document reference held by the print action stays valid for
    // as long as that action can be triggered.
    ReportPreview window(document, caption, [this, &document](QWidget *over) { print(over, document); }, parent);
    window.setWindowState(window.windowState() | Qt::WindowMaximized);
    window.exec();
}

namespace {

const QString noPrinterMessage =
    u"Attenzione: nel sistema non è installata nessuna stampante.\n\n"
    u"Nella finestra di stampa che segue è comunque possibile salvare il documento in un file PDF."_s;
const QString printFailedMessage = u"Attenzione: la stampa non è riuscita."_s;

// Where a PDF is proposed when there is no printer to print on.
QString proposedPdfPath(const Report::Document &document)
{
    // The home folder is used when there is no Documents folder. A document with no name is
    // proposed as Stampa.pdf.
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty() || !QDir(folder).exists())
        folder = QDir::homePath();
    const QString name = document.name().isEmpty() ? u"Stampa"_s : document.name();
    return QDir(folder).filePath(name + u".pdf"_s);
}

} // namespace

void QtPrompter::print(QWidget *parent, const Report::Document &document)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(document.name());
    // The printer takes the document's page layout, so the dialog opens on its paper size and
    // orientation.
    printer.setPageLayout(document.pageLayout());
    // With no printer the dialog still offers printing to a PDF file; it opens on that choice.
    if (QPrinterInfo::availablePrinters().isEmpty()) {
        message(parent, MessageKind::Warning, noPrinterMessage);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(proposedPdfPath(document));
    }
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(u" Stampa"_s);
    // A minimum of 1 keeps the page range valid even for a document with no pages.
    dialog.setMinMax(1, std::max(1, document.pageCount()));
    dialog.setOption(QAbstractPrintDialog::PrintToFile);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange);
    if (dialog.exec() != QDialog::Accepted)
        return;
    bool printed = false;
    // A page range renders only the pages the user chose, through a PageSelection. Any other
    // choice renders the whole document.
    if (printer.printRange() == QPrinter::PageRange)
        printed = Report::render(Report::PageSelection(document, printer.fromPage(), printer.toPage()), printer);
    else
        printed = Report::render(document, printer);
    if (!printed)
        message(parent, MessageKind::Error, printFailedMessage);
}
