/*
 * Places a text button through WindowSetup::place with the hand cursor and, when the style asks,
 * Verdana bold 12. Turning autoDefault off keeps Enter from pressing it while it has focus in a
 * dialog.
 */
#include "ui/widgets/TextButton.h"

#include "ui/widgets/Look.h"
#include "ui/widgets/WindowSetup.h"

#include <QPushButton>

using namespace Qt::StringLiterals;

QPushButton *textButton(QWidget *parent, const char *name, const QRect &geometry, const QString &caption,
                        TextButtonStyle style)
{
    auto *button = WindowSetup::place<QPushButton>(parent, name, geometry, caption);
    if (style.verdanaBold)
        button->setFont(Look::font(u"Verdana"_s, 12, true));
    button->setCursor(Qt::PointingHandCursor);
    if (!style.pressedByEnter)
        button->setAutoDefault(false);
    return button;
}
