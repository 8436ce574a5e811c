// SPDX-License-Identifier: GPL-3.0-or-later
#include "charts/Chart.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <unordered_map>

#include "lineage/AncestorList.h"
#include "lineage/Partners.h"
#include "relationship/Relationship.h"

namespace tovel {

namespace {

// Upper limit handed to commonAncestorLines, so the number of separate lines of descent drawn in a
// relationship chart stays bounded.
constexpr size_t kMostRelationshipLines = 24;
// Added to the right of fans and hourglasses, after countsX has taken the drawing's own width.
constexpr double kCountsWidth = 240;

// People are numbered from 1, so 0 (no person) and numbers past the store's count fail. The
// builders check this before they index the store.
bool isPerson(const RecordStore& store, int32_t person) { return person >= 1 && person <= store.IndividualCount; }

// Boxes are added in generation order, nearest first, so that the first box
// of a person is the one nearest the chart's own person and a later meeting
// becomes a reference to it.
class BoxAdder {
public:
    explicit BoxAdder(Chart& chart) : chart_(chart) {}
    // Returns the new box's number, which callers pass on as the next box's `from`. The push may
    // move the vector's storage, so a ChartBox reference taken before a call must not be used
    // after it.
    int32_t add(int32_t generation, int64_t position, int32_t person, int32_t from, bool partner = false) {
        ChartBox b;
        b.generation = generation;
        b.position = position;
        b.person = person;
        b.from = from;
        b.partner = partner;
        // Boxes are numbered from 1 while the vector counts from 0, which leaves 0 free to mean no
        // box in `from` and `reference`. The number has to be taken before the push.
        const int32_t n = chart_.boxCount() + 1;
        // try_emplace leaves an existing entry alone, so a third or fourth meeting also refers to
        // the person's first box and not to another reference.
        auto [it, fresh] = first_.try_emplace(person, n);
        if (!fresh) b.reference = it->second;
        chart_.boxes.push_back(b);
        return n;
    }

private:
    Chart& chart_;
    // Person number to the number of that person's first box.
    std::unordered_map<int32_t, int32_t> first_;
};

// The ancestors of box 1, generation by generation; a reference is not
// followed, so a cycle ends at the box that meets it again.
void addAncestors(const RecordStore& store, Chart& chart, BoxAdder& adder, int32_t generations) {
    // begin and end enclose the boxes of the generation before. Boxes added in the inner loop land
    // past end and wait for the next round.
    size_t begin = 0, end = chart.boxes.size();
    for (int32_t g = 1; g <= generations; ++g) {
        for (size_t i = begin; i < end; ++i) {
            // A copy, because the two add calls below grow the vector that a reference would point
            // into.
            const ChartBox c = chart.boxes[i];
            if (c.reference != 0 || c.generation != g - 1) continue;
            const FamilyRecord& parents = store.fam(store.ind(c.person).parentFamilyIndex);
            const int32_t from = static_cast<int32_t>(i) + 1;
            // Positions double at each step: the father of p is 2p, the mother 2p + 1. From 1 come
            // 2 and 3, and the father's mother is 5. Generation g therefore runs from 2^g to
            // 2^(g+1) - 1, and an unknown parent leaves its number unused. placeFan computes the
            // sector from this.
            if (parents.husbandIndex) adder.add(g, 2 * c.position, parents.husbandIndex, from);
            if (parents.wifeIndex) adder.add(g, 2 * c.position + 1, parents.wifeIndex, from);
        }
        begin = end;
        end = chart.boxes.size();
        // No box was added in this round, so the later generations would be empty too.
        if (begin == end) break;
    }
}

// The descendants of box 1 with their partners beside them.
void addDescendants(const RecordStore& store, Chart& chart, BoxAdder& adder, int32_t generations) {
    // Holds box numbers, not people. Box 1 must already be there, and the adder is the one the
    // ancestors went through, so a descendant who is also an ancestor becomes a reference.
    std::vector<int32_t> level{1};
    for (int32_t g = 1; g <= generations && !level.empty(); ++g) {
        std::vector<int32_t> next;
        // Children and partners are counted separately, each from 1 again in every generation.
        int64_t place = 0, partnerPlace = 0;
        for (const int32_t p : level) {
            const ChartBox c = chart.box(p);
            if (c.reference != 0) continue;
            const IndividualRecord& r = store.ind(c.person);
            for (int32_t k = 1; k <= r.spouseFamiliesInUse(); ++k) {
                const int32_t fi = r.spouseFamilyIndexes[k];
                if (fi == 0) continue;
                const FamilyRecord& f = store.fam(fi);
                // Children hang from the partner's box, which keeps the children of two marriages
                // apart. Where the family has no other partner they hang from the person directly.
                int32_t from = p;
                // Partners carry the generation of their person, -(g - 1), and the children -g.
                // Since partners are added while their person's level is worked through, the last
                // generation of children gets none.
                if (const int32_t partner = otherPartner(store, f, c.person); partner != 0 && partner != c.person)
                    from = adder.add(-(g - 1), ++partnerPlace, partner, p, true);
                for (int32_t ch = 1; ch <= f.childrenInUse(); ++ch)
                    if (const int32_t child = f.childIndexes[ch]; child != 0)
                        next.push_back(adder.add(-g, ++place, child, from));
            }
        }
        level = std::move(next);
    }
}

// Slots of a tree laid out from its root: a box is as wide as the boxes it
// leads to together (at least one slot) and stands in the middle of them.
// `leads` says whether box b belongs to this tree below box `from`.
template <class Leads>
std::vector<double> slotCentres(const Chart& chart, Leads leads) {
    // The vectors have one element more than there are boxes, so that they are indexed by box
    // number. Boxes for which leads is false keep out of the sums, and their centres mean nothing
    // to the caller.
    const size_t n = chart.boxes.size();
    std::vector<double> width(n + 1, 0), inner(n + 1, 0), start(n + 1, 0), cursor(n + 1, 0), centre(n + 1, 0);
    std::vector<bool> partnered(n + 1, false);
    // Children of a box come after it: widths from the last box back.
    for (size_t b = n; b >= 1; --b) {
        const ChartBox& x = chart.boxes[b - 1];
        // Partners stand beside their person, ancestors over their child.
        width[b] = partnered[b] ? 1 + inner[b] : std::max(1.0, inner[b]);
        // By the time a box is reached here, the boxes hanging from it have added to its inner
        // width and set its partnered flag, as they have higher numbers.
        if (b != 1 && leads(x)) {
            // A partner shares its person's slot run: the person is as wide as
            // itself, its partners and everything below them.
            inner[static_cast<size_t>(x.from)] += x.partner ? std::max(1.0, inner[b]) : width[b];
            if (x.partner) partnered[static_cast<size_t>(x.from)] = true;
        }
    }
    // Second pass, forwards: each box takes its start from its parent box's cursor and moves that
    // cursor on by the same amount the first pass added to the parent's inner width. The two
    // amounts must stay equal or neighbours overlap.
    for (size_t b = 1; b <= n; ++b) {
        const ChartBox& x = chart.boxes[b - 1];
        if (b != 1) {
            if (!leads(x)) continue;
            const size_t f = static_cast<size_t>(x.from);
            start[b] = cursor[f];
            cursor[f] += x.partner ? std::max(1.0, inner[b]) : width[b];
        }
        // A person with partners takes the first slot of the run, the
        // partners the next ones, each over their children.
        cursor[b] = start[b] + (partnered[b] ? 1 : 0);
        // Example: a person with one partner and three childless children is 1 + 3 = 4 slots wide.
        // The person's centre is 0.5, the partner's 1 + 3 / 2 = 2.5, and the children stand at
        // 1.5, 2.5 and 3.5, the middle one under the partner.
        centre[b] = partnered[b] ? start[b] + 0.5 : start[b] + (x.partner ? std::max(1.0, inner[b]) : width[b]) / 2;
    }
    return centre;
}

// Ancestors and descendants are laid out as two separate trees that share box 1, then joined.
// Coordinates may start anywhere, as normalise moves them to the margins afterwards.
void placeRectangles(Chart& chart) {
    const bool across = chart.kind == ChartKind::Ancestors;
    const auto up = slotCentres(chart, [](const ChartBox& b) { return b.generation > 0; });
    std::vector<double> down;
    if (chart.kind == ChartKind::Hourglass)
        down =
            slotCentres(chart, [](const ChartBox& b) { return b.generation < 0 || (b.generation == 0 && b.partner); });
    const double slotW = kChartBoxWidth + kChartGapX, slotH = kChartBoxHeight + kChartGapY;
    // Moves the descendants' tree sideways until its box 1 meets the one of the ancestors' tree.
    // With up[1] at 2 and down[1] at 0.5, everything below shifts by 1.5 slots.
    const double shift = down.empty() ? 0 : up[1] - down[1];
    const int32_t top = chart.options.up;
    for (size_t b = 1; b <= chart.boxes.size(); ++b) {
        ChartBox& x = chart.boxes[b - 1];
        const bool below = x.generation < 0 || (x.generation == 0 && x.partner);
        const double slot = below ? down[b] + shift : up[b];
        // The size comes before the position, since a slot gives a centre and half the size is
        // taken off to get the edge.
        x.w = x.reference ? kChartRefWidth : kChartBoxWidth;
        x.h = kChartBoxHeight;
        // In an ancestors chart the generations advance to the right and the slots run downwards.
        // In an hourglass the slots run across and older generations stand higher.
        if (across) {
            x.x = x.generation * slotW;
            x.y = slot * slotH - x.h / 2;
        } else {
            x.x = slot * slotW - x.w / 2;
            x.y = (top - x.generation) * (slotH + kChartGapY);
        }
    }
}

// In a fan the box fields hold a ring sector and not a rectangle: x and y are the inner and outer
// radius, w and h the lower and upper angle in degrees, counterclockwise from the right. chartHit,
// boxCentre and chartStep read them that way.
void placeFan(Chart& chart) {
    const double total = chart.options.fullCircle ? 360 : 180;
    const double inner = kFanRing * 0.75;
    for (ChartBox& b : chart.boxes) {
        const double places = std::ldexp(1.0, b.generation);
        // Takes off the generation's first position, 2^g, leaving a sector index from 0. In
        // generation 2, position 5 gives index 1.
        const double index = static_cast<double>(b.position) - places;
        const double span = total / places;
        // Sectors run clockwise from here: from the left end (180) to 0 in a half circle, from the
        // bottom (270) round to -90 in a full one. In a half circle the father covers 180 to 90
        // and the mother 90 to 0.
        const double startAt = chart.options.fullCircle ? 90 + total / 2 : 180;
        b.x = b.generation == 0 ? 0 : inner + (b.generation - 1) * kFanRing;
        b.y = inner + b.generation * kFanRing;
        b.h = startAt - index * span;
        b.w = b.h - span;
    }
}

// Each line of descent gets its own ancestor box on top and one or two chains of boxes below it.
// People shared by several lines are drawn again as references, and unlike in the trees the chain
// goes on past them.
void buildRelationship(const RecordStore& store, Chart& chart, BoxAdder& adder) {
    const AncestorList la = AncestorList::of(store, chart.person);
    const AncestorList lb = AncestorList::of(store, chart.other);
    const std::vector<CommonAncestor> lines = commonAncestorLines(la, lb, kMostRelationshipLines);
    const double slotW = kChartBoxWidth + kChartGapX, slotH = kChartBoxHeight + kChartGapY * 2;
    double column = 0;
    int32_t lineNo = 0;
    for (const CommonAncestor& l : lines) {
        std::vector<int32_t> sideA, sideB;  // from the ancestor's child down to the person
        // The child links lead from the ancestor's entry back towards the list's own person. A
        // side is empty when that person is the common ancestor.
        for (int32_t e = la[l.i].child; e != 0; e = la[e].child) sideA.push_back(la[e].individual);
        for (int32_t e = lb[l.j].child; e != 0; e = lb[e].child) sideB.push_back(lb[e].individual);
        // Both entries being the first ones means that the two are the same person, which makes no
        // line. The check stands before the line number and words are taken, so that line k keeps
        // matching lineWords[k - 1].
        if (l.i == 1 && l.j == 1) continue;
        ++lineNo;
        chart.lineWords.push_back(lineOfDescentWords(store, la, lb, l, chart.options.language));
        const bool both = !sideA.empty() && !sideB.empty();
        // Two chains take neighbouring columns with the ancestor midway above them; a single chain
        // stands straight under the ancestor. A first line with both sides uses columns 0 and 1,
        // its ancestor 0.5, and the next line starts at 2.5.
        const double left = column, right = both ? column + 1 : column;
        const int32_t top = adder.add(0, 1, la[l.i].individual, 0);
        chart.boxes.back().line = lineNo;
        chart.boxes.back().x = (left + right) / 2 * slotW;
        auto chain = [&](const std::vector<int32_t>& side, double at, int64_t position) {
            int32_t from = top;
            int32_t g = 0;
            for (const int32_t person : side) {
                from = adder.add(-(++g), position, person, from);
                ChartBox& b = chart.boxes.back();
                b.line = lineNo;
                b.x = at * slotW;
                b.y = g * slotH;
            }
        };
        chain(sideA, left, 1);
        chain(sideB, right, 2);
        column = right + 1.5;
    }
    // With no line to draw, the two people stand side by side, unconnected.
    if (lineNo == 0) {
        adder.add(0, 1, chart.person, 0);
        adder.add(0, 2, chart.other, 0);
        chart.boxes.back().x = slotW;
    }
    // Widths wait until here because a box's reference decides them; the columns above were worked
    // out for full-width boxes.
    for (ChartBox& b : chart.boxes) {
        b.w = b.reference ? kChartRefWidth : kChartBoxWidth;
        b.h = kChartBoxHeight;
        // A line's ancestor and its ways down are centred on their column.
        b.x += (kChartBoxWidth - b.w) / 2;
        b.y += kChartGapY * 2;  // room for the line's words above its ancestor
    }
}

// Moves the boxes to the margins and sets the chart's size. Fan boxes stay as they are, being
// radii and angles about fanCentre.
void normalise(Chart& chart) {
    if (chart.kind == ChartKind::Fan) {
        // The outer radius for the generations asked for, whether or not ancestors fill them:
        // three generations give 3.75 rings.
        const double r = chart.boxes.empty() ? 0 : kFanRing * 0.75 + chart.options.up * kFanRing;
        chart.width = 2 * (r + kChartMargin);
        chart.height = chart.options.fullCircle ? chart.width : r + 2 * kChartMargin + kChartBoxHeight;
        // Must be set before the width grows: fanCentre takes half of countsX as the circle's
        // centre.
        chart.countsX = chart.width;
        chart.width += kCountsWidth;
        return;
    }
    double minX = 0, minY = 0, maxX = 0, maxY = 0;
    bool first = true;
    for (const ChartBox& b : chart.boxes) {
        // The first box replaces the zeros, which would otherwise count as a point of the drawing.
        if (first) {
            minX = b.x, minY = b.y, maxX = b.x + b.w, maxY = b.y + b.h;
            first = false;
        }
        minX = std::min(minX, b.x), minY = std::min(minY, b.y);
        maxX = std::max(maxX, b.x + b.w), maxY = std::max(maxY, b.y + b.h);
    }
    // Room above for the relationship's words and the distinct counts.
    const double top = kChartMargin + (chart.kind == ChartKind::Relationship ? kChartGapY : kChartBoxHeight);
    for (ChartBox& b : chart.boxes) {
        b.x += kChartMargin - minX;
        b.y += top - minY;
    }
    chart.width = maxX - minX + 2 * kChartMargin;
    chart.height = maxY - minY + top + kChartMargin;
    if (chart.kind == ChartKind::Hourglass) {
        chart.countsX = chart.width;
        chart.width += kCountsWidth;
    }
}

}  // namespace

// chartKindNamed compares with these names, so a new kind needs a case here and a place in that
// function's list.
const char* chartKindName(ChartKind kind) {
    switch (kind) {
        case ChartKind::Ancestors: return "ancestors";
        case ChartKind::Hourglass: return "hourglass";
        case ChartKind::Fan: return "fan";
        case ChartKind::Relationship: return "relationship";
    }
    return "";
}

// The match is exact, case included; an unknown name gives nullopt.
std::optional<ChartKind> chartKindNamed(std::string_view name) {
    for (ChartKind k : {ChartKind::Ancestors, ChartKind::Hourglass, ChartKind::Fan, ChartKind::Relationship})
        if (name == chartKindName(k)) return k;
    return std::nullopt;
}

// Gives one entry for each generation from 1 to `generations`, those without known ancestors
// included. If the parents are first cousins through one shared couple, generation 3 has 8 places
// but at most 6 distinct people. Someone met in two generations counts in both.
std::vector<GenerationCount> distinctAncestors(const RecordStore& store, int32_t person, int32_t generations) {
    std::vector<GenerationCount> counts;
    if (!isPerson(store, person)) return counts;
    // The distinct people of a generation are the parents of the distinct
    // people of the one before: each generation is one pass over a set no
    // larger than the file, however often its people recur.
    std::vector<int32_t> level{person}, next;
    for (int32_t g = 1; g <= generations; ++g) {
        next.clear();
        for (const int32_t p : level) {
            const FamilyRecord& f = store.fam(store.ind(p).parentFamilyIndex);
            if (f.husbandIndex) next.push_back(f.husbandIndex);
            if (f.wifeIndex) next.push_back(f.wifeIndex);
        }
        // unique drops only neighbouring duplicates, hence the sort.
        std::sort(next.begin(), next.end());
        next.erase(std::unique(next.begin(), next.end()), next.end());
        counts.push_back({g, int64_t{1} << g, static_cast<int32_t>(next.size())});
        std::swap(level, next);
    }
    return counts;
}

// Boxes first, then places, then normalise. An invalid person, or for a relationship an invalid
// other, gives a chart without boxes. `other` matters to relationship charts alone.
Chart buildChart(const RecordStore& store, ChartKind kind, int32_t person, const ChartOptions& options, int32_t other) {
    Chart chart;
    chart.kind = kind;
    chart.options = options;
    // The clamped values are the ones to use from here on; the layout reads chart.options, not the
    // caller's options.
    chart.options.up = std::clamp(options.up, 1, ChartOptions::kMaxGenerations);
    chart.options.down = std::clamp(options.down, 1, ChartOptions::kMaxGenerations);
    chart.person = person;
    chart.other = other;
    if (!isPerson(store, person)) return chart;
    BoxAdder adder(chart);
    if (kind == ChartKind::Relationship) {
        if (!isPerson(store, other)) {
            chart.boxes.clear();
            return chart;
        }
        buildRelationship(store, chart, adder);
        normalise(chart);
        return chart;
    }
    // Must be the first box: the builders and slotCentres take box 1 as the root, and position 1
    // starts the doubling of the ancestors' positions.
    adder.add(0, 1, person, 0);
    addAncestors(store, chart, adder, chart.options.up);
    if (kind == ChartKind::Hourglass) addDescendants(store, chart, adder, chart.options.down);
    // Counted from the store and not from the boxes, since the boxes above a reference are left
    // out of the chart.
    chart.counts = distinctAncestors(store, person, chart.options.up);
    if (kind == ChartKind::Fan)
        placeFan(chart);
    else
        placeRectangles(chart);
    normalise(chart);
    return chart;
}

// The fan's middle: the centre of its circle, half of it or whole.
ChartPoint fanCentre(const Chart& chart) { return {chart.countsX / 2, chart.countsX / 2}; }

// Returns the number of the box at a point in chart coordinates, or 0. Edges are half open, so a
// point on the border of two touching boxes belongs to one of them.
int32_t chartHit(const Chart& chart, double x, double y) {
    if (chart.kind == ChartKind::Fan) {
        const ChartPoint c = fanCentre(chart);
        // Chart y grows downwards while the angles grow counterclockwise, so dy is turned round.
        const double dx = x - c.x, dy = c.y - y;
        const double r = std::hypot(dx, dy);
        double a = std::atan2(dy, dx) * 180 / std::numbers::pi;
        if (a < 0) a += 360;
        for (int32_t n = 1; n <= chart.boxCount(); ++n) {
            const ChartBox& b = chart.box(n);
            if (r < b.x || r >= b.y) continue;
            // The middle has no sectors to tell apart. In a half fan its lower half is not part of
            // the drawing.
            if (b.generation == 0) return (chart.options.fullCircle || dy >= 0) ? n : 0;
            // The angle is now from 0 to 360, but a full circle's sectors lie between -90 and 270.
            // A point at 300 degrees is found as -60.
            for (const double turn : {0.0, 360.0, -360.0})
                if (a + turn >= b.w && a + turn < b.h) return n;
        }
        return 0;
    }
    for (int32_t n = 1; n <= chart.boxCount(); ++n) {
        const ChartBox& b = chart.box(n);
        if (x >= b.x && x < b.x + b.w && y >= b.y && y < b.y + b.h) return n;
    }
    return 0;
}

ChartPoint boxCentre(const Chart& chart, int32_t n) {
    const ChartBox& b = chart.box(n);
    if (chart.kind != ChartKind::Fan) return {b.x + b.w / 2, b.y + b.h / 2};
    const ChartPoint c = fanCentre(chart);
    // Halfway up the middle's radius, which lies inside the half disc as well as the whole one.
    if (b.generation == 0) return {c.x, c.y - b.y / 2};
    // Middle angle and middle radius of the sector. The half fan's father, 90 to 180, gets 135
    // degrees: up and to the left.
    const double a = (b.w + b.h) / 2 * std::numbers::pi / 180, r = (b.x + b.y) / 2;
    return {c.x + r * std::cos(a), c.y - r * std::sin(a)};
}

// Returns the box one step away, or 0 when there is none. It follows the `from` links for up and
// down and the boxes' places for left and right, so the chart must be laid out first.
int32_t chartStep(const Chart& chart, int32_t n, ChartStep step) {
    if (n < 1 || n > chart.boxCount()) return 0;
    const ChartBox& b = chart.box(n);
    const bool ancestor =
        b.generation > 0 || (b.generation == 0 && !b.partner && chart.kind != ChartKind::Relationship);
    // Searches after `from` only, as children have higher numbers than the box they hang from. The
    // generation test keeps the ancestors that also hang from box 1 out of the way down.
    auto firstFrom = [&](int32_t from) {
        for (int32_t k = from + 1; k <= chart.boxCount(); ++k)
            if (chart.box(k).from == from && !chart.box(k).partner && chart.box(k).generation < b.generation) return k;
        return 0;
    };
    switch (step) {
        case ChartStep::Up:
            if (chart.kind == ChartKind::Relationship || (!ancestor && b.generation < 0)) {
                const int32_t f = b.from;
                // Children hang from the partner's box, so one more link leads to the person of
                // the descent line.
                if (f && chart.box(f).partner) return chart.box(f).from;
                return f;
            }
            // The father was added before the mother, so he is found first; the mother is reached
            // when he is unknown.
            for (int32_t k = n + 1; k <= chart.boxCount(); ++k)
                if (chart.box(k).from == n && chart.box(k).generation > b.generation) return k;
            return 0;
        case ChartStep::Down:
            if (b.generation > 0 && chart.kind != ChartKind::Relationship) return b.from;
            // Children without a known partner hang from the person and come first; after them,
            // those of the first partner who has any.
            if (const int32_t c = firstFrom(n)) return c;
            for (int32_t k = n + 1; k <= chart.boxCount(); ++k)
                if (chart.box(k).from == n && chart.box(k).partner)
                    if (const int32_t c = firstFrom(k)) return c;
            return 0;
        case ChartStep::Left:
        case ChartStep::Right: {
            // The nearest box of the same generation on that side: a
            // partner, a sibling, a cousin.
            int32_t best = 0;
            const ChartPoint at = boxCentre(chart, n);
            double bestD = 0;
            for (int32_t k = 1; k <= chart.boxCount(); ++k) {
                if (k == n || chart.box(k).generation != b.generation) continue;
                const ChartPoint p = boxCentre(chart, k);
                const double d = step == ChartStep::Right ? p.x - at.x : at.x - p.x;
                if (chart.kind == ChartKind::Fan) {
                    // Boxes of one generation span equal angles, so their lower ends can be
                    // compared. Right is clockwise, towards smaller angles, and the step does not
                    // wrap round at the ends of the sequence.
                    const double turn = chart.box(k).w - b.w;
                    if ((step == ChartStep::Right ? -turn : turn) <= 0) continue;
                    if (!best || std::abs(turn) < bestD) best = k, bestD = std::abs(turn);
                    continue;
                }
                if (d <= 0 || std::abs(p.y - at.y) > 1) continue;
                if (!best || d < bestD) best = k, bestD = d;
            }
            return best;
        }
    }
    return 0;
}

// Tab-separated text: B or P lines for boxes and partners, L for the words of each line of
// descent, G for the generation counts.
std::vector<std::string> chartLines(const Chart& chart, const RecordStore& store) {
    std::vector<std::string> lines;
    const auto tab = [](std::string& s, const auto& v) {
        s += '\t';
        s += std::to_string(v);
    };
    for (int32_t n = 1; n <= chart.boxCount(); ++n) {
        const ChartBox& b = chart.box(n);
        std::string line = b.partner ? "P" : "B";
        tab(line, n);
        tab(line, b.generation);
        tab(line, b.position);
        tab(line, b.person);
        tab(line, b.from);
        tab(line, b.reference);
        // This extra field stands before the name, which is the ninth field in a relationship
        // chart and the eighth elsewhere.
        if (chart.kind == ChartKind::Relationship) tab(line, b.line);
        line += '\t';
        line += store.ind(b.person).name.str();
        lines.push_back(std::move(line));
    }
    for (size_t k = 0; k < chart.lineWords.size(); ++k)
        lines.push_back("L\t" + std::to_string(k + 1) + "\t" + chart.lineWords[k]);
    // The distinct count is written before the places, the other way round from the order in which
    // distinctAncestors fills the struct.
    for (const GenerationCount& c : chart.counts)
        lines.push_back("G\t" + std::to_string(c.generation) + "\t" + std::to_string(c.distinct) + "\t" +
                        std::to_string(c.places));
    return lines;
}

}  // namespace tovel
