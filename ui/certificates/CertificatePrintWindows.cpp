/*
 * Defines the preview and print windows of one certificate as two configurations of ReportDialog
 * that share geometry, logo handling and report preparation, differing only in names, captions,
 * failure message and action. The dialog is given the page data and a callback; when it runs the
 * callback with its logo, the callback copies the data, puts that logo in and prepares the
 * certificate report.
 */
#include "ui/certificates/CertificatePrintWindows.h"

#include "reports/PreparedReport.h"

using namespace Qt::StringLiterals;

namespace {

const ReportDialog::Geometry kGeometry{
    QSize(362, 287), QRect(18, 18, 327, 215), QRect(18, 243, 137, 28), QRect(208, 243, 137, 28)};

// The logo is taken as the window opens; the placeholder logo prints when there is none.
ReportDialog::Picture logo(const Report::CertificateData &data)
{
    // When data.logo is empty the dialog draws this resource at 166 by 80 instead.
    return {data.logo, u":/certificates/imgTemp.svg"_s, QSize(166, 80)};
}

ReportDialog::Prepare certificate(const Report::CertificateData &data)
{
    // The lambda holds its own copy of data, so the dialog can call it after the caller's data is
    // gone.
    return [data](const QImage &logo) {
        Report::CertificateData filled = data;
        filled.logo = logo;
        return Report::prepareCertificate(filled);
    };
}

const ReportDialog::Names kPreview{
    "frmAnteprimaAttestato", u" Anteprima di stampa"_s, u"anteprimaattestato"_s, u"Mostra anteprima"_s,
    u"Attenzione: la visualizzazione dell'anteprima di stampa non è andata a buon fine."_s,
    ReportDialog::Action::Preview};

const ReportDialog::Names kPrint{
    "frmStampaAttestato", u" Stampa documento"_s, u"stampaattestato"_s, u"Stampa"_s,
    u"Attenzione: la stampa non è andata a buon fine."_s, ReportDialog::Action::Print};

} // namespace

AnteprimaAttestato::AnteprimaAttestato(Context &context, const Report::CertificateData &data, QWidget *parent)
    : ReportDialog(context, kPreview, kGeometry, logo(data), certificate(data), parent)
{
}

StampaAttestato::StampaAttestato(Context &context, const Report::CertificateData &data, QWidget *parent)
    : ReportDialog(context, kPrint, kGeometry, logo(data), certificate(data), parent)
{
}
