#pragma once

#include "reports/CertificateReport.h"
#include "ui/widgets/ReportDialog.h"

#include <QString>

// What the certificate's preview and print windows share: the certificate filled from the texts,
// the border and the logo the workspace shows (see ReportDialog).
class CertificateWindow : public ReportDialog
{
    Q_OBJECT
protected:
    CertificateWindow(Context &context, const Report::CertificateData &data, const Names &names, QWidget *parent);

    std::unique_ptr<Report::PreparedReport> prepare(const QImage &logo) const override;

private:
    const Report::CertificateData m_data;
};
