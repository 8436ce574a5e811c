// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cli/Cli.h"

namespace tovel::cli {

// One function a command, each in its own file.
int runInfo(Cli& cli);
int runReport(Cli& cli);
int runRelationship(Cli& cli);
int runList(Cli& cli);
int runPage(Cli& cli);
int runFind(Cli& cli);
int runQuery(Cli& cli);
int runCounts(Cli& cli);
int runTree(Cli& cli);
int runHtml(Cli& cli);
int runCheck(Cli& cli);

}  // namespace tovel::cli
