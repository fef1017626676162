/*
 * The certificate print window. It gives CertificateWindow its names and hands the prepared
 * certificate to the Prompter's print, which shows the printer dialog first.
 */
#include "ui/awards/StampaAttestato.h"

#include "reports/PreparedReport.h"
#include "ui/Context.h"
#include "ui/Prompter.h"

using namespace Qt::StringLiterals;

StampaAttestato::StampaAttestato(Context &context, const Report::CertificateData &data, QWidget *parent)
    : CertificateWindow(context, data,
                        {"frmStampaAttestato", u" Stampa documento"_s, u"stampaattestato"_s, u"Stampa"_s,
                         u"Attenzione: la stampa non è andata a buon fine."_s},
                        parent)
{
}

void StampaAttestato::deliver(const Report::PreparedReport &certificate)
{
    // If the user cancels the printer dialog, nothing is printed and nothing is reported here.
    context().prompter.print(this, certificate);
}
