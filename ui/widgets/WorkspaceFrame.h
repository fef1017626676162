#pragma once

#include <QRect>
#include <QRgb>
#include <QSize>

#include <span>

struct HelpTopic;

// Where a workspace puts the pieces every workspace has. The defaults are the trainee workspace's.
struct WorkspaceFrame {
    const char16_t *name;    // the window's name, "frmStudenti"
    const char16_t *caption;
    const char16_t *panel;   // the centred panel, "panStudenti"
    QSize panelSize{996, 692};
    QRect frame{8, 8, 978, 675}; // the gradient frame "bkgCornice"
    bool outline = true;         // with the white outline "shpCornice" around it
    std::span<const QRect> bars; // the white bars behind the toolbar's groups of buttons
    QRgb hintFill = 0xFF3030DD;  // the hint bar "shpInfo" at 16,642 (962 x 32)
    bool hintBarClears = false;  // the mouse over the hint bar empties the line
    QRect hintLine{22, 650, 950, 20};
    const char16_t *ready = u"Pronto per archiviare una nuova scheda..."; // the hint line's designed text
    QRect position;              // the position label "lblPosizione" between the arrows
    const char16_t *positionName = u"Numero scheda";
    HelpTopic (*help)() = nullptr; // what cmdGuida shows
};
