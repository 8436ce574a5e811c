// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/RecordStore.h"

#include <gtest/gtest.h>

#include "records/TextValue.h"

using namespace tovel;

namespace {

// Checks how the record store turns a record's number into its 1-based position, what it returns
// for positions outside the file and what a reset clears, then how two helpers read numbers out of
// text. Each test builds its own store, so no state passes between them. The helper here adds an
// individual and a family for each number in the given order, so expected positions count from 1
// in that order, and a lookup result of 0 means not found.
RecordStore storeNumbered(std::initializer_list<int32_t> numbers) {
    RecordStore s;
    for (int32_t n : numbers) s.addIndividual(n);
    for (int32_t n : numbers) s.addFamily(n);
    return s;
}

TEST(RecordStore, Lookups) {
    struct Case {
        std::vector<RecordNumber> numbers;
        RecordNumber target;
        int32_t expected;
    } cases[] = {
        {{}, 1, 0},
        {{7}, 7, 1},
        {{7}, 8, 0},
        {{1, 2, 3}, 1, 1},
        {{1, 2, 3}, 3, 3},
        {{1, 2, 3}, 4, 0},
        // Numbers out of order: the index finds what the bisection misses.
        {{5, 3, 9}, 5, 1},
        {{5, 3, 9}, 3, 2},
        {{5, 3, 9}, 4, 0},
        // Duplicates out of order: the first in file order.
        {{9, 4, 1, 4}, 4, 2},
        {{1, 2, 3}, kNoPointer, 0},
    };
    for (const auto& c : cases) {
        RecordStore s;
        for (RecordNumber n : c.numbers) s.addIndividual(n), s.addFamily(n);
        EXPECT_EQ(s.lookupInd(c.target), c.expected) << "target " << c.target;
        EXPECT_EQ(s.lookupFam(c.target), c.expected) << "target " << c.target;
    }
}

TEST(RecordStore, BisectionAnswerKeptWhenItFindsTheNumber) {
    // Ascending run with a duplicate: the bisection's first hit stands.
    RecordStore s = storeNumbered({1, 2, 2, 2, 3});
    // The middle of positions 1 to 5 is 3, which already holds a 2, so the answer is 3 and not the
    // first duplicate at position 2.
    EXPECT_EQ(s.lookupInd(2), 3);
}

TEST(RecordStore, LargeAscendingStoreFindsEnds) {
    RecordStore s;
    for (int32_t i = 1; i <= kMaxIndividuals; ++i) s.addIndividual(i);
    EXPECT_EQ(s.lookupInd(1), 1);
    EXPECT_EQ(s.lookupInd(kMaxIndividuals), kMaxIndividuals);
    EXPECT_EQ(s.lookupInd(1234), 1234);
    EXPECT_EQ(s.lookupInd(kMaxIndividuals + 1), 0);
}

TEST(RecordStore, EmptyRecordsEverywhereOutsideTheFile) {
    RecordStore s = storeNumbered({4});
    s.individuals.at(1).name = "Ann";
    // Only position 1 is filled, so these are zero, the first position past the end, two high ones
    // and a negative one.
    for (int32_t i : {0, 2, kMaxIndividuals, kMaxIndividuals + 5, -3}) {
        const auto& r = s.ind(i);
        EXPECT_EQ(r.number, 0);
        EXPECT_EQ(r.name, "");
        EXPECT_EQ(r.spouseFamilyCount, 0);
        EXPECT_FALSE(s.counts(i).countsCached);
        EXPECT_FALSE(r.hasParentFamily());
        EXPECT_EQ(s.fam(i).childCount, 0);
        EXPECT_FALSE(s.fam(i).divorced);
        EXPECT_EQ(s.sou(i).title, "");
        EXPECT_EQ(s.note(i).text, "");
    }
    // A stray write outside the file leaves the real records alone.
    s.individuals.at(2).name = "stray";
    // Reading goes by how many records were added, here one, not by what the storage at position 2
    // holds.
    EXPECT_EQ(s.ind(2).name, "");
    EXPECT_EQ(s.ind(1).name, "Ann");
}

TEST(RecordStore, ResetEmptiesRecordsHeaderTalliesButNotCounts) {
    RecordStore s = storeNumbered({1, 2});
    s.HeaderDate = "x";
    s.surnameTally.append({"Finch", 3});
    s.CurrentFamily = 2;
    s.resetStore();
    EXPECT_EQ(s.ind(1).number, 0);
    EXPECT_EQ(s.HeaderDate, "");
    EXPECT_TRUE(s.surnameTally.empty());
    // The current family keeps its value of 2 across the reset, although the records have been
    // emptied.
    EXPECT_EQ(s.CurrentFamily, 2);
}

TEST(DigitsToNumber, Cases) {
    EXPECT_EQ(digitsToNumber(""), 0);
    EXPECT_EQ(digitsToNumber("@N12@"), 12);
    // Digits are gathered from the whole text, so the hyphen neither ends the number nor makes it
    // negative.
    EXPECT_EQ(digitsToNumber("N1-2"), 12);
    EXPECT_EQ(digitsToNumber("NOTE"), 0);
    // Cross-references of online services run to twelve digits and more.
    EXPECT_EQ(digitsToNumber("@I152733931767@"), 152733931767);
    // Twenty nines exceed 64 bits; the result stops at the maximum instead of wrapping.
    EXPECT_EQ(digitsToNumber("99999999999999999999"), INT64_MAX);
}

// Blanks and tabs are skipped even between digits, and reading ends at the first character that
// cannot continue the number, so "2E" gives 2 and "E 1850" gives 0.
TEST(TextValue, LeadingNumberRule) {
    struct Case {
        const char* text;
        double value;
    } cases[] = {
        {"1850", 1850}, {" 1850", 1850}, {"1850 (bapt.)", 1850},
        {"E 1850", 0},  {"", 0},         {"1 8 5\t0", 1850},
        {"-12", -12},   {"+3.5x", 3.5},  {".5", 0.5},
        {"2E3", 2000},  {"2E", 2},       {"12@", 12},
        {"-", 0},       {"1.2.3", 1.2},
    };
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(textValue(c.text), c.value) << c.text;
    // Halves go to the even neighbour: 2.5 gives 2 but 3.5 gives 4.
    EXPECT_EQ(*wholeTextValue("2.5"), 2);
    EXPECT_EQ(*wholeTextValue("3.5"), 4);
    EXPECT_EQ(*wholeTextValue("-0.5"), 0);
    // Beyond the signed 32-bit maximum of 2147483647 there is no value, rather than a wrapped one.
    EXPECT_FALSE(wholeTextValue("3000000000").has_value());
    EXPECT_FALSE(wholeTextValue("1e400").has_value());
}

}  // namespace
