// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

namespace tovel {

// Window sizes are designed in twips, 1440 to the inch, at the screen's
// logical resolution (15 twips a pixel at 96 DPI), rounded to whole pixels.
inline constexpr double kTwipsPerInch = 1440.0;
int twipsToPixelsX(const QWidget& w, int twips);
int twipsToPixelsY(const QWidget& w, int twips);
int pixelsToTwipsY(const QWidget& w, int pixels);

// Keep-on-top on or off. Changing a window flag hides the window, so a
// window on screen is shown again where it was.
void setKeepOnTop(QWidget& window, bool on);

}  // namespace tovel
