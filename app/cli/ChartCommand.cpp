// SPDX-License-Identifier: GPL-3.0-or-later
// chart: the boxes of a chart, one a line, and its pictures.
#include "charts/Chart.h"
#include "charts/ChartPictures.h"
#include "cli/Commands.h"
#include "cli/PictureModule.h"

namespace tovel::cli {

namespace {

// The parser has already refused a value that is not a number, so the fallback matters only for a
// caller that skips that check. The range is left to runChart.
int32_t generations(const Cli& cli, const char* option, int32_t otherwise) {
    int32_t g = otherwise;
    if (cli.has(option) && !parseInt(cli.option(option), g)) g = otherwise;
    return g;
}

}  // namespace

int runChart(Cli& cli) {
    // A kind word has to be known both to the command table and to chartKindNamed: one listed only
    // in the table would pass the parser and be drawn as an ancestors chart.
    const ChartKind kind = chartKindNamed(cli.args[1]).value_or(ChartKind::Ancestors);
    ChartOptions options;
    const int32_t up = generations(cli, "--up", options.up), down = generations(cli, "--down", options.down);
    // Checked before the load, so a bad count such as --up 13 ends with status 2 without reading
    // the file.
    if (up < 1 || up > ChartOptions::kMaxGenerations || down < 1 || down > ChartOptions::kMaxGenerations)
        return cli.usage("generations are 1 to 12");
    options.up = up;
    options.down = down;
    options.pictures = cli.has("--pictures");
    options.language = cli.lang;
    int32_t n = cli.record(2);
    int32_t with = 1;
    if (cli.has("--with")) parseRecordNumber(cli.option("--with"), with);
    cli.load(cli.args[0]);
    // Only after the load is the limit of the store known. A number beyond it becomes the empty
    // record 0, and so does the default 1 of --with if the limit is 0.
    if (n > cli.state.store.individualLimit()) n = 0;
    if (with > cli.state.store.individualLimit()) with = 0;
    const Chart chart = buildChart(cli.state.store, kind, n, options, with);
    const ChartPictures pictures = findChartPictures(chart, cli.state.store);
    const std::vector<std::string> lines = options.pictures ? chartLinesWithPictures(chart, cli.state.store, pictures)
                                                            : chartLines(chart, cli.state.store);
    for (const std::string& line : lines) cli.line(line);
    const std::string png = cli.option("--png"), svg = cli.option("--svg"), pdf = cli.option("--pdf");
    // The boxes are already printed when the pictures are drawn, so a failed drawing changes the
    // status but not the listing. An empty value (--png=) counts as no file.
    return png.empty() && svg.empty() && pdf.empty() ? 0 : drawChartPictures(cli, chart, pictures, png, svg, pdf);
}

}  // namespace tovel::cli
