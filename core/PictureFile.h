#pragma once

#include <QImage>
#include <QLoggingCategory>
#include <QString>

// A folder of the program folder that keeps one picture per record number as a JPEG file named
// prefix + number + ".jpg" (a trainee's photo, a certificate's logo). Picture failures are silent
// on screen (the caller shows its placeholder) and go to the owning library's log.
struct PictureFolder {
    const char16_t *name;   // "Anagrafica"
    const char16_t *prefix; // "Scheda_Studente_"
    const QLoggingCategory &(*log)();

    QString folder() const; // program folder + name
    QString path(qint64 recordNumber) const;

    // Creates the folder (with its parents) and writes the picture as JPEG at the encoder's
    // default quality, whatever format it was loaded from, replacing the old file only once the
    // new one is complete and on the disk. False on any failure (including a null picture); the old
    // file then stays as it was.
    bool write(qint64 recordNumber, const QImage &picture) const;

    // Creates the folder and reads the picture; a null image on any failure (missing file, a file
    // that is not a picture, an unreadable folder).
    QImage read(qint64 recordNumber) const;
};
