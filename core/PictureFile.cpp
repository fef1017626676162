/*
 * Builds each picture path from the program folder, the folder name and the prefix, and writes or
 * reads one JPEG per record number. A write goes through QSaveFile, so the old picture is replaced
 * only when DiskSync::commit succeeds. Every failure is logged through the folder's own log
 * category and comes back as false or a null image.
 */
#include "core/PictureFile.h"

#include "core/DiskSync.h"
#include "core/ProgramFolder.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QSaveFile>

using namespace Qt::StringLiterals;

QString PictureFolder::folder() const
{
    return ProgramFolder::path() + QString::fromUtf16(name);
}

QString PictureFolder::path(qint64 recordNumber) const
{
    // For example, prefix "Scheda_Studente_" and record 12 give the program folder plus name, then
    // "/Scheda_Studente_12.jpg".
    return folder() + u'/' + QString::fromUtf16(prefix) + QString::number(recordNumber) + u".jpg"_s;
}

bool PictureFolder::write(qint64 recordNumber, const QImage &picture) const
{
    const QString target = path(recordNumber);
    if (picture.isNull()) {
        qCWarning(log).noquote() << "picture not written to" << target << ": there is no picture";
        return false;
    }
    if (!QDir().mkpath(folder())) {
        qCWarning(log).noquote() << "picture not written: cannot create the folder" << folder();
        return false;
    }
    QSaveFile file(target);
    if (!file.open(QIODevice::WriteOnly)) {
        qCWarning(log).noquote() << "picture not written to" << target << ":" << file.errorString();
        return false;
    }
    if (!picture.save(&file, "JPG")) {
        // The device has its own error text when it fails; a failure in the encoder leaves the
        // device at NoError, so a fixed reason is used instead.
        const QString why = file.error() != QFileDevice::NoError ? file.errorString() : u"the JPEG encoder failed"_s;
        qCWarning(log).noquote() << "picture not written to" << target << ":" << why;
        // Once writing is cancelled, the following commit discards the temporary copy and leaves
        // the old picture in place.
        file.cancelWriting();
        file.commit(); // only removes the unfinished copy
        return false;
    }
    return DiskSync::commit(file); // logs its own failure
}

QImage PictureFolder::read(qint64 recordNumber) const
{
    // A folder that cannot be created is only logged; the read goes on and finds no file.
    if (!QDir().mkpath(folder()))
        qCWarning(log).noquote() << "cannot create the picture folder" << folder();
    const QString source = path(recordNumber);
    QImageReader reader(source);
    const QImage picture = reader.read(); // null on any failure
    // A record without a picture is usual; only a picture that is there and cannot be shown is logged.
    if (picture.isNull() && QFileInfo::exists(source))
        qCWarning(log).noquote() << "picture not read from" << source << ":" << reader.errorString();
    return picture;
}
