// SPDX-License-Identifier: GPL-3.0-or-later
#include "charts/ChartPictures.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "browser/FileIndex.h"
#include "records/RecordLines.h"

namespace tovel {

// Decides whether a chart shows pictures, gathers them for the people in its boxes and lists the
// chart's lines with the file each box shows. findChartPictures collects each person once, reads
// all their lines in one call, and turns the first picture of each into bytes keyed by person.
// chartLinesWithPictures then needs that result, since it looks up every box's person in it.
bool chartShowsPictures(const Chart& chart) {
    return chart.options.pictures && (chart.kind == ChartKind::Ancestors || chart.kind == ChartKind::Hourglass);
}

ChartPictures findChartPictures(const Chart& chart, const RecordStore& store) {
    ChartPictures found;
    if (!chartShowsPictures(chart)) return found;
    // Every person's lines at one reading of the file: an archive or a
    // UTF-16 file is read from its start, and a deep chart has thousands.
    std::vector<int32_t> people;
    std::vector<RecordSpan> spans;
    // Person numbers start at 1, so one extra element lets the number itself be the index; element
    // 0 stays unused.
    std::vector<bool> seen(static_cast<size_t>(store.individualLimit()) + 1, false);
    for (const ChartBox& b : chart.boxes) {
        if (b.reference || b.person < 1 || b.person > store.individualLimit()) continue;
        if (seen[static_cast<size_t>(b.person)]) continue;
        seen[static_cast<size_t>(b.person)] = true;
        const IndividualRecord& r = store.ind(b.person);
        if (!r.span.known()) continue;
        people.push_back(b.person);
        spans.push_back(r.span);
    }
    const std::vector<RecordLines> read = readRecordLines(store, spans);
    const auto pointsAtMedia = [](const RecordLines& lines) {
        return std::any_of(lines.lines.begin(), lines.lines.end(),
                           [](const GedcomLine& l) { return l.tag == "OBJE" && !l.pointer.empty(); });
    };
    std::unique_ptr<FileIndex> index;
    if (std::any_of(read.begin(), read.end(), pointsAtMedia))
        index = std::make_unique<FileIndex>(buildFileIndex(store));
    const FileIndex* media = index.get();
    // Media record numbers start at 1, so record 3 is media[2]. Without an index the number is 0
    // and the lookup answers null.
    const auto mediaLines = [media](const std::string& xref) -> const std::vector<GedcomLine>* {
        const int32_t m = media ? media->mediaRecord(xref) : 0;
        return m >= 1 ? &media->media[static_cast<size_t>(m - 1)].lines : nullptr;
    };
    PictureFiles files(store.loadedFile);
    for (size_t i = 0; i < people.size(); ++i) {
        const std::optional<PictureRef> first = firstPicture(picturesOf(read[i].lines, mediaLines));
        if (!first) continue;
        ChartPicture picture{first->file, first->crop, {}};
        // A person whose picture cannot be read gets no entry at all, so of() gives null for them
        // and chartLinesWithPictures writes "-".
        if (!files.read(files.find(first->file), picture.bytes)) continue;
        found.byPerson.emplace(people[i], std::move(picture));
    }
    return found;
}

std::vector<std::string> chartLinesWithPictures(const Chart& chart, const RecordStore& store,
                                                const ChartPictures& pictures) {
    std::vector<std::string> lines = chartLines(chart, store);
    // The boxes' lines come first, box n at n - 1.
    for (int32_t n = 1; n <= chart.boxCount() && static_cast<size_t>(n) <= lines.size(); ++n) {
        const ChartBox& b = chart.box(n);
        const ChartPicture* p = b.reference ? nullptr : pictures.of(b.person);
        std::string& line = lines[static_cast<size_t>(n - 1)];
        line += '\t';
        line += p ? p->file : "-";
    }
    return lines;
}

}  // namespace tovel
