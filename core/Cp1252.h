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
// Decodes the bytes into bytes.size() characters from `out` on, with no allocation: how result
// lines are built straight from record bytes.
void decodeInto(QByteArrayView bytes, QChar *out);

} // namespace Cp1252
