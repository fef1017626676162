#pragma once

#include <QDialog>
#include <QPrinter>

#include <functional>

class QAction;
class QPrintPreviewWidget;
namespace Report { class Document; }

// The print preview: the prepared pages as they will come out, with print, zoom, full screen and
// close. Nothing on the pages can be changed, nor the page set up.
class ReportPreview : public QDialog
{
    Q_OBJECT
public:
    // `print` is called with this window as the parent when the user asks to print.
    ReportPreview(const Report::Document &document, const QString &caption,
                  std::function<void(QWidget *)> print, QWidget *parent);

    QPrintPreviewWidget *pages() const { return m_pages; }

private:
    QAction *makeAction(const char *name, const QString &text, const QKeySequence &shortcut);
    void toggleFullScreen(bool on);

    const Report::Document &m_document;
    QPrinter m_printer;
    QPrintPreviewWidget *m_pages = nullptr;
};
