#include "students/PhotoFile.h"

#include "core/PictureFile.h"

namespace PhotoFile {
namespace {
constexpr PictureFolder kPhotos{u"Anagrafica", u"Scheda_Studente_"};
} // namespace

QString folder() { return kPhotos.folder(); }
QString path(int recordNumber) { return kPhotos.path(recordNumber); }
bool write(int recordNumber, const QImage &picture) { return kPhotos.write(recordNumber, picture); }
QImage read(int recordNumber) { return kPhotos.read(recordNumber); }

} // namespace PhotoFile
