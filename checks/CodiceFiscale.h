#pragma once

#include <QChar>
#include <QStringView>

// The check character of the Italian codice fiscale of a natural person. Only the check character
// is tested: which positions hold letters or digits, the birth date and the place code are not.
namespace CodiceFiscale {

inline constexpr qsizetype length = 16;

// Value of a character standing in an odd position (1st, 3rd, … 15th) or in an even one (2nd, 4th,
// … 14th): 0 to 25 for the digits 0-9 and the letters A-Z, -1 for any other character.
int oddPositionValue(QChar c);
int evenPositionValue(QChar c);

// The check letter the first 15 characters call for; a null QChar when fewer than 15 characters
// are given or one of them has no value.
QChar checkCharacter(QStringView code);

} // namespace CodiceFiscale

// True for 16 upper-case characters whose last one is the right check letter. A code holding a
// character other than 0-9 and A-Z (lower-case letters included) is never valid.
bool isValidCodiceFiscale(QStringView code);
