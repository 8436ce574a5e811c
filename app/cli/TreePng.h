#pragma once

#include <string>

#include "cli/Cli.h"
#include "tree/TreeState.h"

namespace tovel::cli {

// Draws prepared tables as the tree window would show them at its first
// showing (the settings' view options, font and background) and writes the
// picture as a PNG file. 0 when written; 1, with a line on stderr, when not.
int writeTreePng(Cli& cli, TreeState& tree, const std::string& path);

}  // namespace tovel::cli
