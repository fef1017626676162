#include "core/PictureFile.h"

#include "core/ProgramFolder.h"

#include <QDir>
#include <QImageReader>
#include <QSaveFile>

using namespace Qt::StringLiterals;

QString PictureFolder::folder() const
{
    return ProgramFolder::path() + QString::fromUtf16(name);
}

QString PictureFolder::path(int recordNumber) const
{
    return folder() + u'/' + QString::fromUtf16(prefix) + QString::number(recordNumber) + u".jpg"_s;
}

bool PictureFolder::write(int recordNumber, const QImage &picture) const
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

QImage PictureFolder::read(int recordNumber) const
{
    QDir().mkpath(folder());
    QImageReader reader(path(recordNumber));
    return reader.read(); // null on any failure
}
