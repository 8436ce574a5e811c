// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/TreeChoice.h"

#include <gtest/gtest.h>

#include "../tree/TreeTestSupport.h"

using namespace tovel;
using tovel::test::StoreBuilder;

namespace {

TEST(TreeChoice, FromCurrentOrFromTop) {
    // 2 and 4 both have two descendants; 2 comes first.
    StoreBuilder b;
    for (int i = 1; i <= 8; ++i) b.person(i);
    b.family(1, 2, 0, {3});
    b.family(2, 3, 0, {5});
    b.family(3, 4, 0, {6, 7});
    b.done();
    Tovel1& s = b.state;

    // The individual goes with the call; the tree window makes it current.
    s.store.CurrentIndividual = 5;
    EXPECT_EQ(chooseTree(kTreeFromCurrentChoice, " 7", s), 7);
    EXPECT_EQ(chooseTree(kTreeFromCurrentChoice, "x", s), 0);
    EXPECT_EQ(chooseTree(kTreeFromTopChoice, "7", s), 2);
    EXPECT_EQ(chooseTree(-1, "7", s), std::nullopt);
    EXPECT_EQ(s.store.CurrentIndividual, 5);
}

}  // namespace
