/*
 * Runs the full-screen slideshow of trainee photos. A timer made in the constructor calls tick
 * every SlideShow::kIntervalMs. Each tick passes the hidden position label's text to
 * SlideShow::tick, which may rewrite it, so the label carries the show's place from one tick to
 * the next. tick then acts on the kind of step returned. showEvent starts the timer behind a
 * waiting picture, and done stops it.
 */
#include "ui/students/Slideshow_Studenti.h"

#include "core/ArchiveError.h"
#include "students/SlideShow.h"
#include "students/StudentArchive.h"
#include "ui/Context.h"
#include "ui/Prompter.h"
#include "ui/widgets/PhotoBox.h"

#include <QLabel>
#include <QScopedValueRollback>
#include <QShowEvent>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {
QImage waitingPicture()
{
    // Rendered afresh on each call; it is shown before the first photo and whenever a photo step
    // carries a null image.
    return svgImage(u":/assets/slideshow/attesa.svg"_s, QSize(689, 529));
}
} // namespace

Slideshow_Studenti::Slideshow_Studenti(Context &context, QWidget *parent)
    : FullScreenPicture(u"frmSlideshow_Studenti"_s, u" Slide show foto iscritti"_s, parent)
    , m_context(context)
{
    // Never shown: its text is the show's position, read and written back by tick.
    lblPosizione = new QLabel(this);
    lblPosizione->setObjectName(u"lblPosizione"_s);
    lblPosizione->hide();

    tmrSlideshow = new QTimer(this);
    tmrSlideshow->setObjectName(u"tmrSlideshow"_s);
    tmrSlideshow->setInterval(SlideShow::kIntervalMs);
    connect(tmrSlideshow, &QTimer::timeout, this, &Slideshow_Studenti::tick);
}

void Slideshow_Studenti::showEvent(QShowEvent *event)
{
    FullScreenPicture::showEvent(event);
    // A window restored from the task bar goes on where it was.
    if (event->spontaneous())
        return;
    imgFoto->setImage(waitingPicture());
    // The first photo comes only after one full interval; until then the waiting picture stays.
    tmrSlideshow->start();
}

void Slideshow_Studenti::done(int result)
{
    // Stopped first so no further tick runs once the dialog is finished.
    tmrSlideshow->stop();
    FullScreenPicture::done(result);
}

void Slideshow_Studenti::tick()
{
    // While the archive message waits for the user, the ticks that fall due are skipped rather
    // than piling up one message over another.
    if (m_ticking)
        return;
    // The rollback clears the flag on every exit from tick, including the early return after an
    // archive error.
    const QScopedValueRollback busy(m_ticking, true);

    QString label = lblPosizione->text();
    SlideShow::Step step;
    try {
        step = SlideShow::tick(label);
    } catch (const ArchiveError &) {
        // Written back even on failure, so whatever SlideShow::tick left in the label is kept for
        // the next tick.
        lblPosizione->setText(label);
        m_context.prompter.message(this, MessageKind::Error, Messages::archiveAccess());
        return;
    }
    lblPosizione->setText(label);
    switch (step.kind) {
    case SlideShow::Step::Kind::ShowPhoto:
        imgFoto->setImage(step.photo.isNull() ? waitingPicture() : step.photo);
        break;
    case SlideShow::Step::Kind::KeepPhoto:
        break;
    case SlideShow::Step::Kind::EmptyArchive:
        // Stopped before the message so no tick falls due while it waits; close then ends the
        // show.
        tmrSlideshow->stop();
        m_context.prompter.message(this, MessageKind::Information, StudentArchive::emptyArchiveMessage());
        close();
        break;
    }
}
