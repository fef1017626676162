#pragma once

#include "certificates/CertificateRecord.h"
#include "reports/CertificateReport.h"

#include <QImage>

// What a certificate puts on paper, from its eleven texts and its logo: the ten texts, and the page
// picture of its border identifier (trimmed), the "bordo_01" design for any text outside the
// catalogue.
Report::CertificateData certificatePage(const CertificateValues &values, const QImage &logo);
