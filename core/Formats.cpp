#include "core/Formats.h"

#include <QLocale>

using namespace Qt::StringLiterals;

namespace Formats {

void applyToProcess()
{
    // Italian conventions: decimal comma, day before month.
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
}

QString date(const QDate &date) { return date.toString(u"dd/MM/yyyy"_s); }

QString longTime(const QTime &time) { return time.toString(u"HH:mm:ss"_s); }

} // namespace Formats
