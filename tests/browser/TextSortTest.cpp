// SPDX-License-Identifier: GPL-3.0-or-later
#include "browser/TextSort.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <string>
#include <vector>

using namespace tovel;

namespace {

// More positions than a thread takes at a time, in parts small enough that
// every merge is cut into pieces: the order is the stable sort's whatever the
// parts, the ties marked, and the other way round keeps ties in list order.
TEST(TextSort, InRunsAndPiecesItIsTheStableSort) {
    // Keys that share their first eight bytes and more, some empty, many the same.
    const std::vector<std::string> words = {"Kowalski, Aleksander", "Kowalski, Aleksandra", "Kowalskis", "",
                                            "Martin, Eduard",       "Martin, Elise",        "Martin",    "Abel, Zoe",
                                            "Kowalski, Aleksander "};
    const int32_t count = 40000;
    std::vector<std::string> keys(count);
    for (int32_t p = 0; p < count; ++p) keys[static_cast<size_t>(p)] = words[(p * 7 + p / 13) % words.size()];
    std::vector<int32_t> stable(count);
    std::iota(stable.begin(), stable.end(), 0);
    std::stable_sort(stable.begin(), stable.end(),
                     [&](int32_t a, int32_t b) { return keys[static_cast<size_t>(a)] < keys[static_cast<size_t>(b)]; });
    std::vector<int32_t> down(count);
    std::iota(down.begin(), down.end(), 0);
    std::stable_sort(down.begin(), down.end(),
                     [&](int32_t a, int32_t b) { return keys[static_cast<size_t>(b)] < keys[static_cast<size_t>(a)]; });
    for (int32_t least : {Tuning{}.leastPerPart, 5000, 1000, 777}) {
        Tuning tuning;
        tuning.leastPerPart = least;
        std::vector<int32_t> ascending;
        std::vector<char> tied;
        sortTextKeys(
            tuning, count, [&](int32_t p, std::string& buffer) { buffer += keys[static_cast<size_t>(p)]; }, ascending,
            tied);
        ASSERT_EQ(ascending, stable) << least;
        for (size_t q = 0; q < ascending.size(); ++q)
            ASSERT_EQ(tied[q] != 0,
                      q > 0 && keys[static_cast<size_t>(ascending[q])] == keys[static_cast<size_t>(ascending[q - 1])])
                << least << " at " << q;
        EXPECT_EQ(descendingOrder(ascending, tied), down) << least;
    }
    std::vector<int32_t> none;
    std::vector<char> noTies;
    sortTextKeys(
        Tuning{}, 0, [](int32_t, std::string&) {}, none, noTies);
    EXPECT_TRUE(none.empty());
}

}  // namespace
