/*
 * Builds the standard pieces of a 996 x 692 workspace panel at fixed coordinates: the gradient
 * frame with its white outline, the white button bars, and the hint bar with its ready text. Each
 * piece is created as a child of the given panel.
 */
#include "ui/widgets/WorkspaceParts.h"

#include "ui/widgets/GradientBackground.h"
#include "ui/widgets/Look.h"

#include <QLabel>

using namespace Qt::StringLiterals;

namespace WorkspaceParts {

QWidget *frame(QWidget *panel)
{
    auto *frame = new GradientBackground(Look::kWorkspaceTop, panel);
    frame->setObjectName(u"bkgCornice"_s);
    frame->setGeometry(8, 8, 978, 675);
    // The outline is a separate area on top of the frame that ignores the mouse, so clicks reach
    // what lies under it; only the frame is returned.
    auto *border = styledArea(panel, "shpCornice", {8, 8, 978, 675}, u"border: 2px solid white; border-radius: 8px;"_s);
    border->setAttribute(Qt::WA_TransparentForMouseEvents);
    return frame;
}

QList<QWidget *> buttonBars(QWidget *panel, std::initializer_list<QRect> bars)
{
    QList<QWidget *> made;
    for (const QRect &box : bars)
        made << styledArea(panel, "shpBarra", box, u"background: white; border-radius: 6px;"_s);
    return made;
}

QLabel *hintBar(QWidget *panel, const QColor &fill)
{
    styledArea(panel, "shpInfo", {16, 642, 962, 32}, u"background: "_s + fill.name() + u';');
    auto *line = new QLabel(u"Pronto per archiviare una nuova scheda..."_s, panel);
    line->setObjectName(u"panInfo"_s);
    line->setGeometry(22, 650, 950, 20);
    line->setFont(Look::font(u"Tahoma"_s, 12));
    line->setStyleSheet(u"color: white;"_s);
    return line;
}

} // namespace WorkspaceParts
