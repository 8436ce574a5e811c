// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "session/Tovel1.h"

namespace tovel {

// Positions of the main window's tree choice (kCombo3Items).
inline constexpr int kTreeFromCurrentChoice = 0;
inline constexpr int kTreeFromTopChoice = 1;

// Combo3's choice at a position (-1 when nothing is selected), with Text1's
// text: the individual the tree is to start from, the one typed in Text1 or
// the one with the most descendants (every count is computed and stored,
// which can take a while). None when no tree is to be shown.
std::optional<int32_t> chooseTree(int32_t position, const std::string& text1, Tovel1& state);

}  // namespace tovel
