#pragma once

#include <QHash>
#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <memory>

namespace Report {

class PreparedReport;
struct Template;

// What the certificate workspace shows at the moment of printing: the texts of its ten labels keyed
// by field name ("DenominazioneEnte", ... "Firma02"), the page picture of its border (an SVG file or
// resource, chosen from the border identifier by the border catalogue) and its logo.
struct CertificateData {
    QHash<QString, QString> fields;
    QString borderPicture;
    QImage logo;
};

// The ten field names in the order the memos are filled; memo "txt" + name holds each one.
const QStringList &certificateFieldNames();

// Where the certificate's pictures are built into the program: the fixed pictures of the page and
// the border it shows as designed ("bordo_01.svg").
inline constexpr QStringView kCertificateArt = u":/certificates/";

// The A4 landscape certificate as designed ("Attestato"), with its fixed pictures. Throws
// Report::Error when one of them cannot be read.
Template certificateTemplate(QStringView artFolder = kCertificateArt);

// Landscape page, the border into picBordo, the logo into imgLogo, each field's trimmed text into
// its memo; then the page is prepared. Throws Report::Error if the template lacks one of those
// objects or the border picture cannot be read.
std::unique_ptr<PreparedReport> prepareCertificate(Template &certificate, const CertificateData &data);
std::unique_ptr<PreparedReport> prepareCertificate(const CertificateData &data,
                                                   QStringView artFolder = kCertificateArt);
// Many certificates as one report, one page each in the order given, each page filled through the
// same template exactly as a single certificate.
std::unique_ptr<PreparedReport> prepareCertificates(const QList<CertificateData> &certificates,
                                                    QStringView artFolder = kCertificateArt);

} // namespace Report
