// SPDX-License-Identifier: GPL-3.0-or-later
#include "tree/TreeState.h"

#include <gtest/gtest.h>

#include "TreeTestSupport.h"
#include "lineage/DescendentCounts.h"

using namespace tovel;
using tovel::test::StoreBuilder;
using tovel::test::tableText;

namespace {

// The shape every prepared tree has: the top at entry 1, each family's block
// (spouse, then its children in order) right after the one before, and each
// family headed by the continuing child of the family above.
void expectPreparedShape(const TreeState& t, const RecordStore& store) {
    ASSERT_GE(t.treePersonCount, 1);
    ASSERT_LE(t.treePersonCount, TreeState::kMaxPersonNodes);
    ASSERT_LE(t.treeFamilyCount, TreeState::kMaxFamilyNodes);
    int32_t expectStart = 2, expectHead = 1;
    for (int32_t f = 1; f <= t.treeFamilyCount; ++f) {
        SCOPED_TRACE("family entry " + std::to_string(f));
        const FamilyNode& fn = t.family(f);
        EXPECT_EQ(fn.head, expectHead);
        EXPECT_EQ(fn.indStart, expectStart);
        const FamilyRecord& fr = store.fam(fn.family);
        EXPECT_EQ(fn.childCount, fr.childCount);
        EXPECT_EQ(t.person(fn.indStart).childOrdinal, 0);
        for (int32_t c = 1; c <= fn.childCount; ++c) {
            EXPECT_EQ(t.person(fn.indStart + c).childOrdinal, c);
            EXPECT_EQ(t.person(fn.indStart + c).individual, fr.childIndexes[static_cast<size_t>(c)]);
        }
        EXPECT_EQ(fn.continuingChild == 0, fn.childCount == 0);
        EXPECT_LE(fn.continuingChild, fn.childCount);
        expectHead = fn.indStart + fn.continuingChild;
        expectStart = fn.indStart + fn.childCount + 1;
    }
    EXPECT_EQ(t.treePersonCount, expectStart - 1);
}

// Adam and Eve have Cain (a childless marriage), Abel (two children, the
// elder of whom has a childless marriage) and Seth (three children, the
// eldest with one child). Abel has no SEX line.
StoreBuilder lineFixture() {
    StoreBuilder b;
    const char* names[] = {"Adam /Root/",  "Eve /Wife/",  "Cain /Root/",   "Abel /Root/",
                           "Seth /Root/",  "Ada /Cw/",    "Zillah /Aw/",   "Enoch /Root/",
                           "Irad /Root/",  "Naamah /Sw/", "Enos /Root/",   "Kenan /Root/",
                           "Mahal /Root/", "Jared /Ew/",  "Lamech /Root/", "Tubal /Nw/"};
    for (int i = 1; i <= 16; ++i)
        b.person(i, names[i - 1], i == 4 ? "" : (i == 2 || i == 6 || i == 7 || i == 10 || i >= 14 ? "F" : "M"));
    b.family(1, 1, 2, {3, 4, 5});
    b.family(2, 3, 6, {});
    b.family(3, 4, 7, {8, 9});
    b.family(4, 5, 10, {11, 12, 13});
    b.family(5, 11, 14, {15});
    b.family(6, 8, 16, {});
    b.done();
    return b;
}

TEST(TreeState, MostDescendantsLine) {
    StoreBuilder b = lineFixture();
    TreeState t;
    prepareTree(t, b.state, 1, false);
    EXPECT_EQ(tableText(t),
              "P\t1\t1\t0\tROOT, Adam\n"
              "P\t2\t2\t0\tWIFE, Eve\n"
              "P\t3\t3\t1\tCain\n"
              "P\t4\t4\t2\tAbel\n"
              "P\t5\t5\t3\tSeth\n"
              "P\t6\t10\t0\tSW, Naamah\n"
              "P\t7\t11\t1\tEnos\n"
              "P\t8\t12\t2\tKenan\n"
              "P\t9\t13\t3\tMahal\n"
              "P\t10\t14\t0\tEW, Jared\n"
              "P\t11\t15\t1\tLamech\n"
              "F\t1\t1\t1\t2\t3\t3\n"
              "F\t2\t4\t5\t6\t3\t1\n"
              "F\t3\t5\t7\t10\t1\t1\n");
    expectPreparedShape(t, b.store);
    EXPECT_EQ(t.person(1).spouseFamilyOrdinal, 1);
    EXPECT_EQ(t.person(7).spouseFamilyOrdinal, 1);
}

TEST(TreeState, EldestLineEndsWithTheChildlessMarriage) {
    StoreBuilder b = lineFixture();
    TreeState t;
    prepareTree(t, b.state, 1, true);
    // Cain's marriage is childless, so Abel continues (child 2); Abel, with no
    // SEX line, still gets his wife; Enoch's childless marriage ends the line.
    EXPECT_EQ(tableText(t),
              "P\t1\t1\t0\tROOT, Adam\n"
              "P\t2\t2\t0\tWIFE, Eve\n"
              "P\t3\t3\t1\tCain\n"
              "P\t4\t4\t2\tAbel\n"
              "P\t5\t5\t3\tSeth\n"
              "P\t6\t7\t0\tAW, Zillah\n"
              "P\t7\t8\t1\tEnoch\n"
              "P\t8\t9\t2\tIrad\n"
              "P\t9\t16\t0\tNW, Tubal\n"
              "F\t1\t1\t1\t2\t3\t2\n"
              "F\t2\t3\t4\t6\t2\t1\n"
              "F\t3\t6\t7\t9\t0\t0\n");
    expectPreparedShape(t, b.store);
}

TEST(TreeState, TopPersonAlone) {
    StoreBuilder b;
    b.person(1, "Lone /One/", "M");
    b.person(2, "Wed /One/", "M");
    b.person(3, "Wife /Two/", "F");
    b.family(1, 2, 3, {});
    b.family(2, 2, 3, {});
    b.done();
    for (auto [individual, eldest, persons, families] :
         {std::tuple{1, false, 1, 0}, {1, true, 1, 0}, {2, false, 1, 0}, {2, true, 2, 1}, {0, false, 1, 0}}) {
        SCOPED_TRACE(std::to_string(individual) + (eldest ? " eldest" : " most"));
        TreeState t;
        prepareTree(t, b.state, individual, eldest);
        EXPECT_EQ(t.treePersonCount, persons);
        EXPECT_EQ(t.treeFamilyCount, families);
    }
}

TEST(TreeState, ContinuingChildChoices) {
    StoreBuilder b;
    for (int i = 1; i <= 12; ++i) b.person(i, std::to_string(i), "M");
    b.family(1, 1, 0, {2, 3, 4});
    b.family(2, 3, 0, {5});  // 3: one descendant
    b.family(3, 4, 0, {6});  // 4: one descendant too, and a first family
    b.family(4, 2, 0, {});   // 2: first family childless
    b.done();
    TreeState most;
    prepareTree(most, b.state, 1, false);
    EXPECT_EQ(most.family(1).continuingChild, 2);  // the earlier of equal counts
    EXPECT_EQ(most.family(2).family, 2);
    TreeState eldest;
    prepareTree(eldest, b.state, 1, true);
    EXPECT_EQ(eldest.family(1).continuingChild, 2);  // 2's first family has no children
    EXPECT_EQ(eldest.treeFamilyCount, 2);
}

TEST(TreeState, SpouseIsTheOtherPartner) {
    // Head 1 is husband, 2 wife, 3 neither partner of the family it lists.
    struct Case {
        std::string headSex;
        int32_t headPlace;  // 1 husband, 2 wife, 3 neither
        int32_t spouse;
    } cases[] = {{"M", 1, 12}, {"", 1, 12},  {"F", 1, 12}, {"m", 1, 12}, {"F", 2, 11},
                 {"M", 2, 11}, {"M", 3, 12}, {"m", 3, 11}, {"", 3, 11}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.headSex + " " + std::to_string(c.headPlace));
        StoreBuilder b;
        b.person(1, "Head", c.headSex);
        b.person(11, "Husb", "M");
        b.person(12, "Wife", "F");
        b.person(13, "Kid");
        if (c.headPlace == 1) b.family(1, 1, 12, {13});
        if (c.headPlace == 2) b.family(1, 11, 1, {13});
        if (c.headPlace == 3) {
            b.family(1, 11, 12, {13});
            b.addFams(1, 1);
        }
        b.done();
        TreeState t;
        prepareTree(t, b.state, 1, true);
        EXPECT_EQ(t.person(2).individual, b.store.lookupInd(c.spouse));
    }
}

TEST(TreeState, LinesStopAtTheLastFamilyThatFits) {
    struct Case {
        const char* what;
        int32_t generations, children, persons, families;
    } cases[] = {
        // One child a family: the family table fills first.
        {"long", 250, 1, 401, 200},
        // Twenty children a family: 1 + 47 x 21 = 988 entries; a 48th family
        // would need 1009.
        {"wide", 60, 20, 988, 47},
    };
    for (const Case& c : cases) {
        StoreBuilder b;
        // Person g * 100 + k is child k of generation g; child 1 continues.
        for (int g = 0; g <= c.generations; ++g)
            for (int k = 1; k <= (g == 0 ? 1 : c.children); ++k) b.person(g * 100 + k, "N", "M");
        for (int g = 0; g < c.generations; ++g) {
            FamilyRecord& f = b.family(g + 1, g * 100 + 1, 0, {});
            for (int k = 1; k <= c.children; ++k)
                f.childNumbers[static_cast<size_t>(++f.childCount)] = (g + 1) * 100 + k;
        }
        b.done();
        for (bool eldest : {false, true}) {
            SCOPED_TRACE(std::string(c.what) + (eldest ? " eldest" : " most"));
            TreeState t;
            prepareTree(t, b.state, 1, eldest);
            EXPECT_EQ(t.treePersonCount, c.persons);
            EXPECT_EQ(t.treeFamilyCount, c.families);
            expectPreparedShape(t, b.store);
        }
    }
}

TEST(TreeState, OwnDescendantLineEnds) {
    StoreBuilder b;
    b.person(1, "A", "M");
    b.person(2, "B", "M");
    b.family(1, 1, 0, {2});
    b.family(2, 2, 0, {1});
    b.done();
    for (bool eldest : {false, true}) {
        SCOPED_TRACE(eldest);
        TreeState t;
        prepareTree(t, b.state, 1, eldest);
        EXPECT_EQ(t.treeFamilyCount, TreeState::kMaxFamilyNodes);
        expectPreparedShape(t, b.store);
    }
}

TEST(TreeState, PreparingBelowAChildKeepsTheTreeAbove) {
    StoreBuilder b = lineFixture();
    TreeState eldest;
    prepareTree(eldest, b.state, 1, true);

    // "Show descendants (eldest)" on Abel (entry 4) in the most-descendants
    // tree gives the eldest tree.
    TreeState t;
    prepareTree(t, b.state, 1, false);
    t.family(1).continuingChild = t.person(4).childOrdinal;
    prepareDescendents(t, b.state, 4, 1, 1);
    EXPECT_EQ(tableText(t), tableText(eldest));

    // And "Show descendants (most)" on Seth (entry 5) returns to the first tree.
    TreeState most;
    prepareTree(most, b.state, 1, false);
    t.family(1).continuingChild = t.person(5).childOrdinal;
    EXPECT_EQ(prepareDescendents3(t, b.state, 5, 1, 0), 1);
    EXPECT_EQ(tableText(t), tableText(most));

    // Cain has no second family: the tree ends with the family that holds him.
    t.family(1).continuingChild = 1;
    prepareDescendents(t, b.state, 3, 1, 2);
    EXPECT_EQ(t.treePersonCount, 5);
    EXPECT_EQ(t.treeFamilyCount, 1);

    // Cain's only family is childless; chosen explicitly ("Next spouse") it is
    // shown with no continuing child.
    prepareDescendents3(t, b.state, 3, 1, 1);
    EXPECT_EQ(t.treePersonCount, 6);
    EXPECT_EQ(t.treeFamilyCount, 2);
    EXPECT_EQ(t.family(2).childCount, 0);
    EXPECT_EQ(t.family(2).continuingChild, 0);
    EXPECT_EQ(t.person(6).individual, 6);
}

TEST(TreeState, PreviousViewRestoresTheSameTablesTwice) {
    StoreBuilder b = lineFixture();
    TreeState t;
    EXPECT_FALSE(t.GoBackAvailable);
    prepareTree(t, b.state, 1, false);
    const std::string first = tableText(t);
    treeSavePrev(t);
    EXPECT_TRUE(t.GoBackAvailable);
    prepareTree(t, b.state, 1, true);
    treeGetPrev(t);
    EXPECT_EQ(tableText(t), first);
    prepareTree(t, b.state, 4, true);
    treeGetPrev(t);
    EXPECT_EQ(tableText(t), first);
}

TEST(TreeState, EntriesOutsideTheTablesAreHarmless) {
    TreeState t;
    t.person(TreeState::kMaxPersonNodes + 1).individual = 5;
    t.family(-1).head = 5;
    EXPECT_EQ(t.person(TreeState::kMaxPersonNodes + 1).individual, 0);
    EXPECT_EQ(static_cast<const TreeState&>(t).family(-1).head, 0);
    StoreBuilder b = lineFixture();
    int32_t next = TreeState::kMaxPersonNodes - 2;  // a family of 3 children needs 4 entries
    EXPECT_FALSE(prepareFamily(t, b.state, 1, 1, next, 1, 1, 1));
    EXPECT_EQ(next, TreeState::kMaxPersonNodes - 2);
    EXPECT_FALSE(prepareFamily(t, b.state, 1, 1, next, TreeState::kMaxFamilyNodes + 1, 1, 1));
    next = TreeState::kMaxPersonNodes - 3;
    EXPECT_TRUE(prepareFamily(t, b.state, 1, 1, next, TreeState::kMaxFamilyNodes, 1, 1));
    EXPECT_EQ(next, TreeState::kMaxPersonNodes + 1);
}

}  // namespace
