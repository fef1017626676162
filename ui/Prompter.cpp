#include "Prompter.h"

#include "Document.h"
#include "Renderer.h"

#include <QDesktopServices>
#include <QDialog>
#include <QFileDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRegularExpression>

using namespace Qt::StringLiterals;

QString qtFileFilter(const QString &pipeFilter)
{
    const QStringList parts = pipeFilter.split(u'|');
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString patterns = parts[i + 1];
        patterns.replace(u';', u' ');
        filters << parts[i] + u" ("_s + patterns.simplified() + u')';
    }
    return filters.join(u";;"_s);
}

void QtPrompter::message(QWidget *parent, MessageKind kind, const QString &text)
{
    const QString title = u" Lievitora"_s;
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

QString QtPrompter::openFileName(QWidget *parent, const FileDialogRequest &request)
{
    return QFileDialog::getOpenFileName(parent, request.title, QString(), qtFileFilter(request.filter));
}

QString QtPrompter::saveFileName(QWidget *parent, const FileDialogRequest &request)
{
    QFileDialog dialog(parent, request.title, QString(), qtFileFilter(request.filter));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(request.defaultSuffix);
    dialog.selectFile(request.proposedName);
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
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageLayout(document.pageLayout());
    QPrintPreviewDialog dialog(&printer, parent);
    dialog.setWindowTitle(caption);
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                     [&document](QPrinter *target) { Report::render(document, *target); });
    dialog.setWindowState(dialog.windowState() | Qt::WindowMaximized);
    dialog.exec();
}

void QtPrompter::print(QWidget *parent, const Report::Document &document)
{
    if (QPrinterInfo::availablePrinters().isEmpty()) {
        QMessageBox::warning(parent, u" Lievitora"_s,
                             u"Attenzione: non è installata nessuna stampante. "
                             u"Installare una stampante e ripetere la stampa."_s);
        return;
    }
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageLayout(document.pageLayout());
    QPrintDialog dialog(&printer, parent);
    if (dialog.exec() != QDialog::Accepted)
        return;
    if (!Report::render(document, printer))
        QMessageBox::critical(parent, u" Lievitora"_s, u"Attenzione: la stampa non è riuscita."_s);
}
