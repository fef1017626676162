/*
 * Two report dialogs for the lesson sheet that share the geometry kSheetGeometry, an empty
 * optional argument and the same prepare callback, differing only in their Names: one previews the
 * sheet, the other prints it.
 */
#include "ui/courses/LessonSheetWindows.h"

#include "reports/PreparedReport.h"

using namespace Qt::StringLiterals;

namespace {

ReportDialog::Prepare sheet(const Report::LessonSheetTexts &texts)
{
    // The texts are captured by value, so the sheet shows them as they were when the dialog was
    // built; the image argument is not used.
    return [texts](const QImage &) { return Report::prepareLessonSheet(texts); };
}

// The last member selects preview, in contrast with kPrint's print action.
const ReportDialog::Names kPreview{
    "frmAnteprimaLezione", u" Anteprima di stampa"_s, u"lessonlists/anteprimalezione"_s,
    u"Mostra anteprima"_s,
    u"Attenzione: la visualizzazione dell'anteprima di stampa non è andata a buon fine.\n\r\n\r"
    u"Accertarsi che la stampante sia configurata correttamente."_s,
    ReportDialog::Action::Preview};

const ReportDialog::Names kPrint{
    "frmStampaLezione", u" Stampa documento"_s, u"lessonlists/stampalezione"_s, u"Stampa scheda"_s,
    u"Attenzione: la stampa non è andata a buon fine.\n\r\n\r"
    u"Accertarsi che la stampante sia configurata correttamente."_s,
    ReportDialog::Action::Print};

} // namespace

AnteprimaLezione::AnteprimaLezione(Context &context, const Report::LessonSheetTexts &texts, QWidget *parent)
    : ReportDialog(context, kPreview, kSheetGeometry, std::nullopt, sheet(texts), parent)
{
}

StampaLezione::StampaLezione(Context &context, const Report::LessonSheetTexts &texts, QWidget *parent)
    : ReportDialog(context, kPrint, kSheetGeometry, std::nullopt, sheet(texts), parent)
{
}
