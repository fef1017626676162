/*
 * A hint line driven by one event filter: each registered widget carries its hint in a dynamic
 * property, and entering or moving over it copies that hint into the label. Backgrounds carry an
 * empty hint, so hovering them blanks the line; widgets never registered have no filter and leave
 * the line as it is.
 */
#include "ui/widgets/HintLine.h"

#include <QEvent>
#include <QLabel>
#include <QWidget>

namespace {
const char *const kHintProperty = "lievitoraHint";
}

// The label owns this object, so the two are destroyed together.
HintLine::HintLine(QLabel *line) : QObject(line), m_line(line) {}

void HintLine::addHint(QWidget *control, const QString &hint)
{
    control->setProperty(kHintProperty, hint);
    control->setToolTip(hint);
    // An accessible description set earlier is kept.
    if (control->accessibleDescription().isEmpty())
        control->setAccessibleDescription(hint);
    control->installEventFilter(this);
}

void HintLine::addBlank(QWidget *background)
{
    background->setProperty(kHintProperty, QString());
    // Mouse tracking gives the background move events with no button pressed, so returning from a
    // control onto it blanks the line.
    background->setMouseTracking(true);
    background->installEventFilter(this);
}

bool HintLine::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type == QEvent::Enter || type == QEvent::MouseMove || type == QEvent::HoverMove) {
        const QString hint = watched->property(kHintProperty).toString();
        // The label is set only when the text differs, which avoids a repaint on every mouse move.
        if (m_line->text() != hint)
            m_line->setText(hint);
    }
    return false;
}
