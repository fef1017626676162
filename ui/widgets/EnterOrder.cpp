/*
 * Moves the focus on Enter or Return: link stores each control's successor in a dynamic property
 * and filters that control's key presses through this object, and setRing links a whole list into
 * a closed loop.
 */
#include "ui/widgets/EnterOrder.h"

#include <QKeyEvent>
#include <QWidget>

namespace {
const char *const kNextProperty = "lievitoraEnterNext";
}

void EnterOrder::setRing(const QList<QWidget *> &controls)
{
    // With three controls, the step for i = 2 links the third control to index (2 + 1) % 3 = 0,
    // which closes the ring. An empty list makes no link.
    for (qsizetype i = 0; i < controls.size(); ++i)
        link(controls[i], controls[(i + 1) % controls.size()]);
}

void EnterOrder::link(QWidget *from, QWidget *to)
{
    from->setProperty(kNextProperty, QVariant::fromValue<QObject *>(to));
    from->installEventFilter(this);
}

bool EnterOrder::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto *key = static_cast<QKeyEvent *>(event);
    if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
        return false;
    // If no successor is stored, or it is not a widget, the key is not consumed and the control
    // handles it as usual.
    if (auto *next = qobject_cast<QWidget *>(watched->property(kNextProperty).value<QObject *>())) {
        next->setFocus(Qt::OtherFocusReason);
        return true;
    }
    return false;
}
