#include "students/PhotoFile.h"

#include "core/DiskSync.h"
#include "core/ProgramFolder.h"
#include "students/Log.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QSaveFile>

using namespace Qt::StringLiterals;

namespace PhotoFile {

QString folder() { return ProgramFolder::path() + u"Anagrafica"_s; }

QString path(qint64 recordNumber)
{
    return folder() + u"/Scheda_Studente_"_s + QString::number(recordNumber) + u".jpg"_s;
}

bool write(qint64 recordNumber, const QImage &picture)
{
    const QString target = path(recordNumber);
    if (picture.isNull()) {
        qCWarning(lcStudents).noquote() << "photo not written to" << target << ": there is no picture";
        return false;
    }
    if (!QDir().mkpath(folder())) {
        qCWarning(lcStudents).noquote() << "photo not written: cannot create the folder" << folder();
        return false;
    }
    QSaveFile file(target);
    if (!file.open(QIODevice::WriteOnly)) {
        qCWarning(lcStudents).noquote() << "photo not written to" << target << ":" << file.errorString();
        return false;
    }
    if (!picture.save(&file, "JPG")) {
        const QString why = file.error() != QFileDevice::NoError ? file.errorString() : u"the JPEG encoder failed"_s;
        qCWarning(lcStudents).noquote() << "photo not written to" << target << ":" << why;
        file.cancelWriting();
        file.commit(); // only removes the unfinished copy
        return false;
    }
    return DiskSync::commit(file); // logs its own failure
}

QImage read(qint64 recordNumber)
{
    if (!QDir().mkpath(folder()))
        qCWarning(lcStudents).noquote() << "cannot create the photo folder" << folder();
    const QString source = path(recordNumber);
    QImageReader reader(source);
    const QImage picture = reader.read(); // null on any failure
    // A trainee without a photo is usual; only a photo that is there and cannot be shown is logged.
    if (picture.isNull() && QFileInfo::exists(source))
        qCWarning(lcStudents).noquote() << "photo not read from" << source << ":" << reader.errorString();
    return picture;
}

} // namespace PhotoFile
