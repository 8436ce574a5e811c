// list and page: the record browser's caption and grid rows.
#include <array>
#include <cstdio>
#include <string>

#include "browser/Browser.h"
#include "cli/Commands.h"
#include "records/InParts.h"
#include "session/RecordKinds.h"

namespace tovel::cli {

namespace {

// Opens the browser on the request as the main window would, then prints the
// caption line and every grid row as the window shows them (Browser::row).
// Rows stand alone, so the million of a large list are made in parts, each
// part's lines into a text of its own, printed in order.
void showBrowser(Cli& cli, const BrowserRequest& request) {
    Browser browser(cli.state, cli.sink);
    browser.receive(request);
    browser.gridLoad();
    cli.line(browser.caption());
    std::array<std::string, kMaxParts> texts;
    const int32_t parts =
        inParts(cli.state.store.tuning, browser.rowCount(), [&](int32_t first, int32_t last, int32_t part) {
            std::string& text = texts[static_cast<size_t>(part)];
            std::string line;
            for (int32_t r = first - 1; r < last; ++r) {
                // One field per column of the view, hidden ones included.
                const GridRow row = browser.row(r);
                line.assign(row[0]);
                for (size_t c = 1; c < row.size(); ++c)
                    if (browser.usesColumn(static_cast<int32_t>(c))) line.append(1, '\t').append(row[c]);
                line.append(1, '\n');
                text += cli.utf8 ? cli.shown(line) : line;
            }
        });
    for (int32_t p = 0; p < parts; ++p) {
        const std::string& text = texts[static_cast<size_t>(p)];
        std::fwrite(text.data(), 1, text.size(), stdout);
    }
}

}  // namespace

int runList(Cli& cli) {
    const std::optional<BrowserView> view = browserViewNamed(cli.args[1]);
    if (!view || !isListView(*view)) return cli.usage("unknown list kind " + cli.args[1]);
    cli.load(cli.args[0]);
    showBrowser(cli, BrowserRequest::list(*view));
    return 0;
}

int runPage(Cli& cli) {
    const std::optional<BrowserView> view = browserViewNamed(cli.args[1]);
    if (!view || !isPageView(*view)) return cli.usage("unknown page kind " + cli.args[1]);
    const int32_t n = cli.record(2);
    cli.load(cli.args[0]);
    const RecordKind page = *recordKindOf(*view);
    // Read whole, the file's own records are the capacity: a number beyond
    // both them and the older limit is the empty record 0.
    const RecordStore& store = cli.state.store;
    showBrowser(cli,
                BrowserRequest::page(page, pageRecord(page, n, store.wholeFile && n <= store.*kindInfo(page).count)));
    return 0;
}

}  // namespace tovel::cli
