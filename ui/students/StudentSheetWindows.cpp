/*
 * Builds the trainee sheet's preview and print dialogs. Both hand ReportDialog the same geometry,
 * photo description and preparation function. They differ only in their Names block, whose last
 * entry picks preview or print.
 */
#include "ui/students/StudentSheetWindows.h"

#include "reports/PreparedReport.h"

using namespace Qt::StringLiterals;

namespace {

// The photo is taken as the window opens; the blank photo box prints when there is none.
ReportDialog::Picture photo(const Report::StudentSheetData &data)
{
    return {data.photo, u":/assets/studenti/imgBianco.svg"_s, QSize(307, 394)};
}

ReportDialog::Prepare sheet(const Report::StudentSheetData &data)
{
    // The data is captured by copy, so the sheet is prepared from the texts as they were when the
    // dialog was built; only the photo is replaced by the one ReportDialog passes in.
    return [data](const QImage &photo) {
        Report::StudentSheetData filled = data;
        filled.photo = photo;
        return Report::prepareStudentSheet(filled);
    };
}

const ReportDialog::Names kPreview{
    "frmAnteprimaStudenti", u" Anteprima di stampa"_s, u"anteprimastudenti"_s, u"Mostra anteprima"_s,
    u"Attenzione: la visualizzazione dell'anteprima di stampa non è andata a buon fine.\n\r\n\r"
    u"Si consiglia di ridurre le dimensioni della foto."_s,
    ReportDialog::Action::Preview};

const ReportDialog::Names kPrint{
    "frmStampaStudenti", u" Stampa scheda"_s, u"stampastudenti"_s, u"Stampa"_s,
    u"Attenzione: la stampa della scheda non è andata a buon fine.\n\r\n\r"
    u"Si consiglia di ridurre le dimensioni della foto."_s,
    ReportDialog::Action::Print};

} // namespace

AnteprimaStudenti::AnteprimaStudenti(Context &context, const Report::StudentSheetData &data, QWidget *parent)
    : ReportDialog(context, kPreview, kSheetGeometry, photo(data), sheet(data), parent)
{
}

StampaStudenti::StampaStudenti(Context &context, const Report::StudentSheetData &data, QWidget *parent)
    : ReportDialog(context, kPrint, kSheetGeometry, photo(data), sheet(data), parent)
{
}
