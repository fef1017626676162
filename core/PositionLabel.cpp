/*
 * Converts between a position label and a record number: a blank label marks a new record, and
 * anything else must be decimal digits.
 */
#include "core/PositionLabel.h"

#include "core/Text.h"

namespace PositionLabel {

bool isNewRecord(QStringView label)
{
    return Text::trimmed(label).isEmpty();
}

std::optional<qint64> number(QStringView label)
{
    const QString digits = Text::trimmed(label);
    if (digits.isEmpty() || !Text::isAllDigits(digits))
        return std::nullopt;
    bool ok = false;
    const qint64 n = digits.toLongLong(&ok);
    // Digits too long for qint64 fail here.
    if (!ok)
        return std::nullopt;
    return n;
}

QString text(qint64 recordNumber)
{
    return QString::number(recordNumber);
}

} // namespace PositionLabel
