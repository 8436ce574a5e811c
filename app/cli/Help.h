// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "cli/Cli.h"

namespace tovel::cli {

// What tovel-cli --help prints: every command's usage line from the command
// table, then the options that any command takes.
std::string helpText();
// What tovel-cli COMMAND --help prints: its usage line, what it prints, its
// kinds and options.
std::string commandHelpText(const Command& command);
// What tovel-cli --version prints: the name and the version, one line.
std::string versionText();
// The parts of the manual page that the tables decide, in scdoc, as
// tovel-cli --scdoc PART prints them: "reports", the registry's list that
// the build puts into the page, and "entries", the line that heads each
// command's and each common option's entry, which a test finds in the page.
std::string manualReports();
std::string manualEntries();

}  // namespace tovel::cli
