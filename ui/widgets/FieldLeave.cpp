#include "ui/widgets/FieldLeave.h"

#include "core/Text.h"

#include <QApplication>
#include <QFocusEvent>
#include <QLineEdit>

namespace {

class LeftEmptyRefill : public QObject
{
public:
    LeftEmptyRefill(QLineEdit *edit, const QString &refill) : QObject(edit), m_refill(refill)
    {
        edit->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::FocusOut) {
            auto *edit = static_cast<QLineEdit *>(watched);
            if (FieldLeave::isLeaving(*edit, *static_cast<QFocusEvent *>(event))
                && Text::trimmed(edit->text()).isEmpty())
                edit->setText(m_refill);
        }
        return false;
    }

private:
    const QString m_refill;
};

} // namespace

namespace FieldLeave {

bool isLeaving(const QWidget &field, const QFocusEvent &event)
{
    switch (event.reason()) {
    case Qt::ActiveWindowFocusReason: // a message box, a modal window, another application
    case Qt::PopupFocusReason:        // a context menu, a drop-down list
    case Qt::MenuBarFocusReason:
        return false;
    default:
        break;
    }
    // By the time the field hears of it, the focus already sits where it went.
    const QWidget *next = QApplication::focusWidget();
    return next && next != &field && next->window() == field.window();
}

void refillWhenLeftEmpty(QLineEdit *edit, const QString &refill)
{
    new LeftEmptyRefill(edit, refill);
}

} // namespace FieldLeave
