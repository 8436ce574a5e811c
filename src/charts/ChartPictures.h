// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "charts/Chart.h"
#include "pictures/Pictures.h"

namespace tovel {

// A person's primary picture as a chart box shows it: its file as written,
// the crop the file gives it and the bytes read once for every drawing.
struct ChartPicture {
    std::string file;
    std::optional<PictureCrop> crop;
    std::string bytes;
};

// The pictures of the people a chart draws in boxes (ancestors and
// hourglass), by person; a person whose picture is missing or unreadable
// has none.
struct ChartPictures {
    std::unordered_map<int32_t, ChartPicture> byPerson;
    const ChartPicture* of(int32_t person) const {
        const auto at = byPerson.find(person);
        return at == byPerson.end() ? nullptr : &at->second;
    }
};

// Reads all the people's lines at one pass over the file, and the whole file
// once more only when one of them points at a media record. Nothing when the
// chart's option is off.
ChartPictures findChartPictures(const Chart& chart, const RecordStore& store);

// The chart's lines (chartLines), each box's ending in the file of the
// picture it shows, "-" for none.
std::vector<std::string> chartLinesWithPictures(const Chart& chart, const RecordStore& store,
                                                const ChartPictures& pictures);

// Whether a box of the chart shows its person's picture.
bool chartShowsPictures(const Chart& chart);

}  // namespace tovel
