// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>

#include "dates/Ages.h"
#include "records/RecordStore.h"

using namespace tovel;

namespace {

// Runs ageCalc and lifeSpanText over tables of birth and death dates written as text. Both
// functions take the current date as an argument, so fixing it here keeps the rows about living
// people true in whatever year the tests run. The age rows pass their texts straight in, while the
// life span rows first go into a store holding one person. A last test asks an empty store for
// people it does not have.
constexpr DateParts kToday{20, 5, 2024};

struct AgeCase {
    std::string birth, death;
    // -1 stands for no age, but a real count can be negative too (-10 below), so the basis is
    // checked along with it.
    int32_t age;
    std::string basis;  // "untouched" when the caller's text must stay
};
void PrintTo(const AgeCase& c, std::ostream* os) { *os << c.birth << " | " << c.death; }

class AgeCalcTest : public ::testing::TestWithParam<AgeCase> {};

TEST_P(AgeCalcTest, GivesAgeAndBasis) {
    const AgeCase& c = GetParam();
    // A marker that ageCalc does not write itself shows whether the basis was assigned at all.
    std::string basis = "untouched";
    EXPECT_EQ(ageCalc(c.birth, c.death, basis, kToday), c.age) << c.birth << " | " << c.death;
    EXPECT_EQ(basis, c.basis) << c.birth << " | " << c.death;
}

// A bare year counts as 15 June, so 1850 to 14 JUN 1890 is one day short of 40 and gives 39. The
// last row spans 4000000000 years, which is held at the largest int32_t.
INSTANTIATE_TEST_SUITE_P(
    Cases, AgeCalcTest,
    ::testing::Values(
        AgeCase{"10 MAR 1850", "9 MAR 1890", 39, "at death"}, AgeCase{"10 MAR 1850", "10 MAR 1890", 40, "at death"},
        AgeCase{"10 MAR 1850", "10 FEB 1890", 39, "at death"}, AgeCase{"JUN 1850", "1 JUN 1890", 40, "at death"},
        AgeCase{"1850", "14 JUN 1890", 39, "at death"}, AgeCase{"1850", "1890", 40, "at death"},
        // Dying before being born is not corrected.
        AgeCase{"1 JAN 1900", "1 JAN 1890", -10, "at death"},
        // To today (20 May 2024).
        AgeCase{"21 MAY 1950", "", 73, "now"}, AgeCase{"20 MAY 1950", "", 74, "now"},
        AgeCase{"20 MAY 1924", "", 100, "now"}, AgeCase{"19 MAY 1923", "", 101, "if alive"},
        AgeCase{"21 MAY 1923", "", 100, "now"}, AgeCase{"15 JUN 1850", "ABT 1900", -1, "cannot calculate"},
        AgeCase{"15 JUN 1850", " ", -1, "cannot calculate"}, AgeCase{"ABT 1850", "1900", -1, "untouched"},
        AgeCase{"", "", -1, "untouched"}, AgeCase{"-2000000000", "2000000000", 2147483647, "at death"}));

struct SpanCase {
    std::string birth, death, text;
    // Defaults to false so that rows may leave it out.
    bool deathRecorded = false;
};
void PrintTo(const SpanCase& c, std::ostream* os) { *os << c.birth << " | " << c.death; }

class LifeSpanTest : public ::testing::TestWithParam<SpanCase> {};

TEST_P(LifeSpanTest, Writes) {
    const SpanCase& c = GetParam();
    RecordStore store;
    IndividualRecord& r = store.addIndividual(1);
    r.birthDate = c.birth;
    r.deathDate = c.death;
    // Kept apart from the date: a death can be on record with no date, and the text then ends in
    // "d.)".
    r.deathRecorded = c.deathRecorded;
    EXPECT_EQ(lifeSpanText(store, 1, kToday), c.text) << c.birth << " | " << c.death;
}

INSTANTIATE_TEST_SUITE_P(Cases, LifeSpanTest,
                         ::testing::Values(SpanCase{"15 JUN 1850", "1 MAR 1910", "(b.1850  d.1910)"},
                                           SpanCase{"", "1 MAR 1910", "(d.1910)"},
                                           SpanCase{"ABT 1850", "1910", "(b.abt.1850  d.1910)"},
                                           SpanCase{"BEF 1850", "AFT 1910", "(b.bef.1850  d.aft.1910)"},
                                           SpanCase{"(about 1850)", "1910", "(d.1910)"},
                                           SpanCase{"15 JUN 1850", "", "(b.1850)"}, SpanCase{"15 JUN 1950", "", ""},
                                           SpanCase{"15 JUN 1950", "ABT 2001", "(b.1950  d.abt.2001)"},
                                           SpanCase{"15 JUN 1950", "sometime", ""}, SpanCase{"", "", ""},
                                           // Dead without a date: not kept out as the living are.
                                           SpanCase{"15 JUN 1950", "", "(b.1950  d.)", true},
                                           SpanCase{"15 JUN 1850", "", "(b.1850  d.)", true},
                                           SpanCase{"", "", "", true}, SpanCase{"1924", "", "(b.1924)"},
                                           SpanCase{"1925", "", ""}, SpanCase{"850", "900", "(b.0850  d.900)"},
                                           SpanCase{"7", "", "(b.0007)"}, SpanCase{"-5", "0", "(b.-0005  d.)"},
                                           // A failed birth parse leaves no year behind, even one it read.
                                           SpanCase{"15 JUN 50", "", ""}));

TEST(LifeSpan, RecordOutsideTheFileIsEmptyOrBare) {
    RecordStore store;
    // The empty record has no dates: its birth year counts as 0, which is
    // more than 100 years ago, but there is nothing to close.
    EXPECT_EQ(lifeSpanText(store, 5, kToday), "");
    // A negative number must be as harmless as one past the end.
    EXPECT_EQ(lifeSpanText(store, -1, kToday), "");
}

}  // namespace
