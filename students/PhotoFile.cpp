#include "students/PhotoFile.h"

#include "core/ProgramFolder.h"

#include <QDir>
#include <QImageReader>
#include <QSaveFile>

using namespace Qt::StringLiterals;

namespace PhotoFile {

QString folder() { return ProgramFolder::path() + u"Anagrafica"_s; }

QString path(int recordNumber)
{
    return folder() + u"/Scheda_Studente_"_s + QString::number(recordNumber) + u".jpg"_s;
}

bool write(int recordNumber, const QImage &picture)
{
    if (picture.isNull() || !QDir().mkpath(folder()))
        return false;
    QSaveFile file(path(recordNumber));
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (!picture.save(&file, "JPG")) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

QImage read(int recordNumber)
{
    QDir().mkpath(folder());
    QImageReader reader(path(recordNumber));
    return reader.read(); // null on any failure
}

} // namespace PhotoFile
