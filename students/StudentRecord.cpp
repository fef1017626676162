#include "students/StudentRecord.h"

#include "core/ProgramFolder.h"

using namespace Qt::StringLiterals;

namespace StudentRecord {

QString fileName() { return u"Archivio_Studenti.pro"_s; }

QString path() { return ProgramFolder::path() + fileName(); }

QString controlName(int fieldIndex)
{
    const QString prefix = fieldIndex < kEditCount ? u"txt"_s : u"lbl"_s;
    return prefix + QLatin1StringView(kFields[fieldIndex].name);
}

int indexOf(QLatin1StringView fieldName)
{
    return kLayout.indexOf(fieldName);
}

} // namespace StudentRecord
