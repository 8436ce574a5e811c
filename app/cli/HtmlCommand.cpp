// html: the tree's "Create HTML (tovel.htm)" for one person, into the
// current directory; only its messages are printed.
#include "cli/Commands.h"
#include "webpage/DescendantsPage.h"

namespace tovel::cli {

int runHtml(Cli& cli) {
    if (cli.args.size() != 2) return cli.usage("html takes FILE N");
    int32_t n = 0;
    if (!parseRecordNumber(cli.args[1], n)) return cli.usage("N must be a number");
    cli.load(cli.args[0]);
    if (n > cli.state.store.individualLimit()) n = 0;
    createDescendantsPage(cli.state.store, n, cli.state.today(), cli.sink);
    return 0;
}

}  // namespace tovel::cli
