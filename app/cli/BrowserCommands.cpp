// SPDX-License-Identifier: GPL-3.0-or-later
// list and page: the record browser's caption and grid rows.
#include <algorithm>
#include <array>
#include <cstdio>
#include <string>
#include <vector>

#include "browser/Browser.h"
#include "cli/Commands.h"
#include "records/InParts.h"
#include "records/TextDecoding.h"
#include "session/RecordKinds.h"

namespace tovel::cli {

namespace {

// A text as a JSON string, in UTF-8 whatever the file's character set.
void appendJson(std::string& out, const std::string& bytes, const std::string& characterSet) {
    static constexpr char kHex[] = "0123456789abcdef";
    out += '"';
    for (const char ch : displayUtf8(bytes, characterSet)) {
        const auto c = static_cast<unsigned char>(ch);
        if (c == '"' || c == '\\') {
            out.append(1, '\\').append(1, ch);
        } else if (c < 0x20) {
            out += "\\u00";
            out += kHex[c >> 4];
            out += kHex[c & 15];
        } else {
            out += ch;
        }
    }
    out += '"';
}

// The page a row opens, as the command line names pages.
std::string jsonLink(const std::optional<BrowserRequest>& link) {
    if (!link) return "null";
    if (!link->record || !isRecordPageView(link->view)) return "null";
    return std::string("{\"page\":\"") + std::string(browserViewName(link->view)) +
           "\",\"record\":" + std::to_string(*link->record) + "}";
}

// The same rows for scripts: the caption, then one object a row.
void showBrowserJson(Cli& cli, const BrowserRequest& request) {
    Browser browser(cli.state, cli.sink);
    browser.setSinglePage(true);
    browser.receive(request);
    browser.gridLoad();
    const std::string& charset = cli.state.store.CharacterSet;
    std::string line = "{\"caption\":";
    appendJson(line, browser.caption(), charset);
    line += "}\n";
    std::fwrite(line.data(), 1, line.size(), stdout);
    for (int32_t r = 0; r < browser.rowCount(); ++r) {
        line = "{\"row\":" + std::to_string(r);
        line += ",\"label\":";
        appendJson(line, browser.cell(r, GridColumn::Label), charset);
        line += ",\"text\":";
        appendJson(line, browser.cell(r, GridColumn::Text), charset);
        line += ",\"link\":" + jsonLink(browser.link(r)) + "}\n";
        std::fwrite(line.data(), 1, line.size(), stdout);
    }
}

void show(Cli& cli, const BrowserRequest& request);

// Opens the browser on the request as the main window would, then prints the
// caption line and every grid row as the window shows them (Browser::row).
// Rows stand alone, so the million of a large list are made in parts, each
// part's lines into a text of its own, printed in order.
void showBrowser(Cli& cli, const BrowserRequest& request) {
    Browser browser(cli.state, cli.sink);
    browser.setSinglePage(true);
    browser.receive(request);
    browser.gridLoad();
    cli.line(browser.caption());
    // One field per column of the view, hidden ones included: the columns
    // are the view's, the same for every row, so each row asks only for its
    // own cells (Browser::row makes every column's).
    std::vector<int32_t> columns;
    for (int32_t c = 1; c < kGridColumnCount; ++c)
        if (browser.usesColumn(c)) columns.push_back(c);
    // A row costs a few hundred nanoseconds: parts of a few thousand rows
    // already pay for their threads, and a list of 40000 people is made on
    // every core instead of one.
    Tuning rows = cli.state.store.tuning;
    rows.leastPerPart = std::min(rows.leastPerPart, 4096);
    // A million rows are made a round at a time, each round's texts printed
    // and their room kept for the next: fresh memory for the whole list would
    // cost more to have than its rows to make.
    constexpr int32_t kRowsARound = 1 << 18;
    std::array<std::string, kMaxParts> texts;
    const int32_t count = browser.rowCount();
    for (int32_t from = 0; from < count; from += kRowsARound) {
        const int32_t n = std::min(kRowsARound, count - from);
        const int32_t parts = inParts(rows, n, [&](int32_t first, int32_t last, int32_t part) {
            std::string& text = texts[static_cast<size_t>(part)];
            text.clear();
            std::string line;
            for (int32_t r = from + first - 1; r < from + last; ++r) {
                // Written straight into the part's text unless it is to be decoded.
                std::string& to = cli.utf8 ? line : text;
                if (cli.utf8) line.clear();
                browser.appendCell(to, r, 0);
                for (const int32_t c : columns) browser.appendCell(to.append(1, '\t'), r, c);
                to.append(1, '\n');
                if (cli.utf8) text += cli.shown(line);
            }
        });
        for (int32_t p = 0; p < parts; ++p) {
            const std::string& text = texts[static_cast<size_t>(p)];
            std::fwrite(text.data(), 1, text.size(), stdout);
        }
    }
}

void show(Cli& cli, const BrowserRequest& request) {
    if (cli.has("--json"))
        showBrowserJson(cli, request);
    else
        showBrowser(cli, request);
}

}  // namespace

int runList(Cli& cli) {
    const std::optional<BrowserView> view = browserViewNamed(cli.args[1]);
    if (!view || !isListView(*view)) return cli.usage("unknown list kind " + cli.args[1]);
    cli.load(cli.args[0]);
    show(cli, BrowserRequest::list(*view));
    return 0;
}

int runPage(Cli& cli) {
    const std::optional<BrowserView> view = browserViewNamed(cli.args[1]);
    if (!view || !isRecordPageView(*view)) return cli.usage("unknown page kind " + cli.args[1]);
    const int32_t n = cli.record(2);
    cli.load(cli.args[0]);
    if (!isPageView(*view)) {
        show(cli, BrowserRequest{*view, n, Opener::MainWindow});
        return 0;
    }
    const RecordKind page = *recordKindOf(*view);
    // Read whole, the file's own records are the capacity: a number beyond
    // both them and the older limit is the empty record 0.
    const RecordStore& store = cli.state.store;
    show(cli, BrowserRequest::page(page, pageRecord(page, n, store.wholeFile && n <= store.*kindInfo(page).count)));
    return 0;
}

}  // namespace tovel::cli
