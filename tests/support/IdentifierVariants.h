#pragma once

#include <QString>
#include <QStringList>

// Every number that differs from `number` in exactly one digit: a check digit has to catch each.
inline QStringList singleDigitChanges(const QString &number)
{
    QStringList changes;
    for (qsizetype position = 0; position < number.size(); ++position) {
        for (char16_t digit = u'0'; digit <= u'9'; ++digit) {
            if (number[position] == digit)
                continue;
            QString changed = number;
            changed[position] = digit;
            changes << changed;
        }
    }
    return changes;
}
