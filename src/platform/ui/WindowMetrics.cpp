// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/WindowMetrics.h"

#include <QRect>
#include <QWidget>
#include <QtMath>

namespace tovel {

// Converts between design twips and a widget's own pixels, and switches keep-on-top; 720 twips at
// 96 DPI come to 48 pixels.
int twipsToPixelsX(const QWidget& w, int twips) { return qRound(twips * w.logicalDpiX() / kTwipsPerInch); }

int twipsToPixelsY(const QWidget& w, int twips) { return qRound(twips * w.logicalDpiY() / kTwipsPerInch); }

int pixelsToTwipsY(const QWidget& w, int pixels) { return qRound(pixels * kTwipsPerInch / w.logicalDpiY()); }

void setKeepOnTop(QWidget& window, bool on) {
    // Both are read before the flag changes, as by then the window is hidden; one hidden
    // beforehand stays hidden.
    const QRect where = window.geometry();
    const bool visible = window.isVisible();
    window.setWindowFlag(Qt::WindowStaysOnTopHint, on);
    if (visible) {
        window.setGeometry(where);
        window.show();
    }
}

}  // namespace tovel
