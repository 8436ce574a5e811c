/*
 * Builds a small family store and checks which person becomes CurrentIndividual for each way of
 * choosing a tree, and that an unknown choice returns false and changes nothing.
 */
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

    EXPECT_TRUE(chooseTree(kTreeFromCurrentChoice, " 7", s));
    EXPECT_EQ(s.store.CurrentIndividual, 7);
    EXPECT_TRUE(chooseTree(kTreeFromCurrentChoice, "x", s));
    EXPECT_EQ(s.store.CurrentIndividual, 0);
    // The typed 7 is ignored here: the top is the person with most descendants.
    EXPECT_TRUE(chooseTree(kTreeFromTopChoice, "7", s));
    EXPECT_EQ(s.store.CurrentIndividual, 2);
    s.store.CurrentIndividual = 5;
    EXPECT_FALSE(chooseTree(-1, "7", s));
    EXPECT_EQ(s.store.CurrentIndividual, 5);
}

}  // namespace
