#pragma once

#include "reports/LessonSheet.h"
#include "ui/widgets/SheetPrintWindow.h"

// What the lesson sheet's preview and print windows share: the sheet window, filled from the
// lesson workspace's texts as they were when the window was opened.
class LessonSheetWindow : public SheetPrintWindow
{
    Q_OBJECT
protected:
    LessonSheetWindow(Context &context, const Report::LessonSheetTexts &texts, const Layout &layout, QWidget *parent);

    std::unique_ptr<Report::PreparedReport> prepareSheet() override;

private:
    const Report::LessonSheetTexts m_texts;
};

// frmAnteprimaLezione: shows the lesson sheet in the print preview.
class AnteprimaLezione final : public LessonSheetWindow
{
    Q_OBJECT
public:
    AnteprimaLezione(Context &context, const Report::LessonSheetTexts &texts, QWidget *parent);

protected:
    void deliver(const Report::PreparedReport &sheet) override { previewSheet(sheet); }
};

// frmStampaLezione: prints the lesson sheet through the printer dialog.
class StampaLezione final : public LessonSheetWindow
{
    Q_OBJECT
public:
    StampaLezione(Context &context, const Report::LessonSheetTexts &texts, QWidget *parent);

protected:
    void deliver(const Report::PreparedReport &sheet) override { printSheet(sheet); }
};
