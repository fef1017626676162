#pragma once

#include <QDialog>
#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>

#include <memory>

class QLabel;
class QPushButton;
struct Context;
namespace Report { class PreparedReport; }

// What the small preview and print windows of the printed sheets share (the trainee sheet, the
// certificate): a white box with a picture telling what happens, "Annulla" and the action button.
// The action fills the window's report from what its workspace showed when the window opened and
// the picture taken then (or the placeholder when there was none), hands it on (preview or print)
// and closes the window. Any failure on the way is reported with the window's own warning before
// it closes.
class ReportDialog : public QDialog
{
    Q_OBJECT
public:
    struct Names {
        const char *windowName;
        QString caption;
        QString assetFolder;     // the window's pictures, ":/assets/<folder>/..."
        QString actionCaption;   // btnStampa
        QString failureMessage;
    };
    struct Geometry {
        QSize clientSize;
        QRect box;               // the white box with the explanation
        QRect annulla;           // btnAnnulla
        QRect stampa;            // btnStampa
        QString placeholder;     // imgTemp's picture
        QSize placeholderSize;
    };

    QLabel *imgLogo = nullptr;   // hidden: the picture to print
    QLabel *imgTemp = nullptr;   // hidden: the placeholder printed when there is no picture
    QPushButton *btnAnnulla = nullptr;
    QPushButton *btnStampa = nullptr;

    void btnStampaClick();
    void btnAnnullaClick();

protected:
    ReportDialog(Context &context, const QImage &picture, const Names &names, const Geometry &layout,
                 QWidget *parent);

    // The report filled with the window's data and this picture. Throws on any failure.
    virtual std::unique_ptr<Report::PreparedReport> prepare(const QImage &picture) const = 0;
    // Shows or prints the prepared report.
    virtual void deliver(const Report::PreparedReport &report) = 0;
    Context &context() const { return m_context; }

private:
    void FormShow(const QImage &picture);

    Context &m_context;
    const QString m_failureMessage;
};
