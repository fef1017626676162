/*
 * A full-screen picture window whose title tells the user to click to close; setPicture passes the
 * image to the inherited photo box imgFoto.
 */
#include "ui/students/Zoom.h"

#include "ui/widgets/PhotoBox.h"

using namespace Qt::StringLiterals;

Zoom::Zoom(Context &, QWidget *parent)
    : FullScreenPicture(u"frmZoom"_s, u" Fai clic sulla foto per chiudere questa finestra"_s, parent)
{
}

void Zoom::setPicture(const QImage &picture)
{
    imgFoto->setImage(picture);
}
