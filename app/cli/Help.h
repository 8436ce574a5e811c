#pragma once

#include <string>

namespace tovel::cli {

// What tovel-cli --help prints: every command's usage line from the command
// table, then the options that any command takes.
std::string helpText();
// What tovel-cli --version prints: the name and the version, one line.
std::string versionText();

}  // namespace tovel::cli
