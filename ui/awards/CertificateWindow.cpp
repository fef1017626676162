/*
 * Base of the certificate windows. It keeps the certificate data given at construction. Whenever
 * ReportDialog asks, it prepares the certificate with the logo that ReportDialog passes in.
 */
#include "ui/awards/CertificateWindow.h"

#include "reports/PreparedReport.h"

using namespace Qt::StringLiterals;

namespace {

const ReportDialog::Geometry kGeometry{
    QSize(362, 287), QRect(18, 18, 327, 215), QRect(18, 243, 137, 28), QRect(208, 243, 137, 28),
    u":/certificates/imgTemp.svg"_s, QSize(166, 80)};

} // namespace

CertificateWindow::CertificateWindow(Context &context, const Report::CertificateData &data, const Names &names,
                                     QWidget *parent)
    : ReportDialog(context, data.logo, names, kGeometry, parent)
    , m_data(data)
{
}

std::unique_ptr<Report::PreparedReport> CertificateWindow::prepare(const QImage &logo) const
{
    // A copy, so preparing again with a different logo never changes m_data.
    Report::CertificateData filled = m_data;
    filled.logo = logo;
    // The caller owns the result, through the returned unique_ptr.
    return Report::prepareCertificate(filled);
}
