/*
 * A flat tool button whose icon is an SVG rendered at the button's own size and device pixel
 * ratio. It has a hand cursor, is reached by Tab only and shows a dotted outline while focused.
 * The hint goes to both the tooltip and the accessible description, and hint() reads it back from
 * the tooltip.
 */
#include "ui/widgets/PictureButton.h"


PictureButton::PictureButton(const QString &name, const QString &resource, const QString &accessibleName,
                             const QRect &geometry, QWidget *parent)
    : QToolButton(parent)
{
    setObjectName(name);
    setGeometry(geometry);
    setAutoRaise(true);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
    setAccessibleName(accessibleName);
    // The icon size equals the button size, so the picture fills the button.
    setIconSize(geometry.size());
    setIcon(QIcon(svgPixmap(resource, geometry.size(), devicePixelRatioF())));
    // With no border and no padding the picture fills the button. Only the focus rule draws an
    // outline.
    setStyleSheet(QStringLiteral("QToolButton { border: none; padding: 0px; background: transparent; }"
                                 "QToolButton:focus { border: 1px dotted #4682B4; }"));
}

void PictureButton::setHint(const QString &hint)
{
    setToolTip(hint);
    setAccessibleDescription(hint);
}
