// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "records/Tuning.h"

namespace tovel {

// Puts the key of the list's position p (from 0) at the end of buffer.
using TextKeyOf = std::function<void(int32_t p, std::string& buffer)>;

// The positions 0 to count - 1 by their keys' bytes, equal keys in the
// list's order; and for each place in that order whether its key is the one
// before's. Every step runs on every core: the keys made a run of positions
// at a time, each thread taking the next run as it is free (the keys of a
// list's parts differ in length, a couple's name twice a person's), the parts
// sorted, then merged a level at a time, each merge cut into pieces so that
// the last levels too keep every thread busy.
void sortTextKeys(const Tuning& tuning, int32_t count, const TextKeyOf& keyOf, std::vector<int32_t>& ascending,
                  std::vector<char>& tied);

// The other way round: the last key first, equal keys still in the list's
// order.
std::vector<int32_t> descendingOrder(const std::vector<int32_t>& ascending, const std::vector<char>& tied);

}  // namespace tovel
