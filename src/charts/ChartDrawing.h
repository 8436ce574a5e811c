// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>

#include "charts/Chart.h"
#include "charts/ChartPictures.h"
#include "drawing/Canvas.h"

namespace tovel {

struct Tovel1;

inline constexpr Rgb kChartBackground{255, 255, 255};

// A box's words: the name as the surname settings show it, and the years of
// birth and death ("1820–1891", "b. 1820", "d. 1891"; in German "geb. 1820",
// "gest. 1891", in French "n. 1820", "d. 1891").
std::string chartName(const Tovel1& state, int32_t person);
std::string lifeYears(const Tovel1& state, int32_t person, std::string_view lang = "en");
// What a reference box says: "see 12", the number the first box shows.
std::string referenceText(const Chart& chart, int32_t box);
// The number a box is known by: its Ahnentafel number on the ancestors'
// side, otherwise its place among the chart's boxes.
int64_t boxNumber(const Chart& chart, int32_t box);

// Draws the chart on the canvas in chart units (the canvas's scale set to
// them by the caller), with the distinct counts and the lines' words; a
// box whose person has one of the pictures shows it beside the words.
void paintChart(Canvas& canvas, const Chart& chart, const Tovel1& state, const ChartPictures* pictures = nullptr);

}  // namespace tovel
