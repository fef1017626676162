#pragma once

#include <QList>
#include <QRect>
#include <QString>

class QColor;
class QLabel;
class QWidget;

// The pieces every maximised workspace panel (996 x 692) is made of: the framed gradient, the
// white button bars and the hint bar at the bottom. Their picture buttons come from one table
// (PictureButtonTable.h).
namespace WorkspaceParts {

// The gradient frame "bkgCornice" with its white outline; returned to be a blank of the hint line.
QWidget *frame(QWidget *panel);
// The white bars behind the toolbar's groups of buttons ("shpBarra").
QList<QWidget *> buttonBars(QWidget *panel, std::initializer_list<QRect> bars);
// The hint bar "shpInfo" and its text "panInfo" (Tahoma 12, white), with the designed text.
QLabel *hintBar(QWidget *panel, const QColor &fill);

} // namespace WorkspaceParts
