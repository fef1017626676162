#pragma once

#include "reports/Fonts.h"

#include <QColor>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <memory>

class QSvgRenderer;

namespace Report {

enum class ObjectKind {
    Memo,       // text, always printed literally
    Picture,    // fitted into its box with its proportions kept, centred; a drawing when it has one
    Rectangle,
    Line,       // from the box's top-left corner to its bottom-right one (height 0: horizontal)
};

// How a box is painted; a colour that is not valid means no fill, no frame.
struct BoxStyle {
    QColor fill;
    QColor frame;
    double frameWidth = 1.0;
};

struct TextStyle {
    FontSpec font;
    QColor colour = Qt::black;
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop;
    bool wordWrap = false;
    // Above 0: one text line every linePitch pixels, and a band holding the memo may be split
    // between two lines at a page end.
    double linePitch = 0;
};

// One named object of a template. Positions are report pixels (96 to the inch) from the top-left
// corner of the band that holds the object, or of the page's printable area for objects placed
// straight on the page; once a report is prepared they are measured from the sheet's corner.
struct Object {
    ObjectKind kind = ObjectKind::Memo;
    QString name;
    QRectF rect;
    BoxStyle box;
    TextStyle text;
    QStringList lines;   // memo text
    QImage picture;
    // A vector picture (SVG), drawn in place of `picture` at the resolution of whatever device the
    // page goes to, so a border stays sharp on a 600-dpi printer. Shared: it never changes once
    // loaded, and a prepared page or a copied template holds the same one.
    std::shared_ptr<QSvgRenderer> drawing;

    QString joinedText() const { return lines.join(u'\n'); }
};

enum class BandKind {
    Title,       // once, at the top of the first page
    MasterData,  // once; may be split across pages between the lines of its memo
    Footer,      // once, after the master band
};

struct Band {
    QString name;
    BandKind kind = BandKind::MasterData;
    double height = 0;
    QList<Object> objects;
};

struct PageSetup {
    QString name;
    QPageSize::PageSizeId size = QPageSize::A4;
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    double marginMillimetres = 0;   // on all four sides
};

} // namespace Report
