#pragma once

#include <QImage>
#include <QString>

// The photo of trainee n: program folder + "Anagrafica/Scheda_Studente_" + n + ".jpg", a JPEG of
// the picture at its own size. Photo failures are silent: the caller shows its placeholder.
namespace PhotoFile {

QString folder(); // program folder + "Anagrafica"
QString path(qint64 recordNumber);

// Creates the folder (with its parents) and writes the picture as JPEG at the encoder's default
// quality, replacing the old file only once the new one is complete. False on any failure
// (including a null picture); the old photo then stays as it was.
bool write(qint64 recordNumber, const QImage &picture);

// Creates the folder and reads the photo; a null image on any failure (missing file, a file that
// is not a picture, an unreadable folder).
QImage read(qint64 recordNumber);

} // namespace PhotoFile
