/*
 * Defines the one-page A4 portrait lesson sheet in millimetres, converted to report pixels, and
 * fills it from LessonSheetTexts. lessonSheetTemplate lays out the frame lines, the coloured bars,
 * the captions and the value memos in drawing order, each bar placed before the texts on it so
 * they paint over it. prepareLessonSheet writes the course name and the numbered lesson label.
 * Through the kFillings table of member pointers it then writes each edit text into its memo, and
 * prepares the page.
 */
#include "reports/LessonSheet.h"

#include "core/Text.h"
#include "reports/PreparedReport.h"
#include "reports/Template.h"

using namespace Qt::StringLiterals;

namespace Report {
namespace {

const QColor kCornflowerBlue{0x64, 0x95, 0xED};
const QColor kBeige{0xF5, 0xF5, 0xDC};
const QColor kLightYellow{0xFF, 0xFF, 0xE0};

// The sheet is drawn in millimetres; the template's unit is the report pixel.
constexpr double mm(double millimetres) { return millimetres * 96.0 / 25.4; }

QRectF mmRect(double left, double top, double width, double height)
{
    // For example, mm(210) = 793.70 pixels, the short side of A4 at 96 per inch.
    return {mm(left), mm(top), mm(width), mm(height)};
}

Object rectangle(const QString &name, const QRectF &rect, const QColor &fill)
{
    // Fill and frame share one colour, so the frame line does not show against the fill.
    return {ObjectKind::Rectangle, name, rect, {fill, fill}};
}

Object line(const QString &name, const QRectF &rect)
{
    // Invalid fill, black stroke. A zero width or height makes the line vertical or horizontal,
    // since paintLine joins the box's opposite corners.
    return {ObjectKind::Line, name, rect, {QColor(), Qt::black}};
}

// points is in points and is converted to report pixels by text(); colour is the text colour, not
// a fill.
struct Look {
    double points;
    bool bold;
    QColor colour;
};
// The light captions and values sit on the blue bars; kSmall and kPlain are black for the white
// page and the beige note area.
const Look kCaption{8, true, kLightYellow};
const Look kCaptionLarge{9, true, kLightYellow};
const Look kValue{8, true, Qt::white};
const Look kHeading{9, true, Qt::white};
const Look kSmall{7, false, Qt::black};
const Look kPlain{8, false, Qt::black};

// One text line, vertically centred, never wrapped.
Object text(const QString &name, const QRectF &rect, const Look &look, const QString &designText,
            Qt::Alignment horizontal = Qt::AlignLeft)
{
    // No box colours, so only the text shows. The caller's horizontal alignment is combined with
    // vertical centring. Wrapping is off, and text past the box is clipped by paintMemo.
    return {ObjectKind::Memo, name, rect, {},
            {{u"Arial"_s, points(look.points), look.bold}, look.colour, horizontal | Qt::AlignVCenter, false},
            {designText}};
}

// Where each workspace text goes, in the order the sheet is filled.
struct Filling {
    QStringView object;
    // A pointer to a LessonSheetTexts member, read through texts.*filling.text.
    QString LessonSheetTexts::*text;
};
// courseName and recordNumber are left out because their objects need handling of their own: the
// record number gets a prefix.
const Filling kFillings[] = {
    {u"txtTipo", &LessonSheetTexts::tipo},
    {u"txtData", &LessonSheetTexts::data},
    {u"txtOraInizio", &LessonSheetTexts::oraInizio},
    {u"txtOraFine", &LessonSheetTexts::oraFine},
    {u"txtIstruttore", &LessonSheetTexts::istruttore},
    {u"txtPartecipanti", &LessonSheetTexts::partecipanti},
    {u"txtTotale", &LessonSheetTexts::totale},
    {u"txtLocation", &LessonSheetTexts::location},
    {u"txtNote", &LessonSheetTexts::note},
};

} // namespace

Template lessonSheetTemplate()
{
    Template t;
    t.name = u"Scheda Lezione"_s;
    t.page = {u"Page1"_s, QPageSize::A4, QPageLayout::Portrait, 0};

    // The participants memo alone wraps and is top-aligned. Its beige fill and frame match the
    // Shape2 background drawn before it. Its single empty line holds the place until
    // prepareLessonSheet sets the text. With no line pitch, the text is drawn as one block clipped
    // to the box.
    Object participants{ObjectKind::Memo, u"txtPartecipanti"_s, mmRect(13.0, 42.0, 184.0, 217.8), {kBeige, kBeige},
                        {{u"Arial"_s, points(8), false}, Qt::black, Qt::AlignLeft | Qt::AlignTop, true}, {QString()}};

    // The four lines frame the sheet from 10 to 200 mm across and from 14.8 to 289.2 mm down; the
    // headings above the top line sit outside the frame.
    t.objects = {
        line(u"LineaAlto"_s, mmRect(10, 14.8, 190, 0)),
        line(u"LineaBasso"_s, mmRect(10, 289.2, 190, 0)),
        line(u"LineaSinistra"_s, mmRect(10, 15, 0, 274)),
        line(u"LineaDestra"_s, mmRect(200, 15, 0, 274)),
        text(u"lblNome"_s, mmRect(10.0, 10.4, 163.0, 3.4), kSmall, u"NOME CORSO"_s),
        text(u"txtPagina"_s, mmRect(175.0, 10.4, 25.0, 3.4), kSmall, u"Lezione n. 000000"_s, Qt::AlignRight),
        rectangle(u"Shape6"_s, mmRect(11.0, 16.0, 139.0, 6.0), kCornflowerBlue),
        text(u"titTipo"_s, mmRect(12.0, 17.2, 25.4, 3.8), kCaption, u"TIPO LEZIONE:"_s),
        text(u"txtTipo"_s, mmRect(39.0, 17.2, 110.0, 3.8), kValue, u"DENOMINAZIONE LEZIONE"_s),
        rectangle(u"Shape8"_s, mmRect(152.0, 16.0, 47.0, 6.0), kCornflowerBlue),
        text(u"titData"_s, mmRect(153.2, 17.2, 13.4, 3.8), kCaption, u"DATA:"_s),
        text(u"txtData"_s, mmRect(168.0, 17.2, 29.0, 3.8), kValue, u"GG/MM/AAAA"_s),
        rectangle(u"titOraInizio"_s, mmRect(11.0, 23.6, 40.0, 6.0), kCornflowerBlue),
        text(u"titImpresa"_s, mmRect(12.0, 24.8, 21.4, 3.8), kCaption, u"ORA INIZIO:"_s),
        text(u"txtOraInizio"_s, mmRect(35.0, 24.8, 14.0, 3.8), kValue, u"HH:MM"_s),
        rectangle(u"Shape3"_s, mmRect(53.0, 23.6, 38.0, 6.0), kCornflowerBlue),
        text(u"titOraFine"_s, mmRect(54.0, 24.8, 19.4, 3.8), kCaption, u"ORA FINE:"_s),
        text(u"txtOraFine"_s, mmRect(75.0, 24.8, 14.0, 3.8), kValue, u"HH:MM"_s),
        rectangle(u"Shape4"_s, mmRect(93.0, 23.6, 106.0, 6.0), kCornflowerBlue),
        text(u"Memo6"_s, mmRect(94.2, 24.8, 19.4, 3.8), kCaption, u"LOCATION:"_s),
        text(u"txtLocation"_s, mmRect(115.0, 24.8, 82.0, 3.8), kValue, u"Descrizione Location"_s),
        rectangle(u"Shape5"_s, mmRect(11.0, 32.0, 188.0, 6.0), kCornflowerBlue),
        text(u"titPartecipanti"_s, mmRect(12.0, 33.0, 63.0, 4.0), kCaptionLarge, u"PARTECIPANTI:"_s),
        rectangle(u"Shape2"_s, mmRect(11.0, 39.8, 188.0, 223.0), kBeige),
        participants,
        rectangle(u"Shape1"_s, mmRect(11.0, 266.0, 124.0, 6.0), kCornflowerBlue),
        text(u"titIstruttore"_s, mmRect(12.0, 267.2, 26.4, 3.8), kCaption, u"ISTRUTTORE:"_s),
        text(u"txtIstruttore"_s, mmRect(40.0, 267.2, 93.0, 3.8), kValue, u"Nome Istruttore"_s),
        rectangle(u"Shape15"_s, mmRect(137.0, 266.0, 62.0, 5.8), kCornflowerBlue),
        text(u"Memo1"_s, mmRect(138.0, 267.2, 29.0, 4.0), kCaptionLarge, u"Totale presenti:"_s),
        text(u"txtTotale"_s, mmRect(169.0, 267.2, 29.0, 3.8), kValue, u"0"_s, Qt::AlignRight),
        rectangle(u"Shape13"_s, mmRect(11.0, 275.0, 188.0, 5.8), kCornflowerBlue),
        text(u"Memo5"_s, mmRect(12.0, 276.0, 186.0, 4.0), kHeading, u"NOTE:"_s),
        rectangle(u"Shape7"_s, mmRect(11.0, 281.8, 188.0, 6.0), kBeige),
        text(u"txtNote"_s, mmRect(12.0, 283.0, 186.0, 3.8), kPlain, u"Note"_s),
    };
    return t;
}

std::unique_ptr<PreparedReport> prepareLessonSheet(Template &sheet, const LessonSheetTexts &texts)
{
    // Set on every pass because the Template is taken by reference and may be one the caller
    // keeps.
    sheet.setOrientation(QPageLayout::Portrait);
    sheet.setText(u"lblNome", Text::trimmed(texts.courseName));
    // The prefix is added after trimming, so the label always starts with "Lezione n. ".
    sheet.setText(u"txtPagina", u"Lezione n. "_s + Text::trimmed(texts.recordNumber));
    for (const Filling &filling : kFillings)
        sheet.setText(filling.object, Text::trimmed(texts.*filling.text));
    return sheet.prepare();
}

std::unique_ptr<PreparedReport> prepareLessonSheet(const LessonSheetTexts &texts)
{
    Template sheet = lessonSheetTemplate();
    return prepareLessonSheet(sheet, texts);
}

} // namespace Report
