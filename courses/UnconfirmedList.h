#pragma once

#include <QString>
#include <QStringList>

// The lessons of a course not yet confirmed: those whose stored flag, trimmed, is exactly "No".
namespace UnconfirmedList {

// Their result lines (as the lesson search builds them), in file order. A failing file is not
// reported: the lines read before the failure are all there is.
QStringList lines(const QString &coursePath);

// "Lezioni da confermare per " + the course name, trimmed.
QString printTitle(const QString &courseName);

} // namespace UnconfirmedList
