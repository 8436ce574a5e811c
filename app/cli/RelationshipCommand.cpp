// SPDX-License-Identifier: GPL-3.0-or-later
// relationship: the answer the text viewer shows for the person in view (A)
// and the marked person (B).
#include "cli/Commands.h"
#include "relationship/Relationship.h"

namespace tovel::cli {

int runRelationship(Cli& cli) {
    int32_t a = cli.record(1), b = cli.record(2);
    // Beyond the capacity is the empty record, as everywhere on the command line.
    cli.load(cli.args[0]);
    if (a > cli.state.store.individualLimit()) a = 0;
    if (b > cli.state.store.individualLimit()) b = 0;
    cli.out(findRelationship(cli.state, a, b, cli.lang));
    return 0;
}

}  // namespace tovel::cli
