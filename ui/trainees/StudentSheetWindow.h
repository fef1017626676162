#pragma once

#include "reports/StudentSheet.h"
#include "ui/widgets/SheetPrintWindow.h"

class QLabel;

// What the trainee sheet's preview and print windows share: the sheet window, filled from the
// workspace's texts and photo.
class StudentSheetWindow : public SheetPrintWindow
{
    Q_OBJECT
public:
    QLabel *imgLogo = nullptr;   // hidden: the photo to print
    QLabel *imgTemp = nullptr;   // hidden: the placeholder printed when there is no photo

protected:
    StudentSheetWindow(Context &context, const Report::StudentSheetData &data, const Layout &layout, QWidget *parent);

    std::unique_ptr<Report::PreparedReport> prepareSheet() override;

private:
    void FormShow();

    const Report::StudentSheetData m_data;
};
