#pragma once

#include "ui/awards/CertificateWindow.h"

// frmAnteprimaAttestato: shows the certificate in the print preview.
class AnteprimaAttestato final : public CertificateWindow
{
    Q_OBJECT
public:
    AnteprimaAttestato(Context &context, const Report::CertificateData &data, QWidget *parent);

protected:
    void deliver(const Report::PreparedReport &certificate) override;
};
