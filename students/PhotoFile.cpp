/*
 * Forwards each photo operation to one PictureFolder set up with the folder Anagrafica, the file
 * prefix Scheda_Studente_ and the trainee log category.
 */
#include "students/PhotoFile.h"

#include "core/PictureFile.h"
#include "students/Log.h"

namespace PhotoFile {
namespace {
constexpr PictureFolder kPhotos{u"Anagrafica", u"Scheda_Studente_", lcStudents};
} // namespace

QString folder() { return kPhotos.folder(); }
QString path(qint64 recordNumber) { return kPhotos.path(recordNumber); }
bool write(qint64 recordNumber, const QImage &picture) { return kPhotos.write(recordNumber, picture); }
QImage read(qint64 recordNumber) { return kPhotos.read(recordNumber); }

} // namespace PhotoFile
