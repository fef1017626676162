/*
 * Builds the A4 landscape certificate as a template of fixed memos, lines and pictures, and fills
 * it from CertificateData into prepared reports. certificateTemplate lays the objects out in
 * drawing order and loads the four fixed vector pictures from the art folder. prepareCertificate
 * then overwrites the border drawing, the logo and every field memo on the Template it is given,
 * and calls prepare. prepareCertificates fills one Template again for each certificate. Every
 * field is set on each pass, a field missing from the hash being set from an empty string, so no
 * text carries over from the previous certificate.
 */
#include "reports/CertificateReport.h"

#include "core/Text.h"
#include "reports/PreparedReport.h"
#include "reports/Template.h"

using namespace Qt::StringLiterals;

namespace Report {
namespace {

const QColor kCrimson{0xDC, 0x14, 0x3C};
const QColor kSteelBlue{0x46, 0x82, 0xB4};
// Default-constructed, so invalid: passed as a line's fill it means no fill is painted.
const QColor kNone;

// The pictures of the page as designed, in the art folder.
constexpr QStringView kDesignBorderArt = u"bordo_01.svg";
constexpr QStringView kConferitoArt = u"conferito_a.svg";
constexpr QStringView kNastroArt = u"nastro.svg";
constexpr QStringView kDataConferimentoArt = u"data_conferimento.svg";

// A memo as the certificate has them: centred both ways, never wrapped, cut at its box.
Object memo(const QString &name, const QRectF &rect, const FontSpec &font, const QColor &colour,
            const QString &designText)
{
    // The box is left empty, so neither fill nor frame is drawn. The design text is the memo's
    // single line until prepareCertificate replaces it. linePitch keeps its default 0, so
    // paintMemo draws the text as one block clipped to the box.
    return {ObjectKind::Memo, name, rect, {}, {font, colour, Qt::AlignCenter, false}, {designText}};
}

Object picture(const QString &name, const QRectF &rect)
{
    // Neither image nor drawing yet, so paintPicture draws nothing until setDrawing or setPicture
    // gives it content.
    return {ObjectKind::Picture, name, rect};
}

// A horizontal line along the top of its box, one pixel wide.
Object line(const QString &name, double left, double top, double width, const QColor &colour)
{
    // A height of 0 makes paintLine run from the box's top-left corner to its top-right one. The
    // stroke is the frame colour at the default width of 1.0.
    return {ObjectKind::Line, name, {left, top, width, 0}, {kNone, colour}};
}

FontSpec arial(double pt, bool bold = false, bool italic = false)
{
    // Heights are given in points and stored in report pixels: arial(34) gives 34 * 96 / 72 =
    // 45.33 pixels.
    return {u"Arial"_s, points(pt), bold, italic};
}

QString artPath(QStringView artFolder, QStringView file)
{
    // Plain concatenation, so the folder must end with a separator, as kCertificateArt does with
    // its final '/'.
    return artFolder.toString() + file.toString();
}

} // namespace

// Built once on first call; the list order is the order in which prepareCertificate fills the
// memos.
const QStringList &certificateFieldNames()
{
    static const QStringList names{
        u"DenominazioneEnte"_s, u"RecapitiEnte"_s, u"NomeAttestato"_s, u"NomeIntestatario"_s,
        u"DatiIntestatario"_s, u"MotivazioneRigo01"_s, u"MotivazioneRigo02"_s, u"Data"_s,
        u"Firma01"_s, u"Firma02"_s,
    };
    return names;
}

Template certificateTemplate(QStringView artFolder)
{
    Template t;
    t.name = u"Attestato"_s;
    // Zero margin makes the printable area the whole sheet, so 1122.52 x 793.70 (297 and 210 mm at
    // 96 per inch) is the full page.
    t.page = {u"Page1"_s, QPageSize::A4, QPageLayout::Landscape, 0};
    // In drawing order: later objects are drawn over earlier ones.
    t.objects = {
        picture(u"picBordo"_s, {0, 0, 1122.52, 793.70}),
        line(u"Line11"_s, 695.43, 680.31, 321.26, Qt::black),
        memo(u"txtFirma02"_s, {695.43, 684.09, 321.26, 22.68}, arial(10), Qt::black, u"FIRMA"_s),
        line(u"Line12"_s, 102.05, 680.31, 321.26, Qt::black),
        memo(u"txtFirma01"_s, {102.05, 684.09, 321.26, 22.68}, arial(10), Qt::black, u"FIRMA"_s),
        memo(u"txtNomeAttestato"_s, {46.11, 236.60, 1031.81, 54.43}, arial(34, true), kCrimson, u"ATTESTATO"_s),
        memo(u"txtDenominazioneEnte"_s, {46.11, 147.40, 1031.81, 30.24}, arial(18, true), kSteelBlue,
             u"Denominazione Ente"_s),
        picture(u"imgLogo"_s, {147.40, 56.69, 831.50, 83.15}),
        memo(u"txtRecapitiEnte"_s, {46.11, 177.64, 1031.81, 30.24}, arial(16), kSteelBlue, u"Recapiti Ente"_s),
        picture(u"Picture2"_s, {449.76, 302.36, 222.99, 37.80}),
        memo(u"txtNomeIntestatario"_s, {46.11, 347.72, 1031.81, 61.98}, arial(44, true, true), Qt::black,
             u"Intestatario"_s),
        memo(u"txtDatiIntestatario"_s, {46.11, 411.97, 1031.81, 34.02}, arial(18), Qt::black, u"Dati intestatario"_s),
        memo(u"txtMotivazioneRigo01"_s, {46.11, 453.54, 1031.81, 37.80}, arial(20, false, true), kCrimson,
             u"Informazioni aggiuntive (rigo 1)"_s),
        memo(u"txtMotivazioneRigo02"_s, {46.11, 491.34, 1031.81, 37.80}, arial(20, false, true), kCrimson,
             u"Informazioni aggiuntive (rigo 2)"_s),
        picture(u"Picture3"_s, {395.34, 574.49, 336.38, 56.69}),
        memo(u"txtData"_s, {433.89, 581.29, 259.28, 30.24}, arial(16), Qt::white, u"GG/MM/AAAA"_s),
        picture(u"Picture4"_s, {457.32, 551.81, 215.43, 22.68}),
        line(u"Line1"_s, 396.85, 215.43, 321.26, kSteelBlue),
    };
    // The fixed pictures are read here, so one that cannot be read throws Report::Error before any
    // certificate is filled. picBordo's designed border is replaced later by each certificate's
    // own border.
    t.setDrawing(u"picBordo", artPath(artFolder, kDesignBorderArt));
    t.setDrawing(u"Picture2", artPath(artFolder, kConferitoArt));
    t.setDrawing(u"Picture3", artPath(artFolder, kNastroArt));
    t.setDrawing(u"Picture4", artPath(artFolder, kDataConferimentoArt));
    return t;
}

std::unique_ptr<PreparedReport> prepareCertificate(Template &certificate, const CertificateData &data)
{
    // Set on every pass because the Template is taken by reference and may be one the caller
    // keeps.
    certificate.setOrientation(QPageLayout::Landscape);
    certificate.setDrawing(u"picBordo", data.borderPicture);
    certificate.setPicture(u"imgLogo", data.logo);
    for (const QString &field : certificateFieldNames())
        certificate.setText(QString(u"txt"_s + field), Text::trimmed(data.fields.value(field)));
    return certificate.prepare();
}

std::unique_ptr<PreparedReport> prepareCertificate(const CertificateData &data, QStringView artFolder)
{
    Template certificate = certificateTemplate(artFolder);
    // A fresh template for each call; the prepared report keeps no link to it.
    return prepareCertificate(certificate, data);
}

std::unique_ptr<PreparedReport> prepareCertificates(const QList<CertificateData> &certificates,
                                                    QStringView artFolder)
{
    Template certificate = certificateTemplate(artFolder);
    QList<PageObjects> pages;
    pages.reserve(certificates.size());
    for (const CertificateData &data : certificates)
        pages.append(prepareCertificate(certificate, data)->objectsOn(0));
    // The layout is read after the last pass, so it is landscape. An empty list gives a report
    // with no pages.
    return std::make_unique<PreparedReport>(certificate.name, certificate.pageLayout(), std::move(pages));
}

} // namespace Report
