/*
 * Paints the guide's cover in page coordinates taken from GuideStyle::pageRect: a cream page, a
 * tomato gradient band edged with crust, the pizza emblem, the program's title and subtitle, three
 * boxes describing its parts and a closing line. Sizes and positions are given in millimetres
 * through mm, measured from the page's top and centred horizontally. Each painting function wraps
 * its changes in save and restore, so the caller's painter comes back with its state as before.
 */
#include "tools/GuideCover.h"

#include "tools/GuideStyle.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

using namespace Qt::StringLiterals;
using GuideStyle::mm;

namespace {

// 0 degrees points right and, since painter y grows downward, positive angles turn clockwise:
// radius 10 at 90 degrees lands 10 below the centre.
QPointF polar(QPointF centre, qreal radius, qreal degrees)
{
    const qreal a = qDegreesToRadians(degrees);
    return centre + QPointF(radius * qCos(a), radius * qSin(a));
}

// The leaf is built around the origin along the x axis, then moved and turned; the control points
// at 0.42 of the length give a leaf 0.21 of its length either side of the axis, 0.42 in all.
void paintBasilLeaf(QPainter &painter, QPointF centre, qreal length, qreal degrees)
{
    QPainterPath leaf;
    leaf.moveTo(-length / 2, 0);
    leaf.quadTo(0, -length * 0.42, length / 2, 0);
    leaf.quadTo(0, length * 0.42, -length / 2, 0);

    painter.save();
    painter.translate(centre);
    painter.rotate(degrees);
    painter.setPen(Qt::NoPen);
    painter.setBrush(GuideStyle::kBasil);
    painter.drawPath(leaf);
    // A lighter midrib covering the middle 76% of the leaf.
    painter.setPen(QPen(GuideStyle::kBasil.lighter(135), mm(0.35), Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(-length * 0.38, 0), QPointF(length * 0.38, 0));
    painter.restore();
}

// A margherita seen from above, on a cream disc.
void paintEmblem(QPainter &painter, QPointF centre, qreal radius)
{
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(GuideStyle::kCream);
    // A cream disc 13% wider than the crust behind the whole pizza.
    painter.drawEllipse(centre, radius * 1.13, radius * 1.13);

    painter.setPen(QPen(GuideStyle::kCrustDark, mm(0.7)));
    painter.setBrush(GuideStyle::kCrust);
    painter.drawEllipse(centre, radius, radius);
    painter.setPen(Qt::NoPen);
    painter.setBrush(GuideStyle::kSauce);
    // Sauce at 83% of the radius leaves a crust ring of 17%.
    painter.drawEllipse(centre, radius * 0.83, radius * 0.83);

    painter.setBrush(GuideStyle::kMozzarella);
    // Distances and sizes are fractions of the radius and angles are in degrees; the last piece,
    // at 0.08, sits almost at the centre.
    const struct { qreal distance, degrees, size; } cheese[] = {
        {0.50, 15, 0.17}, {0.52, 88, 0.15}, {0.47, 160, 0.18}, {0.53, 230, 0.14},
        {0.49, 300, 0.16}, {0.08, 0, 0.15},
    };
    for (const auto &c : cheese)
        painter.drawEllipse(polar(centre, radius * c.distance, c.degrees), radius * c.size, radius * c.size * 0.86);

    const struct { qreal distance, degrees, turn; } leaves[] = {
        {0.42, 52, 20}, {0.40, 196, -35}, {0.44, 268, 70}, {0.30, 122, 140},
    };
    // A leaf's angle is its position angle plus its turn, so the leaves do not all point outward;
    // each is 0.40 of the radius long.
    for (const auto &l : leaves)
        paintBasilLeaf(painter, polar(centre, radius * l.distance, l.degrees), radius * 0.40, l.degrees + l.turn);
    painter.restore();
}

struct App {
    QString name;
    QString what;
};

void paintApps(QPainter &painter, qreal top)
{
    const App apps[] = {
        {u"Archivio Iscritti"_s, u"Schede, foto, allegati\ne prove degli iscritti"_s},
        {u"Prenotazione Lezioni"_s, u"Corsi, lezioni\ne prenotazioni"_s},
        {u"Stampa Attestati"_s, u"Attestati e diplomi\nsu fogli A4"_s},
    };
    const QRectF page = GuideStyle::pageRect();
    const qreal width = mm(56);
    const qreal gap = mm(6);
    // Three 56 mm boxes with two 6 mm gaps take 180 mm, so the first starts at half of what is
    // left of the page width.
    qreal left = (page.width() - 3 * width - 2 * gap) / 2;
    for (const App &app : apps) {
        const QRectF box(left, top, width, mm(38));
        painter.setPen(Qt::NoPen);
        painter.setBrush(GuideStyle::kFlour);
        painter.drawRoundedRect(box, mm(3), mm(3));
        // A 14 mm accent bar, centred, 6 mm below the box's top.
        painter.fillRect(QRectF(box.center().x() - mm(7), box.top() + mm(6), mm(14), mm(1.2)), GuideStyle::kTomato);

        painter.setPen(GuideStyle::kTomatoDeep);
        painter.setFont(GuideStyle::font(13, QFont::Bold));
        painter.drawText(box.adjusted(mm(2), mm(10), -mm(2), 0), Qt::AlignHCenter | Qt::AlignTop, app.name);
        painter.setPen(GuideStyle::kMuted);
        painter.setFont(GuideStyle::font(10.5));
        // The name starts 10 mm below the box's top and the description 19 mm; each description
        // holds a line break, so it takes two lines.
        painter.drawText(box.adjusted(mm(2), mm(19), -mm(2), 0), Qt::AlignHCenter | Qt::AlignTop, app.what);
        left += width + gap;
    }
}

} // namespace

void paintGuideCover(QPainter &painter)
{
    const QRectF page = GuideStyle::pageRect();
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(page, GuideStyle::kCream);

    // The band covers the top 178 mm, darkening from top to bottom.
    const QRectF band(0, 0, page.width(), mm(178));
    QLinearGradient warm(band.topLeft(), band.bottomLeft());
    warm.setColorAt(0, GuideStyle::kTomato);
    warm.setColorAt(1, GuideStyle::kTomatoDeep);
    painter.fillRect(band, warm);
    // A 2.2 mm crust line just under the band.
    painter.fillRect(QRectF(0, band.bottom(), page.width(), mm(2.2)), GuideStyle::kCrust);

    // Centre 72 mm down, radius 34 mm: the cream disc reaches about 38.4 mm, spanning 33.6 to
    // 110.4 mm, above the title starting at 118 mm.
    paintEmblem(painter, QPointF(page.center().x(), mm(72)), mm(34));

    painter.setPen(Qt::white);
    painter.setFont(GuideStyle::font(54, QFont::Bold));
    painter.drawText(QRectF(0, mm(118), page.width(), mm(26)), Qt::AlignCenter, u"Lievitora"_s);
    painter.setPen(GuideStyle::kCream);
    painter.setFont(GuideStyle::font(19));
    painter.drawText(QRectF(0, mm(146), page.width(), mm(12)), Qt::AlignCenter,
                     u"Guida all'utilizzo del software"_s);

    // The 38 mm boxes run from 203 to 241 mm, clear of the closing line at 262 mm.
    paintApps(painter, mm(203));

    painter.setPen(GuideStyle::kMuted);
    painter.setFont(GuideStyle::font(10.5));
    painter.drawText(QRectF(0, mm(262), page.width(), mm(8)), Qt::AlignCenter,
                     u"Il software per le scuole di formazione per pizzaioli"_s);
    painter.restore();
}
