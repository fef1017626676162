#pragma once

#include "reports/ReportObject.h"

#include <QList>
#include <QString>
#include <QStringView>

#include <memory>

namespace Report {

class PreparedReport;

// A report as designed: its page and its named objects, either straight on the page or in bands.
// Callers fill it through the named-object operations and prepare it into pages. Names are found
// without regard to letter case; the operations throw Report::Error for a name that is not there.
struct Template
{
    QString name;
    PageSetup page;
    QList<Object> objects;   // straight on the page, drawn in this order on every page
    QList<Band> bands;       // laid out in this order

    Object *findObject(QStringView objectName);
    Band *findBand(QStringView bandName);
    Object &object(QStringView objectName);

    void setText(QStringView objectName, const QString &text);
    void setLines(QStringView objectName, const QStringList &lines);
    void setPicture(QStringView objectName, const QImage &picture);
    // A vector picture from an SVG file or resource (see loadDrawing); throws Report::Error when
    // it cannot be read.
    void setDrawing(QStringView objectName, const QString &svgPath);
    // The height of an object or, when no object has that name, of a band.
    void setHeight(QStringView name, double height);
    void setOrientation(QPageLayout::Orientation orientation);

    QPageLayout pageLayout() const;
    // Lays the template out into pages. Every call starts afresh from the template's present state.
    std::unique_ptr<PreparedReport> prepare() const;
};

} // namespace Report
