/*
 * Frames and positions top-level windows: fixed-size modal dialogs centred on their screen,
 * maximised windows, and windows centred over another. Each falls back to the primary screen when
 * the window has none.
 */
#include "ui/widgets/WindowSetup.h"

#include <QDialog>
#include <QGuiApplication>
#include <QScreen>

namespace WindowSetup {

void fixedDialog(QDialog &dialog, const QString &caption, QSize clientSize)
{
    dialog.setWindowTitle(caption);
    dialog.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint);
    // setFixedSize fixes the client area. Centring runs last because it needs this final size.
    dialog.setFixedSize(clientSize);
    dialog.setModal(true);
    centreOnScreen(dialog);
}

void centreOnScreen(QWidget &window)
{
    const QScreen *screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    // If neither the window nor the application has a screen, the window keeps its position.
    if (!screen)
        return;
    QRect frame(QPoint(), window.size());
    frame.moveCenter(screen->availableGeometry().center());
    window.move(frame.topLeft());
}

void showMaximized(QWidget &window)
{
    if (const QScreen *screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen())
        window.setGeometry(screen->availableGeometry());
    window.showMaximized();
}

void centreOver(QWidget &window, const QWidget *over)
{
    if (!over) {
        // With no window to centre over, the screen is used instead.
        centreOnScreen(window);
        return;
    }
    QRect frame(QPoint(), window.size());
    frame.moveCenter(over->frameGeometry().center());
    window.move(frame.topLeft());
}

} // namespace WindowSetup
