/*
 * The preview variant of the trainee sheet window: the constructor passes an object name, title,
 * key, button caption and failure message to StudentSheetWindow, and deliver sends the prepared
 * sheet to previewSheet.
 */
#include "ui/trainees/AnteprimaStudenti.h"

#include "ui/Context.h"
#include "reports/PreparedReport.h"

using namespace Qt::StringLiterals;

AnteprimaStudenti::AnteprimaStudenti(Context &context, const Report::StudentSheetData &data, QWidget *parent)
    : StudentSheetWindow(context, data,
                         {"frmAnteprimaStudenti", u" Anteprima di stampa"_s, u"anteprimastudenti"_s,
                          u"Mostra anteprima"_s,
                          u"Attenzione: la visualizzazione dell'anteprima di stampa non è andata a buon fine.\n\r\n\r"
                          u"Si consiglia di ridurre le dimensioni della foto."_s},
                         parent)
{
}

void AnteprimaStudenti::deliver(const Report::PreparedReport &sheet)
{
    previewSheet(sheet);
}
