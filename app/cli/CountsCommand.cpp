// SPDX-License-Identifier: GPL-3.0-or-later
// counts: the tree's "Count descendents" message for one person.
#include "cli/Commands.h"
#include "lineage/DescendentCounts.h"

namespace tovel::cli {

int runCounts(Cli& cli) {
    int32_t n = cli.record(1);
    cli.load(cli.args[0]);
    if (n > cli.state.store.individualLimit()) n = 0;
    cli.line(countDescendentsMessage(cli.state.store, n));
    return 0;
}

}  // namespace tovel::cli
