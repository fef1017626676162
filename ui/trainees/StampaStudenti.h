#pragma once

#include "ui/trainees/StudentSheetWindow.h"

// frmStampaStudenti: prints the trainee sheet through the printer dialog.
class StampaStudenti final : public StudentSheetWindow
{
    Q_OBJECT
public:
    StampaStudenti(Context &context, const Report::StudentSheetData &data, QWidget *parent);

protected:
    void deliver(const Report::PreparedReport &sheet) override;
};
