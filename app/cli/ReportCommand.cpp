// report: the text of one of the main window's reports.
#include "cli/Commands.h"
#include "reports/ReportRegistry.h"
#include "reports/Statistics.h"

namespace tovel::cli {

int runReport(Cli& cli) {
    // The command table offers the registry's kinds only.
    const Report& report = *reportNamed(cli.args[0]);
    cli.load(cli.args[1]);
    ReportWindow window;
    statistics(report, cli.state, cli.sink, window);
    cli.out(cli.state.TextWindowText);
    return 0;
}

}  // namespace tovel::cli
