#pragma once

#include "ui/widgets/HintLine.h"
#include "ui/widgets/PictureButton.h"

#include <QRect>
#include <QString>
#include <QStringView>

#include <span>

// One row of a window's table of picture buttons: the member that holds the button, its name, the
// word it stands for (its accessible name), its place, its hint, its click handler (none when the
// window wires the button itself) and its picture, "folder/name" under ":/assets/" without ".svg";
// by default the window's picture folder and the button's name.
template<class Window>
struct PictureButtonRow {
    PictureButton *Window::*member;
    const char *name;
    const char *word; // UTF-8
    QRect place;
    const char *hint; // UTF-8
    void (Window::*click)();
    const char *picture = nullptr;
};

// Builds every button of the table on `panel`, its hint on the hint line, its click connected.
template<class Window>
void buildPictureButtons(Window *window, QWidget *panel, HintLine &hints, QStringView pictureFolder,
                         std::span<const PictureButtonRow<Window>> rows)
{
    for (const PictureButtonRow<Window> &row : rows) {
        const QString name = QString::fromLatin1(row.name);
        const QString picture = row.picture ? QString::fromLatin1(row.picture) : pictureFolder + u'/' + name;
        auto *button = new PictureButton(name, QStringLiteral(":/assets/") + picture + QStringLiteral(".svg"),
                                         QString::fromUtf8(row.word), row.place, panel);
        button->setHint(QString::fromUtf8(row.hint));
        hints.addHint(button, button->hint());
        window->*row.member = button;
        if (row.click)
            QObject::connect(button, &PictureButton::clicked, window, row.click);
    }
}
