// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "cli/Cli.h"
#include "tree/TreeState.h"

namespace tovel::cli {

// Draws prepared tables as the tree window would show them at its first
// showing (the settings' view options, font and background) and writes the
// picture: as a PNG image of the window's area (png), and as an SVG drawing
// of the whole tree (svg), as the window's "Export picture..." does; an
// empty name writes nothing. 0 when written; 1, with a line on stderr, when not.
int writeTreePictures(Cli& cli, TreeState& tree, const std::string& png, const std::string& svg);

}  // namespace tovel::cli
