/*
 * The print variant of the trainee sheet window: built the same way as the preview with its own
 * names and failure message, but deliver hands the prepared sheet to printSheet.
 */
#include "ui/trainees/StampaStudenti.h"

#include "ui/Context.h"
#include "reports/PreparedReport.h"

using namespace Qt::StringLiterals;

StampaStudenti::StampaStudenti(Context &context, const Report::StudentSheetData &data, QWidget *parent)
    : StudentSheetWindow(context, data,
                         {"frmStampaStudenti", u" Stampa scheda"_s, u"stampastudenti"_s, u"Stampa"_s,
                          u"Attenzione: la stampa della scheda non è andata a buon fine.\n\r\n\r"
                          u"Si consiglia di ridurre le dimensioni della foto."_s},
                         parent)
{
}

void StampaStudenti::deliver(const Report::PreparedReport &sheet)
{
    printSheet(sheet);
}
