// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>

#include "drawing/Canvas.h"
#include "records/RecordStore.h"
#include "tree/TreeState.h"

namespace tovel {

// A position in tree units as the tables store it: to the nearest whole
// unit, halves to even; saturated to 32 bits (and 0 for no number at all).
int32_t roundUnits(double v);

// Constants of the picture's geometry, in tree units.
struct TreeLayoutMetrics {
    static constexpr double kSpouseDrop = 0.35;  // of lineHeight, head box to spouse box
    static constexpr int32_t kChildGap = 20;
    static constexpr int32_t kNarrowChildGap = 10;    // rows wider than 800 with 20-unit gaps
    static constexpr int32_t kNarrowestChildGap = 7;  // rows wider than 1000 with 20-unit gaps
    static constexpr int32_t kNarrowRow = 800;
    static constexpr int32_t kWideRow = 1000;
    static constexpr int32_t kEmptyRowWidth = 100;
    static constexpr int32_t kRowAnchor = 475;
    static constexpr int32_t kScaleWidth = 1000;
};

// Places every entry of the tables: the top person, then each family in
// order (a family's head is a child of the family above, placed already).
// Uses lineHeight, generationGap and toolbarHeight of the state.
void layoutManager(TreeState& t, const RecordStore& store, const TextMeasure& m);
// The top person centred on x = 0 just below the toolbar.
void layoutTopPerson(TreeState& t, const TextMeasure& m);
// The spouse centred under the head, the children in one row below it, and
// the family's band and row extent.
void layoutFamily(TreeState& t, const RecordStore& store, const TextMeasure& m, int32_t f);

}  // namespace tovel
