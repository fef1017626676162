#pragma once

#include <QString>
#include <QStringView>

#include <span>

// The Italian partita IVA: seven digits of the holder's number, the three-digit code of the VAT
// office that issued it, and a check digit.
namespace PartitaIvaFormat {

inline constexpr qsizetype length = 11;
inline constexpr qsizetype officeCodeStart = 7;
inline constexpr qsizetype officeCodeLength = 3;

} // namespace PartitaIvaFormat

struct VatOffice {
    QStringView code; // three digits
    QStringView name;
};

// Every VAT office code that has a name, in code order.
std::span<const VatOffice> vatOffices();

// The name of the office with exactly this code; an empty text for a code without one.
QString officeName(QStringView code);

// The office code inside a number: its 8th to 10th characters.
QStringView officeCodeOf(QStringView number);

// True for exactly 11 digits 0-9 whose last one is the right (Luhn) check digit.
bool isValidPartitaIva(QStringView number);
