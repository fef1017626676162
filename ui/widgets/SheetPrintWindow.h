#pragma once

#include <QDialog>
#include <QString>

#include <memory>

class QPushButton;
struct Context;
namespace Report { class PreparedReport; }

// The small preview and print windows of the printed sheets: a white box with a picture telling
// what happens, "Annulla" and the action button, which prepares the sheet, hands it on (preview or
// print) and closes the window. Any failure on the way is reported with the window's own warning
// before it closes.
class SheetPrintWindow : public QDialog
{
    Q_OBJECT
public:
    struct Layout {
        const char *windowName;
        QString caption;
        QString assetFolder;     // the window's pictures, ":/assets/<folder>/..."
        QString actionCaption;   // btnStampa
        QString failureMessage;
    };

    QPushButton *btnAnnulla = nullptr;
    QPushButton *btnStampa = nullptr;

    void btnStampaClick();
    void btnAnnullaClick();

protected:
    SheetPrintWindow(Context &context, const Layout &layout, QWidget *parent);

    // Fills the sheet and prepares it; may throw.
    virtual std::unique_ptr<Report::PreparedReport> prepareSheet() = 0;
    // Shows or prints the prepared sheet.
    virtual void deliver(const Report::PreparedReport &sheet) = 0;
    Context &context() const { return m_context; }

    // For deliver(): the engine's preview, or the printer dialog and the print.
    void previewSheet(const Report::PreparedReport &sheet);
    void printSheet(const Report::PreparedReport &sheet);

private:
    Context &m_context;
    const QString m_failureMessage;
};
