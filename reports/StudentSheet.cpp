/*
 * Builds the one-page trainee sheet and fills it from one trainee's data. studentSheetTemplate
 * lays down a title bar, the name memo and the photo area, then appends four objects for each
 * kFieldBoxes entry through fieldBoxObjects. prepareStudentSheet sets portrait, puts the photo
 * into imgLogo and writes each field's trimmed text into the memo called "txt" plus that field
 * name, then prepares the pages. The field names come once from the first kEditCount fields of the
 * record layout, and every one needs a memo of that name for the fill to succeed.
 */
#include "reports/StudentSheet.h"

#include "core/Text.h"
#include "reports/PreparedReport.h"
#include "reports/Template.h"
#include "students/StudentRecord.h"

using namespace Qt::StringLiterals;

namespace Report {
namespace {

const QColor kRoyalBlue{0x41, 0x69, 0xE1};
// A default-constructed QColor, which is invalid; it is the fill passed for every value box, whose
// frame is black.
const QColor kNone;

// A labelled box: a royal-blue heading bar and, below it, a framed box with the value memo.
struct FieldBox {
    // Top of the heading bar; the framed value box starts kBoxOffset below it, and both memos are
    // placed from these two tops.
    double barTop;
    double left;
    double width;
    QStringView heading;
    QStringView valueMemo;
    Qt::Alignment valueAlignment = Qt::AlignLeft;
    double headingTop = 3.78;   // heading memo, below the bar's top
    double valueTop = 5.29;     // value memo, below the box's top
};

constexpr double kBarHeight = 18.14;
// The box starts 0.76 below the bar's bottom edge (18.90 against a bar of 18.14), so one field
// spans 18.90 + 22.68 = 41.58 from its bar's top.
constexpr double kBoxOffset = 18.90;   // from the bar's top to the box's top
constexpr double kBoxHeight = 22.68;
constexpr double kInset = 3.78;        // memos from the left and right edges
constexpr double kHeadingHeight = 13.61;
constexpr double kValueHeight = 15.12;

// Rows sit about 52.9 apart (578.27, 631.18, 684.09, ...), leaving roughly 11.3 between one row's
// box and the next row's bar. Every value memo name starts with "txt", since fieldBoxObjects drops
// its first three characters to name the other three objects; only two rows override the memo
// offsets.
const FieldBox kFieldBoxes[] = {
    // bar top  left    width   heading                      value memo
    {578.27,   3.78,   219.21, u"LUOGO DI NASCITA",         u"txtLuogoNasc"},
    {578.27,   230.55, 120.94, u"DATA DI NASCITA",          u"txtDataNasc"},
    {578.27,   359.06, 60.47,  u"SESSO",                    u"txtSesso", Qt::AlignHCenter},
    {578.27,   427.09, 287.24, u"INDIRIZZO",                u"txtIndirizzo"},
    {631.18,   3.78,   219.21, u"CITTA'",                   u"txtCitta"},
    {631.18,   230.55, 120.94, u"CAP",                      u"txtCap"},
    {631.18,   359.06, 170.08, u"NAZIONE",                  u"txtNazione"},
    {631.18,   536.69, 177.64, u"CODICE FISCALE",           u"txtCodFisc"},
    {684.09,   3.78,   347.72, u"TITOLO DI STUDIO",         u"txtStudio"},
    {684.09,   359.06, 355.28, u"LINGUE CONOSCIUTE",        u"txtlingue"},
    {737.01,   3.78,   347.72, u"ESTREMI DOCUMENTO",        u"txtEsercente", Qt::AlignLeft, 3.78, 3.78},
    {737.01,   359.06, 170.08, u"STATO CIVILE",             u"txtCivile"},
    {737.01,   536.69, 177.64, u"CITTADINANZA",             u"txtCittadinanza"},
    {789.92,   3.78,   234.33, u"CORSO",                    u"txtCorso"},
    {789.92,   245.67, 105.83, u"CLASSE",                   u"txtClasse"},
    {789.92,   359.06, 170.08, u"DATA INIZIO",              u"txtInizio"},
    {789.92,   536.69, 177.64, u"DATA FINE",                u"txtFine"},
    {842.84,   3.78,   170.08, u"E-MAIL",                   u"txtEmail"},
    {842.84,   181.42, 170.08, u"TEL. CASA",                u"txtTel"},
    {842.84,   359.06, 170.08, u"TEL. CELLULARE",           u"txtCel"},
    {842.84,   536.69, 177.64, u"DATA ESAME FINALE",        u"txtDataEsame"},
    {895.75,   3.78,   525.35, u"COMMISSIONE ESAME FINALE", u"txtCommissione"},
    {895.75,   536.69, 177.64, u"ESITO",                    u"txtEsito"},
    {948.66,   3.78,   710.55, u"ASSENZE",                  u"txtAssenze"},
    {1001.58,  3.78,   710.55, u"NOTE",                     u"txtNote", Qt::AlignLeft, 2.27, 3.78},
};

Object memo(const QString &name, const QRectF &rect, const FontSpec &font, const QColor &colour,
            Qt::Alignment alignment, const QString &designText)
{
    // Every memo is centred vertically, so callers pass only the horizontal alignment.
    return {ObjectKind::Memo, name, rect, {}, {font, colour, alignment | Qt::AlignVCenter, false}, {designText}};
}

Object rectangle(const QString &name, const QRectF &rect, const QColor &fill, const QColor &frame)
{
    return {ObjectKind::Rectangle, name, rect, {fill, frame}};
}

// The bar, its heading, the box and its value memo of one field, named after the value memo
// ("txtCap": shpTitCap, titCap, shpCap, txtCap).
QList<Object> fieldBoxObjects(const FieldBox &box)
{
    const QString field = box.valueMemo.mid(3).toString();
    // For "txtCap": boxTop = 631.18 + 18.90 = 650.08 and innerWidth = 120.94 - 7.56 = 113.38.
    const double boxTop = box.barTop + kBoxOffset;
    const double innerWidth = box.width - 2 * kInset;
    return {
        rectangle(u"shpTit"_s + field, {box.left, box.barTop, box.width, kBarHeight}, kRoyalBlue, kRoyalBlue),
        memo(u"tit"_s + field, {box.left + kInset, box.barTop + box.headingTop, innerWidth, kHeadingHeight},
             {u"Arial"_s, points(8), true}, Qt::white, Qt::AlignLeft, box.heading.toString()),
        rectangle(u"shp"_s + field, {box.left, boxTop, box.width, kBoxHeight}, kNone, Qt::black),
        memo(box.valueMemo.toString(), {box.left + kInset, boxTop + box.valueTop, innerWidth, kValueHeight},
             {u"Arial"_s, points(8), false}, Qt::black, box.valueAlignment, QString()),
    };
}

} // namespace

const QStringList &studentSheetFieldNames()
{
    static const QStringList names = [] {
        QStringList edits;
        for (int i = 0; i < StudentRecord::kEditCount; ++i)
            edits << QString::fromLatin1(StudentRecord::kFields[i].name);
        return edits;
    }();
    return names;
}

Template studentSheetTemplate()
{
    Template t;
    t.name = u"Scheda iscritto"_s;
    t.page = {u"Page1"_s, QPageSize::A4, QPageLayout::Portrait, 10};
    // Page objects are drawn in list order, so the name memo lands on top of the title bar; the
    // picture area ends at 41.57 + 529.13 = 570.70, just above the first row of bars at 578.27.
    t.objects = {
        rectangle(u"shpTitolo"_s, {3.78, 3.78, 710.55, 30.24}, kRoyalBlue, kRoyalBlue),
        memo(u"txtStudente"_s, {7.56, 8.31, 702.99, 22.68}, {u"Arial"_s, 16}, Qt::white, Qt::AlignHCenter, u"Nome"_s),
        {ObjectKind::Picture, u"imgLogo"_s, {3.78, 41.57, 710.55, 529.13}},
    };
    for (const FieldBox &box : kFieldBoxes)
        t.objects << fieldBoxObjects(box);
    return t;
}

std::unique_ptr<PreparedReport> prepareStudentSheet(Template &sheet, const StudentSheetData &data)
{
    // Whatever orientation the template carries, the sheet is prepared in portrait.
    sheet.setOrientation(QPageLayout::Portrait);
    sheet.setPicture(u"imgLogo", data.photo);
    // A field absent from data.fields yields an empty text, which clears its memo to one empty
    // line; memo names are matched ignoring letter case.
    for (const QString &field : studentSheetFieldNames())
        sheet.setText(QString(u"txt"_s + field), Text::trimmed(data.fields.value(field)));
    return sheet.prepare();
}

std::unique_ptr<PreparedReport> prepareStudentSheet(const StudentSheetData &data)
{
    // A fresh template on each call, so texts set by an earlier print never carry over.
    Template sheet = studentSheetTemplate();
    return prepareStudentSheet(sheet, data);
}

} // namespace Report
