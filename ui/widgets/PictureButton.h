#pragma once

#include "ui/widgets/SvgArt.h"

#include <QString>
#include <QToolButton>

// A clickable picture: a real button with its picture as icon, the hint as tooltip, the word it
// stands for as accessible name, and the hand cursor.
class PictureButton : public QToolButton
{
    Q_OBJECT
public:
    PictureButton(const QString &name, const QString &resource, const QString &accessibleName,
                  const QRect &geometry, QWidget *parent);

    void setHint(const QString &hint);
    QString hint() const { return toolTip(); }
};

