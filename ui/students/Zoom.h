#pragma once

#include "ui/widgets/FullScreenPicture.h"

#include <QImage>

struct Context;

// frmZoom: the trainee's photo as large as the screen allows; a click on it closes the window.
class Zoom : public FullScreenPicture
{
    Q_OBJECT
public:
    Zoom(Context &context, QWidget *parent);

    // The picture at its own size; it is shown scaled to fill the panel, proportions kept.
    void setPicture(const QImage &picture);
};
