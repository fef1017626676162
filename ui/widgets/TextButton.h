#pragma once

#include <QRect>
#include <QString>

class QPushButton;
class QWidget;

// How a text button differs from the usual one of the program (Verdana bold caption, not pressed
// by Enter).
struct TextButtonStyle {
    bool verdanaBold = true;
    bool pressedByEnter = false;
};

// A push button with its caption at a fixed place, with the hand cursor: the one factory for the
// text buttons of every window.
QPushButton *textButton(QWidget *parent, const char *name, const QRect &geometry, const QString &caption,
                        TextButtonStyle style = {});
