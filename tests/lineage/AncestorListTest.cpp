// SPDX-License-Identifier: GPL-3.0-or-later
#include "lineage/AncestorList.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <utility>
#include <vector>

#include "../relationship/RelationshipFamily.h"
#include "TempGedcom.h"
#include "session/Tovel1.h"

using namespace tovel;
using tovel::test::loadText;

namespace {

class AncestorListTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        state_ = new Tovel1;
        loadText(state_->store, test::relationshipFamily());
    }
    static void TearDownTestSuite() {
        delete state_;
        state_ = nullptr;
    }
    static int32_t at(int number) { return number == 0 ? 0 : state_->store.lookupInd(number); }

    static Tovel1* state_;
};
Tovel1* AncestorListTest::state_ = nullptr;

TEST_F(AncestorListTest, InPedigreeOrder) {
    // Zed: father Tom 12, mother Ann 31, then Tom 12's father, then Ann's parents,
    // then Tom 11's parents: Adam and Eve a second time.
    const AncestorList list = AncestorList::of(state_->store, at(9));
    std::vector<std::pair<int32_t, int32_t>> got;
    for (int32_t i = 1; i <= list.count(); ++i)
        got.emplace_back(state_->store.ind(list[i].individual).number, list[i].pedigree);
    EXPECT_EQ(got, (std::vector<std::pair<int32_t, int32_t>>{
                       {9, 1}, {12, 2}, {31, 3}, {11, 4}, {1, 6}, {2, 7}, {1, 8}, {2, 9}}));
    // The way back down from Adam's second place: Tom 11, Tom 12, Zed.
    std::vector<int32_t> down;
    for (int32_t e = list[7].child; e != 0; e = list[e].child)
        down.push_back(state_->store.ind(list[e].individual).number);
    EXPECT_EQ(down, (std::vector<int32_t>{11, 12, 9}));
    EXPECT_EQ(list[0].individual, 0);
    EXPECT_EQ(list[-1].individual, 0);
    EXPECT_EQ(list[list.count() + 1].pedigree, 0);
}

TEST_F(AncestorListTest, IndexedSearchFindsTheNestedScansPair) {
    const RecordStore& store = state_->store;
    std::vector<AncestorList> lists;
    for (int32_t p = 0; p <= store.IndividualCount; ++p) lists.push_back(AncestorList::of(store, p));
    for (const AncestorList& a : lists)
        for (const AncestorList& b : lists) {
            CommonAncestor want;
            for (int32_t i = 1; i <= a.count() && want.i == 0; ++i)
                for (int32_t j = 1; j <= b.count(); ++j)
                    if (a[i].individual == b[j].individual) {
                        want = {i, j};
                        break;
                    }
            const CommonAncestor got = firstCommonAncestor(a, b);
            EXPECT_EQ(got.i, want.i) << a[1].individual << " " << b[1].individual;
            EXPECT_EQ(got.j, want.j) << a[1].individual << " " << b[1].individual;
        }
}

TEST(AncestorListLimits, PedigreesThatLoopEndWithinTheirLimits) {
    Tovel1 state;
    loadText(state.store, test::loopingPedigrees());
    // 2^30 is the last father's number that doubles no more.
    const AncestorList fathers = AncestorList::of(state.store, 1);
    ASSERT_EQ(fathers.count(), 31);
    EXPECT_EQ(fathers[31].pedigree, 1 << 30);
    // The mothers' side ends on 2^31 - 1, which still fits.
    const AncestorList mothers = AncestorList::of(state.store, 2);
    ASSERT_EQ(mothers.count(), 31);
    EXPECT_EQ(mothers[31].pedigree, INT32_MAX);
    // Both parents of every entry: entry k is numbered k, up to the capacity.
    const AncestorList couple = AncestorList::of(state.store, 3);
    ASSERT_EQ(couple.count(), AncestorList::kCapacity);
    EXPECT_EQ(couple[AncestorList::kCapacity].pedigree, AncestorList::kCapacity);
    EXPECT_EQ(couple[AncestorList::kCapacity].individual, 3);  // an even number: a father
    // Read whole, the list grows with the file: four entries for each person.
    state.store.wholeFile = true;
    const AncestorList wider = AncestorList::of(state.store, 3);
    EXPECT_EQ(wider.count(), std::max(AncestorList::kCapacity, 4 * state.store.IndividualCount));
    state.store.IndividualCount = 5000;  // as many as a larger file would hold
    EXPECT_EQ(AncestorList::of(state.store, 3).count(), 20000);
    state.store.IndividualCount = 4;
    state.store.wholeFile = false;
}

TEST(AncestorListLimits, GenerationDistance) {
    for (auto [pedigree, d] : std::vector<std::pair<int32_t, int32_t>>{
             {1, 0}, {2, 1}, {3, 1}, {4, 2}, {7, 2}, {8, 3}, {1 << 30, 30}, {INT32_MAX, 30}})
        EXPECT_EQ(generationDistance(pedigree), d) << pedigree;
}

}  // namespace
