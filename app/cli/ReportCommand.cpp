// SPDX-License-Identifier: GPL-3.0-or-later
// report: the text of one of the main window's reports.
#include "cli/Commands.h"
#include "reports/ReportRegistry.h"
#include "reports/Statistics.h"

namespace tovel::cli {

int runReport(Cli& cli) {
    // The command table offers the registry's kinds only.
    const Report& report = *reportNamed(cli.args[0]);
    cli.load(cli.args[1]);
    // The text viewer would show the report's text.
    struct Viewer : ReportWindow {
        std::string text;
        void showText(const std::string& /*title*/, const std::string& shown) override { text = shown; }
    } viewer;
    statistics(report, cli.state, cli.sink, viewer);
    cli.out(viewer.text);
    return 0;
}

}  // namespace tovel::cli
