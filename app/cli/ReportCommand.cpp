// report: the text of one of the main window's reports.
#include "cli/Commands.h"
#include "reports/Statistics.h"

namespace tovel::cli {

int runReport(Cli& cli) {
    if (cli.args.size() != 2) return cli.usage("report takes KIND FILE");
    const std::string& name = cli.args[0];
    const std::optional<ReportKind> kind = reportKindNamed(name);
    if (!kind) return cli.usage("unknown report kind " + name);
    cli.load(cli.args[1]);
    // The text viewer would show the report's text.
    struct Viewer : ReportWindow {
        std::string text;
        void showText(const std::string& /*title*/, const std::string& shown) override { text = shown; }
    } viewer;
    statistics(*kind, cli.state, cli.sink, viewer);
    cli.out(viewer.text);
    return 0;
}

}  // namespace tovel::cli
