// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

namespace tovel {

// What one walk below a person finds: descendants, spouse-family links of the
// person and every expanded descendant, and generations below the person.
struct DescendentCounts {
    int32_t descendants = 0;
    int32_t spouses = 0;
    int32_t generations = 0;
};

// The walk keeps one row per level; the person asked about stands at level 1,
// so a person is expanded at most kMaxDescentLevel - 1 generations below it.
inline constexpr int kMaxDescentLevel = 100;

}  // namespace tovel
