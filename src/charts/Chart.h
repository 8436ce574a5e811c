// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "records/RecordStore.h"

namespace tovel {

// The charts beside the line-of-descent tree: ancestors (a pedigree),
// hourglass (ancestors above, descendants below), fan (ancestors as rings)
// and relationship (every line of descent between two people).
enum class ChartKind { Ancestors, Hourglass, Fan, Relationship };

// "ancestors", "hourglass", "fan", "relationship", and back.
const char* chartKindName(ChartKind kind);
std::optional<ChartKind> chartKindNamed(std::string_view name);

enum class FanColours { ByGeneration, ByGrandparent };

struct ChartOptions {
    static constexpr int32_t kMaxGenerations = 12;
    int32_t up = 4;    // generations of ancestors, 1 to 12
    int32_t down = 2;  // generations of descendants (hourglass), 1 to 12
    bool ahnentafel = false;
    bool fullCircle = false;
    FanColours fanColours = FanColours::ByGeneration;
    bool pictures = false;  // a thumbnail in each box (ancestors, hourglass)
    // The language of the relationship lines' words ("en", "de", "fr").
    std::string language = "en";
};

// One box of a chart. A person met again (pedigree collapse, a cycle of a
// damaged file, a second line of a relationship) is a reference box that
// names the first box and is not expanded again.
struct ChartBox {
    // Above the person positive (parents 1), below negative (children -1),
    // the person 0. A relationship line counts down from its common ancestor.
    int32_t generation = 0;
    // Ancestors: the Ahnentafel number; descendants and relationship lines:
    // the place in the generation, left to right, from 1.
    int64_t position = 0;
    int32_t person = 0;
    // The 1-based number of the person's first box; 0 for a first box.
    int32_t reference = 0;
    // The box this one hangs from (its child for an ancestor, its parent or
    // partner for a descendant), 1-based; 0 for none.
    int32_t from = 0;
    // A partner of a descendant stands beside them instead of below.
    bool partner = false;
    // The relationship line the box is on, from 1.
    int32_t line = 0;
    // Its place in chart units: a rectangle, or for the fan a ring segment
    // (x, y the inner and outer radius, w, h the start and end angle in
    // degrees, counter-clockwise from the right).
    double x = 0, y = 0, w = 0, h = 0;
};

// How many of the places of a generation of ancestors hold distinct people.
struct GenerationCount {
    int32_t generation = 0;
    int64_t places = 0;    // 2 to the generation
    int32_t distinct = 0;  // different people among them
};

struct Chart {
    ChartKind kind = ChartKind::Ancestors;
    ChartOptions options;
    int32_t person = 0;
    int32_t other = 0;            // the relationship's second person
    std::vector<ChartBox> boxes;  // box n is boxes[n - 1]
    std::vector<GenerationCount> counts;
    // Relationship: each line's words, line n at n - 1; and the note when the
    // two share no ancestor.
    std::vector<std::string> lineWords;
    // The extent of the boxes in chart units, and the left edge of the
    // column the distinct counts are written in (the pedigree writes each
    // over its generation instead: 0).
    double width = 0, height = 0;
    double countsX = 0;

    const ChartBox& box(int32_t n) const { return boxes[static_cast<size_t>(n - 1)]; }
    int32_t boxCount() const { return static_cast<int32_t>(boxes.size()); }
};

// Sizes in chart units (a unit a pixel at 100 %).
inline constexpr double kChartBoxWidth = 180;
inline constexpr double kChartBoxHeight = 40;
inline constexpr double kChartRefWidth = 70;
inline constexpr double kChartGapX = 30;
inline constexpr double kChartGapY = 16;
inline constexpr double kChartMargin = 20;
inline constexpr double kFanRing = 90;

// The chart of a person (and for a relationship of a second one). Its cost
// is linear in the boxes it draws, whatever cycles the file holds. Person
// numbers outside the store give an empty chart.
Chart buildChart(const RecordStore& store, ChartKind kind, int32_t person, const ChartOptions& options,
                 int32_t other = 0);

// The distinct people of each generation of ancestors, 1 to generations.
std::vector<GenerationCount> distinctAncestors(const RecordStore& store, int32_t person, int32_t generations);

// The box at a point in chart units, 0 for none (a fan's segments by angle).
int32_t chartHit(const Chart& chart, double x, double y);

// The centre of a box in chart units, where the keyboard and a click on it land.
struct ChartPoint {
    double x = 0, y = 0;
};
ChartPoint boxCentre(const Chart& chart, int32_t box);

// Where the arrow keys go from a box: its parents, children or partners.
enum class ChartStep { Up, Down, Left, Right };
int32_t chartStep(const Chart& chart, int32_t box, ChartStep step);

// The lines tovel-cli prints: one a box (generation, position, person number,
// first box referred to) and one a generation's distinct count.
std::vector<std::string> chartLines(const Chart& chart, const RecordStore& store);

}  // namespace tovel
