#pragma once

#include "core/ArchiveError.h"

#include <QImage>
#include <QString>

// The slide show of the trainees' photos: one timer tick every six seconds steps through the
// archive's record numbers, keeping its own invisible position label.
namespace SlideShow {

inline constexpr int kIntervalMs = 6000;

struct Step {
    enum class Kind {
        ShowPhoto,    // show `photo` of record `recordNumber` (null: the slide-show placeholder)
        KeepPhoto,    // the last photo is on screen: it stays for this tick too, then record 1 follows
        EmptyArchive, // stop the timer, show StudentArchive::emptyArchiveMessage() in an information box, close
    };
    Kind kind = Kind::KeepPhoto;
    qint64 recordNumber = 0;
    QImage photo;
};

// One tick. `positionLabel` is the show's own label, changed in place as the tick goes (an empty
// label is read as 0 and becomes "0"; then the number of the photo shown, "0" after the last, or
// empty for an empty archive). A failed file step throws ArchiveError with the label as far as the
// tick got; the window shows the archive access message and keeps the timer running.
Step tick(QString &positionLabel);

} // namespace SlideShow
