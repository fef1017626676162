#pragma once

#include <QSize>
#include <QString>
#include <QStringView>

// The catalogue of the ten border designs, "bordo_01" ... "bordo_10". Each design is one picture
// built into the program (":/certificates/bordo_NN.svg"), drawn at three sizes with the
// proportions of an A4 sheet in landscape.
namespace CertificateBorders {

inline constexpr int kCount = 10;
inline constexpr QSize kThumbnailSize{170, 120}; // the chooser
inline constexpr QSize kMediumSize{696, 492};    // the workspace's mock-up
inline constexpr QSize kPageSize{1123, 794};     // the printed page, 96 dots per inch

QString id(int design);      // 1 -> "bordo_01"
QString defaultId();         // "bordo_01"
// True only for the exact texts "bordo_01" ... "bordo_10".
bool isKnown(QStringView id);
// The picture of a design; empty for any text outside the catalogue, where the screen keeps the
// picture it shows.
QString picture(QStringView id);
// The picture to print: that of "bordo_01" for any text outside the catalogue.
QString pagePicture(QStringView id);

} // namespace CertificateBorders
