#pragma once

#include "ui/trainees/StudentSheetWindow.h"

// frmAnteprimaStudenti: shows the trainee sheet in the print preview.
class AnteprimaStudenti final : public StudentSheetWindow
{
    Q_OBJECT
public:
    AnteprimaStudenti(Context &context, const Report::StudentSheetData &data, QWidget *parent);

protected:
    void deliver(const Report::PreparedReport &sheet) override;
};
