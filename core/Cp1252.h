#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

// The Windows-1252 code page of the archives. A character the code page cannot hold becomes a
// close letter where one exists (an accented letter loses its accent) and '?' otherwise.
namespace Cp1252 {

QByteArray encode(QStringView text);
QString decode(QByteArrayView bytes);

} // namespace Cp1252
