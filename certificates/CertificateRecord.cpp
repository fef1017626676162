/*
 * Names the certificate archive, places it in the program folder and finds fields by name in the
 * shared layout.
 */
#include "certificates/CertificateRecord.h"

#include "core/ProgramFolder.h"

using namespace Qt::StringLiterals;

namespace CertificateRecord {

QString fileName() { return u"Archivio_Attestati.pro"_s; }

QString path() { return ProgramFolder::path() + fileName(); }

int indexOf(QLatin1StringView fieldName)
{
    return kLayout.indexOf(fieldName);
}

} // namespace CertificateRecord
