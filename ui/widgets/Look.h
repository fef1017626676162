#pragma once

#include <QColor>
#include <QFont>
#include <QString>

// Colours and fonts the windows share. Font sizes are logical pixels, as the layouts give them.
namespace Look {

inline const QColor kSteelBlue{0x46, 0x82, 0xB4};
inline const QColor kWorkspaceTop{0x42, 0x7A, 0xA8};
inline const QColor kBoxOutline{0xD8, 0xE5, 0xEF};
inline const QColor kLink{0x00, 0x00, 0x8B};
inline const QColor kLinkPressed{0xFF, 0xA5, 0x00};
inline const QColor kCrimson{0xDC, 0x14, 0x3C};
inline const QColor kFocusYellow{0xFF, 0xFF, 0x00};

QFont font(const QString &family, int pixelSize, bool bold = false);

} // namespace Look
