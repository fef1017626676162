#pragma once

#include "reports/StudentSheet.h"
#include "ui/widgets/ReportDialog.h"

#include <QString>

// What the trainee sheet's preview and print windows share: the sheet filled from the workspace's
// texts and photo (see ReportDialog).
class StudentSheetWindow : public ReportDialog
{
    Q_OBJECT
protected:
    StudentSheetWindow(Context &context, const Report::StudentSheetData &data, const Names &names, QWidget *parent);

    std::unique_ptr<Report::PreparedReport> prepare(const QImage &photo) const override;

private:
    const Report::StudentSheetData m_data;
};
