#pragma once

#include <QDialog>
#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class QLabel;
class QPushButton;
struct Context;
namespace Report { class PreparedReport; }

// The small preview and print windows of the printed sheets (the trainee sheet, the lesson sheet,
// the certificate): a white box with a picture telling what happens, "Annulla" and the action
// button. The action prepares the report from what the workspace showed when the window opened,
// shows it in the preview or prints it through the printer dialog, and closes the window. Any
// failure on the way is reported with the window's own warning before it closes.
//
// A sheet that prints a picture (the trainee's photo, the certificate's logo) takes it once, as the
// window opens, into the hidden imgLogo; with no picture the placeholder in the hidden imgTemp is
// printed instead.
class ReportDialog : public QDialog
{
    Q_OBJECT
public:
    enum class Action { Preview, Print };

    struct Names {
        const char *windowName;
        QString caption;
        QString assetFolder;     // the window's pictures, ":/assets/<folder>/..."
        QString actionCaption;   // btnStampa
        QString failureMessage;
        Action action;
    };
    struct Geometry {
        QSize clientSize;
        QRect box;               // the white box with the explanation
        QRect annulla;           // btnAnnulla
        QRect stampa;            // btnStampa
    };
    // The place of the trainee and lesson sheets' windows.
    static const Geometry kSheetGeometry;

    struct Picture {
        QImage taken;            // what the workspace showed; null when it showed none
        QString placeholder;     // imgTemp's picture
        QSize size;
    };
    // The report filled with the window's data and, for a sheet with a picture, that picture.
    // Throws on any failure.
    using Prepare = std::function<std::unique_ptr<Report::PreparedReport>(const QImage &picture)>;

    QLabel *imgLogo = nullptr;   // hidden: the picture to print (only with a Picture)
    QLabel *imgTemp = nullptr;   // hidden: the placeholder printed when there is no picture
    QPushButton *btnAnnulla = nullptr;
    QPushButton *btnStampa = nullptr;

    void btnStampaClick();
    void btnAnnullaClick();

protected:
    ReportDialog(Context &context, const Names &names, const Geometry &layout,
                 const std::optional<Picture> &picture, Prepare prepare, QWidget *parent);

private:
    void FormShow(const QImage &picture);

    Context &m_context;
    const QString m_failureMessage;
    const Action m_action;
    const Prepare m_prepare;
};
