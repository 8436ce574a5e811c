// SPDX-License-Identifier: GPL-3.0-or-later
#include "lineage/DescendentCounts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <random>
#include <vector>

#include "../tree/TreeTestSupport.h"
#include "TempGedcom.h"

using namespace tovel;
using tovel::test::StoreBuilder;

namespace {

void expectCounts(const DescendentCounts& c, int32_t d, int32_t s, int32_t g) {
    EXPECT_EQ(c.descendants, d);
    EXPECT_EQ(c.spouses, s);
    EXPECT_EQ(c.generations, g);
}

// Individual numbers equal their record indexes in these stores.
TEST(DescendentCounts, WalkEdgeCases) {
    StoreBuilder b;
    for (int i = 1; i <= 20; ++i) b.person(i);
    b.family(1, 2, 0, {3, 4});       // 2: one family, two childless children
    b.family(2, 5, 0, {});           // 5: one family, no children
    b.family(3, 6, 0, {7, 8});       // 6: two families of two and three children,
    b.family(4, 6, 0, {9, 10, 11});  //    child 9 with one family of one child
    b.family(5, 9, 0, {12});
    b.addFams(13, 99);  // 13: its only family is not in the file
    b.addFams(14, 98);  // 14: first family missing, second has a child
    b.family(6, 14, 0, {15});
    b.family(7, 16, 0, {17, 999});  // 16: a child who is not in the file
    RecordStore& s = b.done();

    struct Case {
        int32_t person, d, sp, g;
    } cases[] = {{1, 0, 0, 0},  {2, 2, 1, 1},  {5, 0, 1, 0},  {6, 6, 3, 2},
                 {13, 0, 0, 0}, {14, 1, 2, 1}, {16, 2, 1, 1}, {0, 0, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.person);
        expectCounts(countDescendents(s, c.person), c.d, c.sp, c.g);
    }
    EXPECT_EQ(getChildCount(s, 6), 5);
    EXPECT_EQ(getChildCount(s, 14), 1);
    EXPECT_EQ(getChildCount(s, 1), 0);
}

TEST(DescendentCounts, EmptyRecordIsNeverStored) {
    // The tree asks for the counts of a child missing from the file, that is
    // of the empty record 0. A walk later meets record 0 again, in the empty
    // first slot of a childless family, and must not take it for a stored
    // person one generation down.
    StoreBuilder b;
    for (int i = 1; i <= 4; ++i) b.person(i);
    b.family(1, 1, 0, {});   // 1: one family, no children
    b.family(2, 2, 0, {3});  // 2: a child whose family has no children
    b.family(3, 3, 0, {});
    b.family(4, 4, 0, {999});  // 4: a child who is not in the file
    RecordStore& s = b.done();

    EXPECT_EQ(getMostDescendedFamily(s, 4), 1);
    EXPECT_EQ(getDescendentCount(s, 0), 0);
    EXPECT_FALSE(s.counts(0).countsCached);
    struct Case {
        int32_t person, d, sp, g;
    } cases[] = {{1, 0, 1, 0}, {2, 1, 2, 1}, {4, 1, 1, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.person);
        EXPECT_EQ(getMaxGeneration(s, c.person), c.g);
        EXPECT_EQ(getDescendentCount(s, c.person), c.d);
        EXPECT_EQ(getSpouseCount(s, c.person), c.sp);
    }
}

TEST(DescendentCounts, GettersWalkOnceAndStoreAllThree) {
    StoreBuilder b;
    for (int i = 1; i <= 4; ++i) b.person(i);
    b.family(1, 1, 0, {2, 3});
    b.family(2, 2, 0, {4});
    RecordStore& s = b.done();

    EXPECT_EQ(getSpouseCount(s, 1), 2);
    const CachedCounts& r = s.counts(1);
    EXPECT_TRUE(r.countsCached);
    EXPECT_EQ(r.descendentCount, 3);
    EXPECT_EQ(r.maxGeneration, 2);
    // Later answers come from the record, not from another walk.
    s.countsAt(1).descendentCount = 77;
    EXPECT_EQ(getDescendentCount(s, 1), 77);
    EXPECT_EQ(getMaxGeneration(s, 1), 2);
    // Only the person asked about is stored.
    EXPECT_FALSE(s.counts(2).countsCached);
}

TEST(DescendentCounts, StoredChildGivesTheSameTotals) {
    // Four generations with pedigree collapse: 7 is listed under both 4 and 5.
    StoreBuilder b;
    for (int i = 1; i <= 9; ++i) b.person(i);
    b.family(1, 1, 0, {2, 3});
    b.family(2, 2, 0, {4, 5});
    b.family(3, 3, 0, {6});
    b.family(4, 4, 0, {7});
    b.family(5, 5, 0, {7, 8});
    b.family(6, 7, 0, {9});
    RecordStore& s = b.done();

    DescendentCounts full = countDescendents(s, 1);
    expectCounts(full, 10, 7, 4);
    for (int32_t stored : {2, 7, 5}) {
        getDescendentCount(s, stored);
        DescendentCounts again = countDescendents(s, 1);
        expectCounts(again, full.descendants, full.spouses, full.generations);
    }
}

TEST(DescendentCounts, MostDescendedFamily) {
    StoreBuilder b;
    for (int i = 1; i <= 20; ++i) b.person(i);
    // 1: family A has two children, one with 1 descendant (value 2 + 1);
    //    family B has one child with 2 descendants (value 1 + 2): a tie.
    b.family(1, 1, 0, {2, 3});
    b.family(2, 1, 0, {4});
    b.family(3, 2, 0, {5});
    b.family(4, 4, 0, {6, 7});
    // 8: family A has three childless children (value 3 each, 9 summed);
    //    family B one child with 3 descendants (value 4): B wins.
    b.family(5, 8, 0, {9, 10, 11});
    b.family(6, 8, 0, {12});
    b.family(7, 12, 0, {13, 14, 15});
    b.family(8, 16, 0, {});  // 16: families without children
    b.family(9, 16, 0, {});
    RecordStore& s = b.done();

    EXPECT_EQ(getMostDescendedFamily(s, 1), 1);
    EXPECT_EQ(getMostDescendedFamily(s, 8), 2);
    EXPECT_EQ(getMostDescendedFamily(s, 16), 0);
    EXPECT_EQ(getMostDescendedFamily(s, 17), 0);
    // Each child's counts were stored on the way.
    EXPECT_TRUE(s.counts(12).countsCached);
}

TEST(DescendentCounts, OwnDescendantEnds) {
    StoreBuilder b;
    for (int i = 1; i <= 5; ++i) b.person(i);
    b.family(1, 1, 0, {2});  // 1 -> 2 -> 1
    b.family(2, 2, 0, {1});
    b.family(3, 3, 0, {3, 4});  // 3 is its own child
    b.family(4, 5, 0, {1});     // 5 stands above the circle of 1 and 2
    RecordStore& s = b.done();

    // The person met again on the line counts as a child, and goes no deeper.
    expectCounts(countDescendents(s, 1), 2, 2, 2);
    expectCounts(countDescendents(s, 3), 2, 1, 1);
    expectCounts(countDescendents(s, 5), 3, 3, 3);
    // Asking one of a circle stores the whole circle, with the same counts;
    // the other circle is not touched.
    EXPECT_EQ(getDescendentCount(s, 2), 2);
    EXPECT_TRUE(s.counts(1).countsCached);
    EXPECT_EQ(s.counts(1).descendentCount, 2);
    EXPECT_FALSE(s.counts(3).countsCached);
    EXPECT_FALSE(s.counts(5).countsCached);
    // Above it, the stored counts give what the search found.
    expectCounts(countDescendents(s, 5), 3, 3, 3);
}

// The circle rule: walked once from its first person, which everyone of the
// circle then shares; a simple circle gives what the line-by-line walk gives
// from any of its people.
TEST(DescendentCounts, CirclesShareTheCountsOfTheirFirstPerson) {
    struct Case {
        const char* what;
        std::vector<std::vector<int>> children;  // person i+1's one family
        int32_t members, d, sp, g;
    } cases[] = {
        {"a circle of five", {{2}, {3}, {4}, {5}, {1}}, 5, 5, 5, 5},
        // 1 -> 2 -> {1, 3}, 3 -> 2: from 1, the 2 below 3 is on the line.
        {"two circles through one person", {{2}, {1, 3}, {2}}, 3, 4, 3, 3},
        // 6 and 7 hang below 3: counted once each, 7's family entered.
        {"a circle with a tail", {{2}, {3}, {1, 6}, {}, {}, {7}, {}}, 3, 5, 5, 4},
        // 2 lists 3 twice: two lines below it, each counted.
        {"a child listed twice", {{2}, {3, 3}, {1}}, 3, 5, 4, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StoreBuilder b;
        const int n = static_cast<int>(c.children.size());
        for (int i = 1; i <= n; ++i) b.person(i);
        for (int i = 1; i <= n; ++i) {
            const std::vector<int>& kids = c.children[static_cast<size_t>(i - 1)];
            if (kids.empty() && i != 7) continue;  // 7 has a family without children
            FamilyRecord& f = b.family(i, i, 0, {});
            for (int kid : kids) f.childNumbers[static_cast<size_t>(++f.childCount)] = kid;
        }
        RecordStore& s = b.done();
        for (int32_t p = 1; p <= c.members; ++p) {
            SCOPED_TRACE(p);
            expectCounts(countDescendents(s, p), c.d, c.sp, c.g);
        }
    }
}

TEST(DescendentCounts, LineDeeperThanTheRowsEnds) {
    StoreBuilder b;
    const int depth = 150;
    for (int i = 1; i <= depth; ++i) b.person(i);
    for (int i = 1; i < depth; ++i) b.family(i, i, 0, {i + 1});
    RecordStore& s = b.done();

    // Persons on levels 1 to 100 are expanded; the child below the last row
    // counts, but is not expanded.
    expectCounts(countDescendents(s, 1), 100, 100, 100);
    // Stored counts below the last row are still taken.
    getDescendentCount(s, 101);
    expectCounts(countDescendents(s, 1), 149, 149, 149);
}

// 4 is met at levels 2 and 4, with a line of 110 below it that the rows cut
// at different places: what was found below it the first time cannot stand
// for the second. (The walk is held to the plain walk on random pedigrees in
// tests/hostile/DescentWalkTest.cpp.)
TEST(DescendentCounts, PersonMetAtTwoLevelsAboveADeepLine) {
    StoreBuilder b;
    const int last = 120;
    for (int i = 1; i <= last; ++i) b.person(i);
    b.family(1, 1, 0, {2, 4});
    b.family(2, 2, 0, {3});
    b.family(3, 3, 0, {4});
    for (int i = 4; i < last; ++i) b.family(i, i, 0, {i + 1});
    RecordStore& s = b.done();
    expectCounts(countDescendents(s, 1), 2 + 1 + 1 + 99 + 97, 1 + 1 + 1 + 99 + 97, 100);
}

// A child listed many times over many generations multiplies the lines beyond
// any walk line by line; the counts still come, exact while they fit 32 bits.
TEST(DescendentCounts, LinesThatMultiplyEndInTime) {
    auto chain = [](StoreBuilder& b, int persons, int times, bool backToFirst) {
        for (int i = 1; i <= persons; ++i) b.person(i);
        for (int i = 1; i <= persons; ++i) {
            if (i == persons && !backToFirst) break;
            FamilyRecord& f = b.family(i, i, 0, {});
            for (int c = 0; c < times; ++c)
                f.childNumbers[static_cast<size_t>(++f.childCount)] = i == persons ? 1 : i + 1;
        }
        return &b.done();
    };
    StoreBuilder twenty, deep, loop;
    // 20 + 20^2 + ... + 20^7 descendants, 1 + 20 + ... + 20^6 spouse links.
    expectCounts(countDescendents(*chain(twenty, 8, 20, false), 1), 1347368420, 67368421, 7);
    // Twice over 130 generations: beyond 32 bits, and cut by the rows.
    expectCounts(countDescendents(*chain(deep, 131, 2, false), 1), INT32_MAX, INT32_MAX, 100);
    // Ten people, each listing the next twenty times, the tenth the first.
    expectCounts(countDescendents(*chain(loop, 10, 20, true), 1), INT32_MAX, INT32_MAX, 10);
}

TEST(DescendentCounts, PersonWithMostDescendants) {
    StoreBuilder b;
    for (int i = 1; i <= 7; ++i) b.person(i);
    b.family(1, 3, 0, {6});
    b.family(2, 5, 0, {7});
    RecordStore& s = b.done();
    EXPECT_EQ(personWithMostDescendants(s), 3);  // 3 and 5 tie: the first wins
    EXPECT_TRUE(s.counts(7).countsCached);

    StoreBuilder none;
    for (int i = 1; i <= 3; ++i) none.person(i);
    EXPECT_EQ(personWithMostDescendants(none.done()), 1);
}

// Everybody's counts stored children first are the counts each person's own
// walk finds, on pedigrees numbered in any order, with collapse and repeated
// children; a file with a cycle or a line too deep for the rows stores nothing.
TEST(DescendentCounts, EveryonesCountsAtOnceAreEachOnesOwn) {
    auto pedigree = [](StoreBuilder& b, unsigned seed) {
        std::mt19937 rng(seed);
        const int n = 400;
        // Person at place p of the line-up gets a shuffled number, so parents
        // are not always numbered before their children; or, as many files
        // have it, every parent before (or after) each of its children.
        std::vector<int> number(n);
        for (int i = 0; i < n; ++i) number[static_cast<size_t>(i)] = i + 1;
        if (seed % 3 == 0) std::shuffle(number.begin(), number.end(), rng);
        if (seed % 3 == 2) std::reverse(number.begin(), number.end());
        for (int i = 1; i <= n; ++i) b.person(i);
        int fam = 0;
        for (int p = 0; p + 1 < n; ++p) {
            if (rng() % 3 == 0) continue;
            // Now and then a spouse family missing from the file, first or
            // after the real one, and a child missing from it.
            const int32_t person = number[static_cast<size_t>(p)];
            if (rng() % 9 == 0) b.addFams(person, 900 + p);
            FamilyRecord& f = b.family(++fam, person, 0, {});
            const int kids = static_cast<int>(rng() % 5);
            for (int k = 0; k < kids; ++k) {
                const int child = p + 1 + static_cast<int>(rng() % static_cast<unsigned>(std::min(40, n - p - 1)));
                f.childNumbers[static_cast<size_t>(++f.childCount)] =
                    rng() % 15 == 0 ? 999 : number[static_cast<size_t>(child)];
            }
            if (rng() % 9 == 0) b.addFams(person, 900 + p);
        }
        return &b.done();
    };
    for (unsigned seed : {1u, 2u, 3u, 4u, 5u, 6u, 9u}) {
        SCOPED_TRACE(seed);
        StoreBuilder once, each;
        RecordStore& all = *pedigree(once, seed);
        RecordStore& own = *pedigree(each, seed);
        // A count found before, as "Count descendents" leaves it, is kept.
        getDescendentCount(all, 7);
        ASSERT_TRUE(storeEveryonesCounts(all));
        for (int32_t i = 1; i <= all.IndividualCount; ++i) {
            ASSERT_TRUE(all.counts(i).countsCached);
            // A fresh store for every person: nothing stored before its walk.
            StoreBuilder fresh;
            const DescendentCounts c = countDescendents(*pedigree(fresh, seed), i);
            expectCounts({all.counts(i).descendentCount, all.counts(i).spouseCount, all.counts(i).maxGeneration},
                         c.descendants, c.spouses, c.generations);
        }
        EXPECT_EQ(personWithMostDescendants(all), personWithMostDescendants(own));
    }

    StoreBuilder loop, deep;
    for (int i = 1; i <= 3; ++i) loop.person(i);
    loop.family(1, 1, 0, {2});
    loop.family(2, 2, 0, {3});
    loop.family(3, 3, 0, {1});
    for (int i = 1; i <= 120; ++i) deep.person(i);
    for (int i = 1; i < 120; ++i) deep.family(i, i, 0, {i + 1});
    // A circle: everybody is stored, by the circle rule.
    RecordStore& looped = loop.done();
    EXPECT_TRUE(storeEveryonesCounts(looped));
    EXPECT_EQ(looped.counts(2).descendentCount, 3);
    // A line too deep for the rows: the order of asking decides, nothing is stored.
    RecordStore& deeper = deep.done();
    EXPECT_FALSE(storeEveryonesCounts(deeper));
    EXPECT_FALSE(deeper.counts(1).countsCached);

    // One family listed three hundred times by its father: more child slots
    // than are worth listing, so the graph finds the counts, the same.
    StoreBuilder repeated;
    for (int i = 1; i <= 22; ++i) repeated.person(i);
    repeated.family(1, 1, 0, {3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22});
    for (int k = 0; k < 300; ++k) repeated.addFams(1, 1);
    repeated.family(2, 2, 0, {3});
    RecordStore& s = repeated.done();
    expectCounts(countDescendents(s, 1), 20 * 301, 301, 1);
    EXPECT_TRUE(storeEveryonesCounts(s));
    EXPECT_EQ(personWithMostDescendants(s), 1);
    EXPECT_EQ(s.counts(1).descendentCount, 20 * 301);
    EXPECT_EQ(s.counts(2).descendentCount, 1);
}

// In a file past the threshold, the first count asked stores everybody's,
// a file with a circle too; the pass is tried once.
TEST(DescendentCounts, LargeFileStoresEverybodyAtFirstAsking) {
    StoreBuilder tree, loop, small;
    for (StoreBuilder* b : {&tree, &loop, &small}) b->store.tuning.everyoneAtOnceFrom = 3;
    for (int i = 1; i <= 5; ++i) tree.person(i);
    tree.family(1, 1, 0, {2, 3});
    tree.family(2, 3, 0, {4, 5});
    for (int i = 1; i <= 4; ++i) loop.person(i);
    loop.family(1, 1, 0, {2});
    loop.family(2, 2, 0, {3, 4});
    loop.family(3, 3, 0, {1});
    for (int i = 1; i <= 2; ++i) small.person(i);
    small.family(1, 1, 0, {2});

    RecordStore& s = tree.done();
    EXPECT_EQ(getDescendentCount(s, 3), 2);
    EXPECT_TRUE(s.everyCountStored);
    EXPECT_TRUE(s.counts(1).countsCached);
    EXPECT_EQ(countDescendentsMessage(s, 1), "Children: 4  Spouses: 2  maxGen: 2");

    RecordStore& l = loop.done();
    const DescendentCounts walked = countDescendents(l, 2);
    EXPECT_EQ(getDescendentCount(l, 4), 0);
    EXPECT_TRUE(l.everyCountTried);
    EXPECT_TRUE(l.everyCountStored);
    EXPECT_TRUE(l.counts(1).countsCached);
    EXPECT_EQ(getDescendentCount(l, 2), walked.descendants);

    RecordStore& m = small.done();
    EXPECT_EQ(getDescendentCount(m, 1), 1);
    EXPECT_FALSE(m.everyCountTried);
}

TEST(DescendentCounts, CountMessage) {
    StoreBuilder b;
    for (int i = 1; i <= 4; ++i) b.person(i);
    b.family(1, 1, 0, {2, 3});
    b.family(2, 2, 0, {4});
    RecordStore& s = b.done();
    EXPECT_EQ(countDescendentsMessage(s, 1), "Children: 3  Spouses: 2  maxGen: 2");
    EXPECT_EQ(countDescendentsMessage(s, 4), "Children: 0  Spouses: 0  maxGen: 0");
    s.countsAt(3).countsCached = true;
    s.countsAt(3).descendentCount = -4;
    EXPECT_EQ(countDescendentsMessage(s, 3), "Children:-4  Spouses: 0  maxGen: 0");
}

TEST(DescendentCounts, ReadingAnotherFileForgetsStoredCounts) {
    using tovel::test::loadText;
    using tovel::test::TempGedcom;
    RecordStore s;
    loadText(s, TempGedcom::lines({"0 @I1@ INDI", "1 FAMS @F1@", "0 @I2@ INDI", "0 @F1@ FAM", "1 HUSB @I1@",
                                   "1 CHIL @I2@", "0 TRLR"}));
    EXPECT_EQ(getDescendentCount(s, 1), 1);
    loadText(s, TempGedcom::lines({"0 @I1@ INDI", "0 TRLR"}));
    EXPECT_FALSE(s.counts(1).countsCached);
    EXPECT_EQ(getDescendentCount(s, 1), 0);
}

}  // namespace
