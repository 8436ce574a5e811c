// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace tovel {

// The key codes and shift-state bits the windows' key tables speak: the
// classic virtual-key numbers (letters and digits are their upper-case ASCII
// codes), so a table reads the same in the core as in its description.
namespace keys {
inline constexpr int kShiftMask = 1;
inline constexpr int kCtrlMask = 2;
inline constexpr int kAltMask = 4;

inline constexpr int kTab = 9;
inline constexpr int kReturn = 13;
inline constexpr int kEscape = 27;
inline constexpr int kPageUp = 33;
inline constexpr int kPageDown = 34;
inline constexpr int kEnd = 35;
inline constexpr int kHome = 36;
inline constexpr int kLeft = 37;
inline constexpr int kUp = 38;
inline constexpr int kRight = 39;
inline constexpr int kDown = 40;
inline constexpr int kF1 = 112;
}  // namespace keys

// Mouse buttons as the windows' mouse handlers number them.
inline constexpr int kLeftButton = 1;
inline constexpr int kRightButton = 2;

}  // namespace tovel
