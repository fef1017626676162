/*
 * A clickable label whose text colour comes from its palette, switched by setPressed between the
 * link colour and the pressed colour. A press on the label or on an added picture turns it
 * pressed, and the release turns it back. A left click released inside the label emits activated,
 * and a picture that is a button relays its clicked signal to activated.
 */
#include "ui/widgets/LinkLabel.h"

#include "ui/widgets/Look.h"

#include <QAbstractButton>
#include <QMouseEvent>

LinkLabel::LinkLabel(const QString &name, const QString &text, QWidget *parent) : QLabel(text, parent)
{
    setObjectName(name);
    setCursor(Qt::PointingHandCursor);
    setAccessibleName(text);
    // The label is reached by Tab only, not by a click.
    setFocusPolicy(Qt::TabFocus);
    // Sets the normal link colour from the start.
    setPressed(false);
}

void LinkLabel::addPicture(QWidget *picture)
{
    picture->setCursor(Qt::PointingHandCursor);
    picture->installEventFilter(this);
    if (auto *button = qobject_cast<QAbstractButton *>(picture))
        connect(button, &QAbstractButton::clicked, this, &LinkLabel::activated);
}

void LinkLabel::setPressed(bool pressed)
{
    QPalette p = palette();
    p.setColor(QPalette::WindowText, pressed ? Look::kLinkPressed : Look::kLink);
    setPalette(p);
}

bool LinkLabel::eventFilter(QObject *, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonPress)
        setPressed(true);
    else if (event->type() == QEvent::MouseButtonRelease)
        setPressed(false);
    // The filter only recolours and never consumes, so the picture still handles its own clicks.
    return false;
}

void LinkLabel::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        setPressed(true);
}

void LinkLabel::mouseReleaseEvent(QMouseEvent *event)
{
    setPressed(false);
    // A release outside the label restores the colour but does not activate.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit activated();
}
