#pragma once

#include "certificates/CertificateRecord.h"
#include "reports/CertificateReport.h"

#include <QImage>

// What a certificate puts on paper, from its eleven texts (the ten texts and the border
// identifier) and its logo.
Report::CertificateData certificatePage(const CertificateValues &values, const QImage &logo);
