#pragma once

#include <QRect>
#include <QSize>
#include <QString>
#include <QWidget>

class QDialog;

// How the program's windows are framed and how controls are put at the places the layouts give.
namespace WindowSetup {

// A dialog of a fixed client size without minimise, maximise or close buttons, centred on the
// screen. Captions start with a blank.
void fixedDialog(QDialog &dialog, const QString &caption, QSize clientSize);
void centreOnScreen(QWidget &window);
// Maximised; also where no window manager honours the request, by covering the screen's work area.
void showMaximized(QWidget &window);
void centreOver(QWidget &window, const QWidget *over);

// Creates a child control with its object name (the control's name) at a fixed place.
template<class W, class... Args>
W *place(QWidget *parent, const char *name, const QRect &geometry, Args &&...args)
{
    auto *w = new W(std::forward<Args>(args)..., parent);
    w->setObjectName(QString::fromLatin1(name));
    w->setGeometry(geometry);
    return w;
}

} // namespace WindowSetup
