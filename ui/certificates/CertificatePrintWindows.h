#pragma once

#include "reports/CertificateReport.h"
#include "ui/widgets/ReportDialog.h"

// frmAnteprimaAttestato: shows the certificate, with the texts, border and logo on screen, in the
// print preview.
class AnteprimaAttestato final : public ReportDialog
{
    Q_OBJECT
public:
    AnteprimaAttestato(Context &context, const Report::CertificateData &data, QWidget *parent);
};

// frmStampaAttestato: prints the certificate through the printer dialog.
class StampaAttestato final : public ReportDialog
{
    Q_OBJECT
public:
    StampaAttestato(Context &context, const Report::CertificateData &data, QWidget *parent);
};
