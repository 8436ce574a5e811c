// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace tovel {

// Which way round the paper is: its short side across, or its long side.
enum class PageTurn { Portrait, Landscape };

// The way round that shows a picture of width by height larger on one page
// whose printable part is pageWidth by pageHeight one way round (either):
// landscape for a wide tree, portrait for a tall one; landscape when both
// ways show it alike (a square picture), as the pictures printed here are
// mostly wider than high.
inline PageTurn betterTurn(double width, double height, double pageWidth, double pageHeight) {
    if (width <= 0 || height <= 0 || pageWidth <= 0 || pageHeight <= 0) return PageTurn::Landscape;
    const double shortSide = pageWidth < pageHeight ? pageWidth : pageHeight;
    const double longSide = pageWidth < pageHeight ? pageHeight : pageWidth;
    const auto smaller = [](double a, double b) { return a < b ? a : b; };
    const double portrait = smaller(shortSide / width, longSide / height);
    const double landscape = smaller(longSide / width, shortSide / height);
    return portrait > landscape ? PageTurn::Portrait : PageTurn::Landscape;
}

}  // namespace tovel
