#pragma once

#include <QColor>
#include <QFont>
#include <QRectF>

// The look of the printed guide: A4 pages drawn at kDpi, a warm palette and one type family.
namespace GuideStyle {

inline constexpr int kDpi = 300;
inline constexpr qreal mm(qreal millimetres) { return millimetres * kDpi / 25.4; }
// Margins inside a QTextDocument are 96-dpi pixels, which its layout scales to the device.
inline constexpr qreal textMm(qreal millimetres) { return millimetres * 96 / 25.4; }

QRectF pageRect();
// Running text stays inside this rectangle; header and footer sit in the margins around it.
QRectF bodyRect();
inline constexpr qreal kHeaderRuleMm = 18;
inline constexpr qreal kFooterRuleMm = 279;

inline const QColor kTomato{0xA9, 0x32, 0x26};     // headings, cover band
inline const QColor kTomatoDeep{0x84, 0x22, 0x19};
inline const QColor kSauce{0xC9, 0x40, 0x2E};
inline const QColor kCrust{0xE4, 0xB1, 0x6D};      // accent bars
inline const QColor kCrustDark{0xB9, 0x83, 0x40};
inline const QColor kCream{0xFB, 0xF6, 0xEE};
inline const QColor kFlour{0xF4, 0xEA, 0xDC};      // boxes on white
inline const QColor kMozzarella{0xFF, 0xF8, 0xE8};
inline const QColor kBasil{0x3E, 0x8E, 0x41};
inline const QColor kInk{0x2B, 0x27, 0x24};        // body text
inline const QColor kMuted{0x80, 0x76, 0x6C};      // furniture
inline const QColor kRule{0xD9, 0xCC, 0xBC};

QFont font(qreal points, QFont::Weight weight = QFont::Normal);

} // namespace GuideStyle
