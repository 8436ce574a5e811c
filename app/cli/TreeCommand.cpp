// tree: the tables of the tree window as its first showing (or the eldest
// line) prepares them.
#include "cli/Commands.h"
#include "cli/TreePictures.h"
#include "tree/TreeState.h"

namespace tovel::cli {

int runTree(Cli& cli) {
    bool eldest = false;
    std::string png, svg;
    std::vector<std::string> rest;
    for (size_t i = 0; i < cli.args.size(); ++i) {
        const std::string& a = cli.args[i];
        if (a == "--eldest") {
            eldest = true;
        } else if (a == "--png") {
            if (i + 1 >= cli.args.size()) return cli.usage("--png needs a file");
            png = cli.args[++i];
        } else if (a == "--svg") {
            if (i + 1 >= cli.args.size()) return cli.usage("--svg needs a file");
            svg = cli.args[++i];
        } else {
            rest.push_back(a);
        }
    }
    if (rest.size() != 2) return cli.usage("tree takes FILE N");
    int32_t n = 0;
    if (!parseRecordNumber(rest[1], n)) return cli.usage("N must be a number");
    cli.load(rest[0]);
    if (n > cli.state.store.individualLimit()) n = 0;

    TreeState tree;
    prepareTree(tree, cli.state, n, eldest);

    for (const std::string& line : treeTableLines(tree)) cli.line(line);
    return png.empty() && svg.empty() ? 0 : writeTreePictures(cli, tree, png, svg);
}

}  // namespace tovel::cli
