// counts: the tree's "Count descendents" message for one person.
#include "cli/Commands.h"
#include "lineage/DescendentCounts.h"

namespace tovel::cli {

int runCounts(Cli& cli) {
    if (cli.args.size() != 2) return cli.usage("counts takes FILE N");
    int32_t n = 0;
    if (!parseRecordNumber(cli.args[1], n)) return cli.usage("N must be a number");
    cli.load(cli.args[0]);
    if (n > cli.state.store.individualLimit()) n = 0;
    cli.line(countDescendentsMessage(cli.state.store, n));
    return 0;
}

}  // namespace tovel::cli
