#include "students/Attachments.h"

#include "core/ProgramFolder.h"
#include "core/Text.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

using namespace Qt::StringLiterals;

namespace Attachments {

QString folder() { return ProgramFolder::path() + u"Documenti_Allegati"_s; }

bool isBareName(QStringView name)
{
    if (name.isEmpty() || name == u"." || name == u"..")
        return false;
    for (QChar c : name)
        if (c == u'/' || c == u'\\' || c == u':' || c.isNull())
            return false;
    return true;
}

QString pathFor(QStringView storedName)
{
    const QString name = Text::trimmed(storedName);
    if (!isBareName(name))
        return {};
    return folder() + u'/' + name;
}

QString nameOf(const QString &pickedPath)
{
    return QFileInfo(pickedPath).fileName();
}

bool targetExists(const QString &pickedPath)
{
    QDir().mkpath(folder());
    const QString target = pathFor(nameOf(pickedPath));
    return !target.isEmpty() && QFileInfo::exists(target);
}

bool copyReplacing(const QString &pickedPath)
{
    const QString target = pathFor(nameOf(pickedPath));
    if (target.isEmpty() || !QDir().mkpath(folder()))
        return false;
    // A file picked from the attachments folder itself is already in place.
    const QFileInfo source(pickedPath);
    if (source.exists() && source.canonicalFilePath() == QFileInfo(target).canonicalFilePath())
        return true;
    QFile in(pickedPath);
    if (!in.open(QIODevice::ReadOnly))
        return false;
    // The old file is replaced only once the copy is complete.
    QSaveFile out(target);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    constexpr qint64 kChunk = 1 << 20;
    while (!in.atEnd()) {
        const QByteArray chunk = in.read(kChunk);
        if (chunk.isEmpty() && in.error() != QFileDevice::NoError)
            break;
        if (out.write(chunk) != chunk.size())
            break;
    }
    if (in.error() != QFileDevice::NoError || out.error() != QFileDevice::NoError) {
        out.cancelWriting();
        return false;
    }
    return out.commit();
}

QString overwriteQuestion()
{
    return u"Attenzione: nella cartella dei documenti allegati è presente un file con lo stesso nome."
           u"\r\n\r\nSi vuole sovrascrivere il file esistente?"_s;
}

} // namespace Attachments
