/*
 * Turns a certificate's values and logo into one report page: each of the ten texts keyed by its
 * record field name, the page picture of the trimmed border identifier, and the logo as given.
 */
#include "ui/certificates/CertificatePages.h"

#include "certificates/CertificateBorders.h"
#include "core/Text.h"

Report::CertificateData certificatePage(const CertificateValues &values, const QImage &logo)
{
    Report::CertificateData page;
    for (int i = 0; i < CertificateRecord::kTextCount; ++i)
        page.fields.insert(QString::fromLatin1(CertificateRecord::kFields[i].name), values.texts[size_t(i)]);
    page.borderPicture = CertificateBorders::pagePicture(Text::trimmed(values.texts[CertificateRecord::kBordo]));
    page.logo = logo;
    return page;
}
