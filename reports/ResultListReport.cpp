/*
 * Builds the landscape result-list template with a title band, a master band holding one
 * fixed-pitch memo, and a footer, and fills it for printing. ResultListReport keeps its Template
 * and rewrites the title, the print stamp and the body lines on each prepare. It sizes the memo
 * and its band to the line count, and the memo's line pitch lets the band be split between lines
 * at a page end.
 */
#include "reports/ResultListReport.h"

#include "core/Formats.h"
#include "reports/PreparedReport.h"

using namespace Qt::StringLiterals;

namespace Report {
namespace {

const QColor kSlateGrey{0x70, 0x80, 0x90};

Template resultListTemplate()
{
    const QColor none;
    const QColor white = Qt::white;
    const QColor black = Qt::black;
    const Qt::Alignment centred = Qt::AlignCenter;
    const Qt::Alignment topLeft = Qt::AlignLeft | Qt::AlignTop;

    Template t;
    t.name = kResultListName.toString();
    // The 10 mm margin on all four sides is where band positions are measured from.
    t.page = {u"Page"_s, QPageSize::A4, QPageLayout::Landscape, 10};
    // Each memo: kind, name, {left, top, width, height}, {fill, frame}, {{font, pixel height, bold}, colour,
    // alignment, word wrap, line pitch}, design-time text.
    t.bands = {
        {u"ReportTitle"_s, BandKind::Title, 30.24, {
            {ObjectKind::Memo, u"txtTitolo"_s,    {7.56,  3.78, 1031.81,  18.90}, {kSlateGrey, none}, {{u"Verdana"_s,     12,    true},  white, centred, false},                              {u"Riepilogo"_s}},
        }},
        {u"MasterData"_s, BandKind::MasterData, 105.83, {
            {ObjectKind::Memo, u"txtRiepilogo"_s, {11.34, 0,    1031.81, 102.05}, {none,       none}, {{u"Courier New"_s, 10.67, false}, black, topLeft, false, ResultListReport::kLinePitch}, {}},
        }},
        {u"Footer"_s, BandKind::Footer, 30.24, {
            {ObjectKind::Memo, u"txtPagina"_s,    {11.34, 7.56, 1028.03,  18.90}, {kSlateGrey, none}, {{u"Verdana"_s,     10.67, true},  white, centred, false},                              {u"Stampa eseguita in data [DATE]"_s}},
        }},
    };
    return t;
}

} // namespace

ResultListReport::ResultListReport()
    : m_template(resultListTemplate())
{
}

std::unique_ptr<PreparedReport> ResultListReport::prepare(const QString &title, const QStringList &lines,
                                                          const QStringList &closingLines, const QDateTime &printedAt)
{
    m_template.setText(u"txtTitolo", title);
    m_template.setText(u"txtPagina", printStamp(printedAt));
    const QStringList body = lines + closingLines;
    m_template.setLines(u"txtRiepilogo", body);
    // The memo is exactly one pitch per line, so 40 lines make it 40 pitches tall and paintMemo
    // draws every line.
    const double bodyHeight = body.size() * kLinePitch;
    m_template.setHeight(u"txtRiepilogo", bodyHeight);
    // The band is the memo's height plus kSpaceBelowLines, so the band always holds the whole
    // memo.
    m_template.setHeight(u"MasterData", bodyHeight + kSpaceBelowLines);
    return m_template.prepare();
}

std::unique_ptr<PreparedReport> prepareResultList(const QString &title, const QStringList &lines,
                                                  const QStringList &closingLines, const QDateTime &printedAt)
{
    // A fresh object and template for each call, so nothing carries over from an earlier list.
    return ResultListReport().prepare(title, lines, closingLines, printedAt);
}

QString printStamp(const QDateTime &printedAt)
{
    // The footer text is built from the date and time formatted by Formats; the design-time footer
    // text is always replaced.
    return u"Stampa eseguita in data "_s + Formats::date(printedAt.date()) + u" alle ore "_s
           + Formats::longTime(printedAt.time());
}

} // namespace Report
