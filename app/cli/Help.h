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
// The parts of the manual page that the tables decide, in scdoc: the list of
// reports (what tovel-cli --scdoc prints, for the build).
std::string manualReports();

}  // namespace tovel::cli
