#pragma once

#include "ui/widgets/FullScreenPicture.h"

class QLabel;
class QTimer;
struct Context;

// frmSlideshow_Studenti: every trainee's photo in turn, one per timer tick, full screen, until the
// window is clicked or closed or the archive turns out to be empty.
class Slideshow_Studenti : public FullScreenPicture
{
    Q_OBJECT
public:
    Slideshow_Studenti(Context &context, QWidget *parent);

    QLabel *lblPosizione; // invisible: the record number of the photo on screen
    QTimer *tmrSlideshow;

    // One step of the show; the timer calls it every six seconds.
    void tick();

    void done(int result) override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    Context &m_context;
    bool m_ticking = false;
};
