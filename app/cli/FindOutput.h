// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cli/Cli.h"
#include "find/FindWindowLogic.h"

namespace tovel::cli {

// What find and query print: the Label2 caption line, then every line of Combo1.
inline void printFindResults(Cli& cli, const FindWindowLogic& find) {
    cli.line(find.Label2Caption());
    for (const ResultLine& line : find.Combo1Lines()) cli.line(line.text);
}

}  // namespace tovel::cli
