#pragma once

#include "reports/StudentSheet.h"
#include "ui/widgets/ReportDialog.h"

// frmAnteprimaStudenti: shows the trainee sheet, with the photo on screen, in the print preview.
class AnteprimaStudenti final : public ReportDialog
{
    Q_OBJECT
public:
    AnteprimaStudenti(Context &context, const Report::StudentSheetData &data, QWidget *parent);
};

// frmStampaStudenti: prints the trainee sheet through the printer dialog.
class StampaStudenti final : public ReportDialog
{
    Q_OBJECT
public:
    StampaStudenti(Context &context, const Report::StudentSheetData &data, QWidget *parent);
};
