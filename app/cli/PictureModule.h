// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "charts/Chart.h"
#include "charts/ChartPictures.h"
#include "cli/Cli.h"
#include "session/Tovel1.h"
#include "tree/TreeState.h"

// The pictures tovel-cli draws live in a module of their own
// (tovel-cli-pictures.so), opened only when a command asks for a picture:
// drawing needs Qt Gui and Svg, whose loading (fonts, D-Bus, X libraries)
// would otherwise be most of a text command's start-up, and a text command
// must run where no display and no Gui plugins exist.

// The module's entry points, looked up by these names. The module is built
// from the same sources as the program, so the types passed are the same.
#define TOVEL_CLI_PICTURES_ABI "tovel-cli-pictures 1"
extern "C" {
using TovelCliPicturesAbi = const char* (*)();
using TovelCliTreePictures = int (*)(const tovel::Tovel1& state, tovel::TreeState& tree, const std::string& png,
                                     const std::string& svg);
using TovelCliChartPictures = int (*)(const tovel::Tovel1& state, const tovel::Chart& chart,
                                      const tovel::ChartPictures& pictures, const std::string& png,
                                      const std::string& svg, const std::string& pdf);
}

namespace tovel::cli {

// Draws prepared tables as the tree window would show them at its first
// showing (the settings' view options, font and background) and writes the
// picture: as a PNG image of the window's area (png), and as an SVG drawing
// of the whole tree (svg), as the window's "Export picture..." does; an
// empty name writes nothing. 0 when written; 1, with a line on stderr, when
// not (the module among the reasons).
int drawTreePictures(Cli& cli, TreeState& tree, const std::string& png, const std::string& svg);

// A chart's pictures, each format whose name is given, as the chart
// window's export writes them; 0 or 1 as drawTreePictures.
int drawChartPictures(Cli& cli, const Chart& chart, const ChartPictures& pictures, const std::string& png,
                      const std::string& svg, const std::string& pdf);

}  // namespace tovel::cli
