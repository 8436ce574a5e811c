// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/PageTurn.h"

#include <gtest/gtest.h>

using namespace tovel;

namespace {

TEST(PageTurn, TheWayRoundThatShowsThePictureLarger) {
    struct Case {
        double width, height, pageWidth, pageHeight;
        PageTurn turn;
    } const cases[] = {
        {3000, 800, 700, 1000, PageTurn::Landscape},  // a wide tree
        {800, 3000, 700, 1000, PageTurn::Portrait},   // a tall one
        {800, 3000, 1000, 700, PageTurn::Portrait},   // the page given the other way round
        {500, 500, 700, 1000, PageTurn::Landscape},   // square: alike either way
        {100, 110, 700, 1000, PageTurn::Portrait},    // a hair taller than wide
        {0, 100, 700, 1000, PageTurn::Landscape},     // nothing to fit
        {100, 100, 0, 0, PageTurn::Landscape},        // no page
    };
    for (const Case& c : cases)
        EXPECT_EQ(betterTurn(c.width, c.height, c.pageWidth, c.pageHeight), c.turn)
            << c.width << "x" << c.height << " on " << c.pageWidth << "x" << c.pageHeight;
}

}  // namespace
