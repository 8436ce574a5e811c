// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/OneBasedTable.h"

#include <gtest/gtest.h>

#include <climits>
#include <iterator>
#include <string>
#include <utility>

using namespace tovel;

TEST(OneBasedTable, EveryIndexOutsideTheTableIsTheEmptyEntry) {
    OneBasedTable<std::string, 3> t;
    t[1] = "one";
    t[3] = "three";
    for (int32_t i : {-1, 4, INT32_MIN, INT32_MAX}) {
        t[i] = "lost";
        EXPECT_EQ(std::as_const(t)[i], "") << i;
    }
    EXPECT_EQ(std::as_const(t)[1], "one");
    EXPECT_EQ(std::as_const(t)[2], "");
    EXPECT_EQ(std::as_const(t)[3], "three");
    // A write outside does not reach what a reference inside holds.
    std::string& one = t[1];
    t[99] = "lost";
    EXPECT_EQ(one, "one");
    // Iteration takes in entry 0 too, so a table of size 3 spans 4 elements.
    EXPECT_EQ(std::distance(t.begin(), t.end()), 4);
}

TEST(OneBasedTable, ListsFillFromEntryZeroAndClearEmpties) {
    OneBasedTable<int32_t, 4> t;
    t[4] = 9;
    t = {0, 3, 1};
    EXPECT_EQ(t[1], 3);
    EXPECT_EQ(t[2], 1);
    // The 9 stored earlier is gone: entries the list does not reach are emptied.
    EXPECT_EQ(t[4], 0);
    t = {0, 1, 2, 3, 4, 5, 6};  // what does not fit is left out
    EXPECT_EQ(t[4], 4);
    t.clear();
    for (int32_t i = 0; i <= 4; ++i) EXPECT_EQ(t[i], 0);
}

TEST(OneBasedList, GrowsToAWriteAndReadsEveryOtherNumberAsItsEmptyEntry) {
    OneBasedList<int32_t> slots(-1);
    EXPECT_EQ(slots.count(), 0);
    slots.at(3) = 30;  // entries 1 and 2 come into being empty
    EXPECT_EQ(slots.count(), 3);
    EXPECT_EQ(slots[1], -1);
    EXPECT_EQ(slots[3], 30);
    for (int32_t i : {0, -5, 4, INT32_MIN, INT32_MAX}) EXPECT_EQ(slots[i], -1) << i;
    slots.at(0) = 7;  // lost, and the list does not grow
    slots.at(INT32_MIN) = 7;
    EXPECT_EQ(slots[0], -1);
    EXPECT_EQ(slots.count(), 3);
    EXPECT_EQ(slots.append(40), 4);
    slots.resize(2);
    EXPECT_EQ(slots[3], -1);
    EXPECT_EQ(std::distance(slots.begin(), slots.end()), 2);
}
