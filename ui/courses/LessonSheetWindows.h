#pragma once

#include "reports/LessonSheet.h"
#include "ui/widgets/ReportDialog.h"

// frmAnteprimaLezione: shows the lesson sheet, filled from the lesson workspace's texts as they
// were when the window was opened, in the print preview.
class AnteprimaLezione final : public ReportDialog
{
    Q_OBJECT
public:
    AnteprimaLezione(Context &context, const Report::LessonSheetTexts &texts, QWidget *parent);
};

// frmStampaLezione: prints the lesson sheet through the printer dialog.
class StampaLezione final : public ReportDialog
{
    Q_OBJECT
public:
    StampaLezione(Context &context, const Report::LessonSheetTexts &texts, QWidget *parent);
};
