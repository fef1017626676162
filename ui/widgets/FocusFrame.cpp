/*
 * A yellow, rounded frame: a sibling of the edit, margin pixels larger on each side and stacked
 * beneath it. A filter on the edit shows it on focus-in and hides it on focus-out.
 */
#include "ui/widgets/FocusFrame.h"

#include "ui/widgets/Look.h"

#include <QEvent>

FocusFrame::FocusFrame(const QString &name, QWidget *edit, int margin)
    : QFrame(edit->parentWidget())
{
    setObjectName(name);
    // With the edit at (10, 10, 100×22) and a margin of 4, the frame covers (6, 6, 108×30). Both
    // share a parent, so their coordinates match.
    setGeometry(edit->geometry().adjusted(-margin, -margin, margin, margin));
    setStyleSheet(QStringLiteral("QFrame { background: #FFFF00; border-radius: 4px; }"));
    // Clicks on the yellow margin pass through to what lies beneath.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    stackUnder(edit);
    hide();
    edit->installEventFilter(this);
}

bool FocusFrame::eventFilter(QObject *, QEvent *event)
{
    if (event->type() == QEvent::FocusIn)
        show();
    else if (event->type() == QEvent::FocusOut)
        hide();
    // Focus events are never consumed, so the edit still gets them.
    return false;
}
