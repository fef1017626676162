#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>

// The program-wide date and number formats: dates "dd/mm/yyyy", decimal comma.
namespace Formats {

void applyToProcess();
QString date(const QDate &date);        // "13/12/2026"
QString longTime(const QTime &time);    // "09:05:07"

} // namespace Formats

// Today's date and time; tests hand the windows a fixed one.
class Clock
{
public:
    virtual ~Clock() = default;
    virtual QDateTime now() const { return QDateTime::currentDateTime(); }
};
