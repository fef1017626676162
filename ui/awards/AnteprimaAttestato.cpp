/*
 * The certificate preview window. It gives ReportDialog its object name, title, button text and
 * failure message. When the prepared certificate is delivered, it shows it in the Prompter's
 * preview, with the certificate name as the caption.
 */
#include "ui/awards/AnteprimaAttestato.h"

#include "reports/PreparedReport.h"
#include "ui/Context.h"
#include "ui/Prompter.h"

using namespace Qt::StringLiterals;

AnteprimaAttestato::AnteprimaAttestato(Context &context, const Report::CertificateData &data, QWidget *parent)
    : CertificateWindow(context, data,
                        {"frmAnteprimaAttestato", u" Anteprima di stampa"_s, u"anteprimaattestato"_s,
                         u"Mostra anteprima"_s,
                         u"Attenzione: la visualizzazione dell'anteprima di stampa non è andata a buon fine."_s},
                        parent)
{
}

void AnteprimaAttestato::deliver(const Report::PreparedReport &certificate)
{
    // The leading blank matches the window titles in this program, which all start with a space.
    context().prompter.preview(this, certificate, u' ' + certificate.name());
}
