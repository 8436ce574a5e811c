// SPDX-License-Identifier: GPL-3.0-or-later
// html: the tree's "Create HTML (tovel.htm)" for one person, into the
// current directory; only its messages are printed.
#include "cli/Commands.h"
#include "webpage/DescendantsPage.h"

namespace tovel::cli {

int runHtml(Cli& cli) {
    int32_t n = cli.record(1);
    cli.load(cli.args[0]);
    if (n > cli.state.store.individualLimit()) n = 0;
    // A page that was made but not written is a failure a script must see;
    // too many generations is the window's own answer, shown as a message.
    const PageOutcome outcome = createDescendantsPage(cli.state.store, n, cli.state.today(), cli.sink);
    return outcome == PageOutcome::NotWritten ? 1 : 0;
}

}  // namespace tovel::cli
