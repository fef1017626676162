/*
 * Gives the trainee archive's file name, its path in the program folder, and field lookup by name.
 */
#include "students/StudentRecord.h"

#include "core/ProgramFolder.h"

using namespace Qt::StringLiterals;

namespace StudentRecord {

QString fileName() { return u"Archivio_Studenti.pro"_s; }

QString path() { return ProgramFolder::path() + fileName(); }

int indexOf(QLatin1StringView fieldName)
{
    return kLayout.indexOf(fieldName);
}

} // namespace StudentRecord
