#pragma once

#include "ui/widgets/HintLine.h"
#include "ui/widgets/PictureButton.h"

#include <QRect>
#include <QString>

#include <span>

// One row of a window's table of picture buttons: the member that holds the button, its name, the
// word it stands for (its accessible name), its place, its hint and its click handler.
template<class Window>
struct PictureButtonRow {
    PictureButton *Window::*member;
    const char *name;
    const char *word; // UTF-8
    QRect place;
    const char *hint; // UTF-8
    void (Window::*click)();
    const char *picture = nullptr; // a resource; by default the window's picture folder + name + ".svg"
};

// Builds every button of the table on `panel`, its hint on the hint line, its click connected.
template<class Window>
void buildPictureButtons(Window *window, QWidget *panel, HintLine &hints, const QString &pictureFolder,
                         std::span<const PictureButtonRow<Window>> rows)
{
    for (const PictureButtonRow<Window> &row : rows) {
        const QString name = QString::fromLatin1(row.name);
        const QString picture = row.picture ? QString::fromLatin1(row.picture) : pictureFolder + name + QStringLiteral(".svg");
        auto *button = new PictureButton(name, picture, QString::fromUtf8(row.word), row.place, panel);
        button->setHint(QString::fromUtf8(row.hint));
        hints.addHint(button, button->hint());
        window->*row.member = button;
        if (row.click)
            QObject::connect(button, &PictureButton::clicked, window, row.click);
    }
}
