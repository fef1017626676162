/*
 * Attaches picked files by copying them into one shared folder under the name the record will
 * keep. nameOf runs the picked file's name through the record's File01 field codec, and pathFor
 * maps a stored name back into the folder, so the copy and the record name the same file. The
 * window calls targetExists, asks when needed, then copyReplacing, which copies through a
 * QSaveFile in 1 MiB chunks.
 */
#include "students/Attachments.h"

#include "core/DiskSync.h"
#include "core/FileNames.h"
#include "core/ProgramFolder.h"
#include "core/RecordLayout.h"
#include "core/Text.h"
#include "students/Log.h"
#include "students/StudentRecord.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

using namespace Qt::StringLiterals;

namespace Attachments {

QString folder() { return ProgramFolder::path() + u"Documenti_Allegati"_s; }

bool isBareName(QStringView name)
{
    // "." and ".." would name the folder itself or its parent rather than a file in it.
    if (name.isEmpty() || name == u"." || name == u"..")
        return false;
    for (QChar c : name)
        if (c == u'/' || c == u'\\' || c == u':' || c.isNull())
            return false;
    return true;
}

QString refusedCharacter(QStringView name)
{
    return FileNames::flawWords(name);
}

QString pathFor(QStringView storedName)
{
    // Trimmed first, so " a.pdf " maps to the folder plus "/a.pdf".
    const QString name = Text::trimmed(storedName);
    if (!isBareName(name))
        return {};
    return folder() + u'/' + name;
}

QString nameOf(const QString &pickedPath)
{
    // Passed through a name field of the record and back, so the copy and the record agree.
    const Field &field = StudentRecord::kLayout.field(QLatin1StringView("File01"));
    // A zeroed buffer one byte longer than the field, stored into and loaded back so the name gets
    // exactly the record's conversion and length limit.
    QByteArray stored(field.capacity + 1, '\0');
    FieldCodec::storeShortText(stored.data(), field.capacity, QFileInfo(pickedPath).fileName());
    return FieldCodec::loadShortText(stored.constData(), field.capacity);
}

bool targetExists(const QString &pickedPath)
{
    // A failed mkpath is only logged; the check goes on and reports no clash, as nothing can exist
    // in a missing folder.
    if (!QDir().mkpath(folder()))
        qCWarning(lcStudents).noquote() << "cannot create the attachments folder" << folder();
    const QString target = pathFor(nameOf(pickedPath));
    return !target.isEmpty() && QFileInfo::exists(target);
}

bool copyReplacing(const QString &pickedPath)
{
    const QString target = pathFor(nameOf(pickedPath));
    const auto failed = [&](const QString &why) {
        qCWarning(lcStudents).noquote() << "cannot attach" << pickedPath << "as" << target << ":" << why;
        return false;
    };
    if (target.isEmpty())
        return failed(u"no name the record can keep"_s);
    if (!QDir().mkpath(folder()))
        return failed(u"cannot create the folder "_s + folder());
    // A file picked from the attachments folder itself is already in place.
    const QFileInfo source(pickedPath);
    // source.exists() is needed because canonicalFilePath() is empty for a missing file, and two
    // missing paths would otherwise compare equal.
    if (source.exists() && source.canonicalFilePath() == QFileInfo(target).canonicalFilePath())
        return true;
    QFile in(pickedPath);
    if (!in.open(QIODevice::ReadOnly))
        return failed(in.errorString());
    // The old file is replaced only once the copy is complete.
    QSaveFile out(target);
    if (!out.open(QIODevice::WriteOnly))
        return failed(out.errorString());
    constexpr qint64 kChunk = 1 << 20;
    while (!in.atEnd()) {
        const QByteArray chunk = in.read(kChunk);
        if (chunk.isEmpty() && in.error() != QFileDevice::NoError)
            break;
        if (out.write(chunk) != chunk.size())
            break;
    }
    // The reading side's error is reported first when both sides failed.
    if (in.error() != QFileDevice::NoError || out.error() != QFileDevice::NoError) {
        const QString why = in.error() != QFileDevice::NoError ? in.errorString() : out.errorString();
        out.cancelWriting();
        out.commit(); // only removes the unfinished copy
        return failed(why);
    }
    return DiskSync::commit(out); // logs its own failure
}

QString overwriteQuestion()
{
    return u"Attenzione: nella cartella dei documenti allegati è presente un file con lo stesso nome."
           u"\r\n\r\nSi vuole sovrascrivere il file esistente?"_s;
}

} // namespace Attachments
