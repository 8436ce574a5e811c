// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <algorithm>
#include <cstdint>
#include <exception>
#include <thread>
#include <vector>

#include "records/Tuning.h"

namespace tovel {

// Parts of a range at most.
inline constexpr int32_t kMaxParts = 16;

// Runs work(first, last, part) over the range 1 to count cut into parts of
// at least tuning.leastPerPart, each on a thread of its own, and waits for all of them. Parts are numbered
// from 0 in the order of the range, so a caller that joins their results in
// that order gets what one pass in order gives. Where threads cannot be had,
// the parts left run on the caller's thread. Returns the number of parts.
template <typename Work>
int32_t inParts(const Tuning& tuning, int32_t count, Work work) {
    const int64_t cores = std::max(1u, std::thread::hardware_concurrency());
    const int32_t parts = static_cast<int32_t>(
        std::clamp<int64_t>(count / std::max(tuning.leastPerPart, 1), 1, std::min<int64_t>(cores, kMaxParts)));
    auto first = [&](int32_t p) { return static_cast<int32_t>(1 + int64_t{count} * p / parts); };
    auto last = [&](int32_t p) { return static_cast<int32_t>(int64_t{count} * (p + 1) / parts); };
    std::vector<std::thread> threads;
    int32_t p = 1;
    try {
        for (; p < parts; ++p) threads.emplace_back([&work, f = first(p), l = last(p), p] { work(f, l, p); });
    } catch (const std::exception&) {
        for (int32_t q = p; q < parts; ++q) work(first(q), last(q), q);
    }
    work(first(0), last(0), 0);
    for (std::thread& t : threads) t.join();
    return parts;
}

}  // namespace tovel
