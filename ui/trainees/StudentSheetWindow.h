#pragma once

#include "ui/Prompter.h"
#include "reports/StudentSheet.h"

#include <QDialog>
#include <QString>

class QLabel;
class QPushButton;
struct Context;
namespace Report { class PreparedReport; }

// What the trainee sheet's preview and print windows share: a picture telling what happens,
// "Annulla" and the action button, which fills the sheet from the workspace's texts and photo,
// hands it on (preview or print) and closes the window. Any failure on the way is reported with the
// window's own warning before it closes.
class StudentSheetWindow : public QDialog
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

    QLabel *imgLogo = nullptr;   // hidden: the photo to print
    QLabel *imgTemp = nullptr;   // hidden: the placeholder printed when there is no photo
    QPushButton *btnAnnulla = nullptr;
    QPushButton *btnStampa = nullptr;

    void btnStampaClick();
    void btnAnnullaClick();

protected:
    StudentSheetWindow(Context &context, const Report::StudentSheetData &data, const Layout &layout, QWidget *parent);

    // Shows or prints the prepared sheet.
    virtual void deliver(const Report::PreparedReport &sheet) = 0;
    Context &context() const { return m_context; }

private:
    void FormShow();

    Context &m_context;
    const Report::StudentSheetData m_data;
    const QString m_failureMessage;
};
