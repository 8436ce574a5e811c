// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/Commands.h"
#include "session/HeaderInfo.h"

namespace tovel::cli {

// Loads the file, then prints its caption line followed by the header information text.
int runInfo(Cli& cli) {
    cli.load(cli.args[0]);
    cli.line(loadedCaption(cli.state.store));
    cli.out(headerInformationText(cli.state.store));
    return 0;
}

}  // namespace tovel::cli
