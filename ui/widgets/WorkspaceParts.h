#pragma once

#include "ui/widgets/HintLine.h"
#include "ui/widgets/PictureButton.h"

#include <QLatin1StringView>
#include <QRect>
#include <QString>

#include <span>

class QLabel;
class QWidget;

// The pieces every maximised workspace panel (996 x 692) is made of: the framed gradient, the
// white button bars, the hint bar at the bottom and the picture buttons built from one table.
namespace WorkspaceParts {

// The gradient frame "bkgCornice" with its white outline; returned to be a blank of the hint line.
QWidget *frame(QWidget *panel);
// The white bars behind the toolbar's groups of buttons ("shpBarra").
QList<QWidget *> buttonBars(QWidget *panel, std::initializer_list<QRect> bars);
// The hint bar "shpInfo" and its text "panInfo" (Tahoma 12, white), with the designed text.
QLabel *hintBar(QWidget *panel, const QColor &fill);

// One picture button of a workspace W: the member it is kept in, its name, the word it stands
// for, its place, its hint (UTF-8) and its click handler (none when the window wires it itself).
// The picture is ":/assets/" + picture + ".svg", or the window's folder + "/" + name without one.
template<class W>
struct Button {
    PictureButton *W::*member;
    const char *name;
    const char *word;
    QRect place;
    const char *hint;
    void (W::*click)();
    const char *picture = nullptr;
};

template<class W>
void buildButtons(W &window, QWidget *panel, std::span<const Button<W>> rows, const QString &folder,
                  HintLine &hints)
{
    for (const Button<W> &row : rows) {
        const QString name = QString::fromLatin1(row.name);
        const QString picture = row.picture ? QString::fromLatin1(row.picture) : folder + u'/' + name;
        auto *button = new PictureButton(name, QStringLiteral(":/assets/") + picture + QStringLiteral(".svg"),
                                         QString::fromUtf8(row.word), row.place, panel);
        button->setHint(QString::fromUtf8(row.hint));
        hints.addHint(button, button->hint());
        window.*row.member = button;
        if (row.click)
            QObject::connect(button, &PictureButton::clicked, &window, row.click);
    }
}

} // namespace WorkspaceParts
