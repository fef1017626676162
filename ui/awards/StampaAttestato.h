#pragma once

#include "ui/awards/CertificateWindow.h"

// frmStampaAttestato: prints the certificate through the printer dialog.
class StampaAttestato final : public CertificateWindow
{
    Q_OBJECT
public:
    StampaAttestato(Context &context, const Report::CertificateData &data, QWidget *parent);

protected:
    void deliver(const Report::PreparedReport &certificate) override;
};
