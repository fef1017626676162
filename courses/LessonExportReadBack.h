#pragma once

#include <QByteArrayView>
#include <QList>
#include <QStringList>

#include <optional>

// Reads the table back out of an export file written by LessonExport: one text list per row
// (the header row first), each cell decoded from Windows-1252 with &amp;, &lt;, &gt;, &#13; and
// &#10; turned back into their characters. No value when the file is not shaped as the export writes it.
namespace LessonExport {

std::optional<QList<QStringList>> readBackTable(QByteArrayView file);

} // namespace LessonExport
