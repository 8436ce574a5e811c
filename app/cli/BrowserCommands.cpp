// list and page: the record browser's caption and grid rows.
#include "browser/Browser.h"
#include "cli/Commands.h"

namespace tovel::cli {

namespace {

// Opens the browser on the request as the main window would, then prints the
// caption line and every grid row as the window holds them.
void showBrowser(Cli& cli, const BrowserRequest& request) {
    openBrowser(cli.state, request);
    Browser browser(cli.state, cli.sink);
    browser.gridLoad();
    cli.line(browser.caption());
    for (const GridRow& row : browser.rows()) cli.line(row[0] + "\t" + row[1] + "\t" + row[2]);
}

}  // namespace

int runList(Cli& cli) {
    if (cli.args.size() != 2) return cli.usage("list takes FILE KIND");
    const std::string& kind = cli.args[1];
    const std::optional<BrowserView> view = browserViewNamed(kind);
    if (!view || !isListView(*view)) return cli.usage("unknown list kind " + kind);
    cli.load(cli.args[0]);
    showBrowser(cli, BrowserRequest::list(*view));
    return 0;
}

int runPage(Cli& cli) {
    if (cli.args.size() != 3) return cli.usage("page takes FILE KIND N");
    const std::string& kind = cli.args[1];
    const std::optional<BrowserView> view = browserViewNamed(kind);
    if (!view || !isPageView(*view)) return cli.usage("unknown page kind " + kind);
    int32_t n = 0;
    if (!parseRecordNumber(cli.args[2], n)) return cli.usage("N must be a number");
    cli.load(cli.args[0]);
    const RecordKind page = *recordKindOf(*view);
    showBrowser(cli, BrowserRequest::page(page, pageRecord(page, n, cli.state.store.wholeFile)));
    return 0;
}

}  // namespace tovel::cli
