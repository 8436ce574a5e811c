// SPDX-License-Identifier: GPL-3.0-or-later
#include "tree/TreeLayout.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace tovel {

int32_t roundUnits(double v) {
    if (std::isnan(v)) return 0;
    double r = std::nearbyint(v);  // default rounding mode: halves to even
    if (r <= static_cast<double>(INT32_MIN)) return INT32_MIN;
    if (r >= static_cast<double>(INT32_MAX)) return INT32_MAX;
    return static_cast<int32_t>(r);
}

void layoutTopPerson(TreeState& t, const TextMeasure& m) {
    PersonNode& top = t.person(1);
    top.width = roundUnits(m.textWidth(top.label));
    top.height = t.lineHeight;
    top.left = roundUnits(-top.width / 2.0);
    top.top = roundUnits(t.toolbarHeight);
}

void layoutFamily(TreeState& t, const RecordStore& store, const TextMeasure& m, int32_t f) {
    using M = TreeLayoutMetrics;
    FamilyNode& fn = t.family(f);
    const int32_t s = fn.indStart;
    // A saved view may point anywhere; the entries touched stay in the table.
    const FamilyRecord& fr = store.fam(fn.family);
    const int32_t n = std::clamp(fr.childCount, 0, std::min(fr.childIndexes.held(), TreeState::kMaxPersonNodes - s));
    const PersonNode& h = t.person(fn.head);
    // Wide sums: a damaged saved view can hold any 32-bit positions.
    const int64_t cx = roundUnits(h.width / 2.0 + h.left);
    const int64_t yb = int64_t{h.height} + h.top;
    fn.lineTop = roundUnits(static_cast<double>(yb));
    fn.bandHeight = t.generationGap;

    PersonNode& sp = t.person(s);
    sp.width = roundUnits(m.textWidth(sp.label));
    sp.left = roundUnits(static_cast<double>(cx) - sp.width / 2.0);
    sp.top = roundUnits(M::kSpouseDrop * t.lineHeight + static_cast<double>(yb));
    sp.height = t.lineHeight;

    // A child's place is as wide as the wider of its name and its dates.
    auto slot = [&](int32_t i) {
        return std::max(m.textWidth(t.person(i).label), static_cast<double>(t.person(i).room));
    };
    double textSum = 0;
    for (int32_t i = s + 1; i <= s + n; ++i) textSum = roundUnits(textSum + slot(i));
    const int64_t rowText = static_cast<int64_t>(textSum);
    int64_t w = M::kEmptyRowWidth;
    int64_t g = M::kChildGap;
    if (n > 0) {
        w = (n - 1) * g + rowText;
        if (w > M::kWideRow) {
            g = M::kNarrowestChildGap;
            w = (n - 1) * g + rowText;
        } else if (w > M::kNarrowRow) {
            g = M::kNarrowChildGap;
            w = (n - 1) * g + rowText;
        }
    }
    // The head's place across the window decides how much of the row lies to
    // either side: centred under a head in the middle, starting or ending at
    // the head near an edge.
    int64_t x = cx - roundUnits(static_cast<double>((cx + M::kRowAnchor) * w) / M::kScaleWidth);
    fn.rowLeft = roundUnits(static_cast<double>(x));
    fn.rowWidth = roundUnits(static_cast<double>(w));

    const int32_t yc = roundUnits(static_cast<double>(yb + t.generationGap - t.lineHeight));
    if (n == 1) {
        PersonNode& c = t.person(s + 1);
        c.width = roundUnits(m.textWidth(c.label));
        c.left = roundUnits(static_cast<double>(cx) - c.width / 2.0);
        c.top = yc;
        c.height = t.lineHeight;
        return;
    }
    for (int32_t i = s + 1; i <= s + n; ++i) {
        PersonNode& c = t.person(i);
        c.width = roundUnits(m.textWidth(c.label));
        const int32_t place = std::max(c.width, c.room);
        c.left = roundUnits(static_cast<double>(x) + (place - c.width) / 2.0);
        c.height = t.lineHeight;
        c.top = yc;
        x = place + x + g;
    }
}

void layoutManager(TreeState& t, const RecordStore& store, const TextMeasure& m) {
    layoutTopPerson(t, m);
    const int32_t families = std::clamp(t.treeFamilyCount, 0, TreeState::kMaxFamilyNodes);
    for (int32_t f = 1; f <= families; ++f) layoutFamily(t, store, m, f);
}

}  // namespace tovel
