// SPDX-License-Identifier: GPL-3.0-or-later
// tree: the tables of the tree window as its first showing (or the eldest
// line) prepares them.
#include "cli/Commands.h"
#include "cli/PictureModule.h"
#include "tree/TreeState.h"

namespace tovel::cli {

int runTree(Cli& cli) {
    const bool eldest = cli.has("--eldest");
    const std::string png = cli.option("--png"), svg = cli.option("--svg");
    int32_t n = cli.record(1);
    cli.load(cli.args[0]);
    if (n > cli.state.store.individualLimit()) n = 0;

    TreeState tree;
    prepareTree(tree, cli.state, n, eldest);

    for (const std::string& line : treeTableLines(tree)) cli.line(line);
    return png.empty() && svg.empty() ? 0 : drawTreePictures(cli, tree, png, svg);
}

}  // namespace tovel::cli
