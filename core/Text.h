#pragma once

#include <QString>
#include <QStringView>

// Text rules shared by every archive and window: trimming drops leading and trailing characters
// with a code of 32 or less, and case folding touches only the ASCII letters.
namespace Text {

QString trimmed(QStringView text);
QString upperAscii(QStringView text);
QString lowerAscii(QStringView text);
// Trimmed, then upper-cased: how codes and passwords are compared.
QString normalized(QStringView text);
// Exactly `width` characters: cut on the right, or padded with blanks.
QString padOrCut(QStringView text, qsizetype width);
bool isAllDigits(QStringView text);

} // namespace Text
