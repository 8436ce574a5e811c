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
    ReportWindow window;
    statistics(*kind, cli.state, cli.sink, window);
    cli.out(cli.state.TextWindowText);
    return 0;
}

}  // namespace tovel::cli
