// SPDX-License-Identifier: GPL-3.0-or-later
// The count and pattern texts every report line is made of.
#include <gtest/gtest.h>

#include "reports/Statistics.h"

using namespace tovel;

namespace {

// Pins down the small text functions that turn counts, averages and shares into report text, and
// the one that takes a surname out of a name. Each test feeds fixed values to one function and
// compares the exact string, with no store or window involved. A count keeps a blank where a minus
// sign would stand, so report lines can join it straight to a label.
TEST(CountText, BlankBeforeNonNegative) {
    EXPECT_EQ(countText(0), " 0");
    EXPECT_EQ(countText(7), " 7");
    // Large counts are written without grouping marks.
    EXPECT_EQ(countText(40000), " 40000");
    EXPECT_EQ(countText(-3), "-3");
}

// Whole writes no decimals, One always writes one, and OneOrNone and UpToTwo drop trailing zeros
// but keep the point. None of them writes a zero before the point, so 0 becomes an empty text, "."
// or ".0".
TEST(PatternText, EveryPatternRoundsHalfUpOnItsDecimalDigits) {
    using P = NumberPattern;
    // Rounding can carry into a new digit: 99.96 to one decimal is 100.0, which OneOrNone writes
    // as "100.".
    struct Case {
        double value;
        P pattern;
        const char* expected;
    } cases[] = {
        {0, P::Whole, ""},
        {0.25, P::Whole, ""},
        {5, P::Whole, "5"},
        {12.345, P::Whole, "12"},
        {100, P::Whole, "100"},
        {0.5, P::Whole, "1"},
        {12.5, P::Whole, "13"},
        {33.3333333333333, P::Whole, "33"},
        {0, P::OneOrNone, "."},
        {0.25, P::OneOrNone, ".3"},
        {5, P::OneOrNone, "5."},
        {12.345, P::OneOrNone, "12.3"},
        {100, P::OneOrNone, "100."},
        {99.96, P::OneOrNone, "100."},
        {0.04, P::OneOrNone, "."},
        {66.6666666666667, P::OneOrNone, "66.7"},
        {0, P::One, ".0"},
        {0.25, P::One, ".3"},
        {5, P::One, "5.0"},
        {12.345, P::One, "12.3"},
        {100, P::One, "100.0"},
        {99.95, P::One, "100.0"},
        {0, P::UpToTwo, "."},
        {0.25, P::UpToTwo, ".25"},
        {5, P::UpToTwo, "5."},
        {12.345, P::UpToTwo, "12.35"},
        {100, P::UpToTwo, "100."},
        {0.5, P::UpToTwo, ".5"},
        // The binary value of 1.005 lies below it; its decimal digits decide.
        {1.005, P::UpToTwo, "1.01"},
        {3.125, P::UpToTwo, "3.13"},
        {0.999, P::UpToTwo, "1."},
        {0.001, P::UpToTwo, "."},
        {0.0049999, P::UpToTwo, "."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(patternText(c.value, c.pattern), c.expected) << c.value << " pattern " << static_cast<int>(c.pattern);
}

// Unlike the One pattern, a share below 1 gets a leading zero: 1 of 400 is 0.25, rounded half up
// to 0.3.
TEST(PercentText, AlwaysOneDecimalAndADigitBeforeThePoint) {
    struct Case {
        int32_t count, whole;
        const char* text;
    } cases[] = {
        {1, 3, "33.3"},
        {2, 3, "66.7"},
        {3, 3, "100.0"},
        {1, 2, "50.0"},
        {1, 8, "12.5"},
        {5, 16, "31.3"},
        {0, 7, "0.0"},
        {1, 400, "0.3"},
        {1, 2000, "0.1"},
        {1, 3000, "0.0"},
        // Over a whole of 0 it is 0.
        {0, 0, "0.0"},
        {5, 0, "0.0"},
    };
    for (const Case& c : cases) EXPECT_EQ(percentText(c.count, c.whole), c.text) << c.count << "/" << c.whole;
}

// Outer blanks go before the closing character is cut, so "  John /Smith/  " still gives Smith.
// Text after a second slash is ignored, and blanks inside the slashes are trimmed last.
TEST(BareSurname, BetweenTheSlashesTrimmed) {
    struct Case {
        const char* name;
        const char* expected;
    } cases[] = {
        {"John /Smith/", "Smith"},
        {"  John /Smith/  ", "Smith"},
        {"John / Smith /", "Smith"},
        {"John /Smith", "Smit"},
        {"John", ""},
        {"John /", ""},
        {"John //", ""},
        {"/?/", "?"},
        {"Ann /de la Mare/ Jr", "de la Mare"},
        {"", ""},
        {"Zoë /Éclair/", "Éclair"},
        // Without the closing slash the last character is cut as the whole
        // name's characters are read: UTF-8 whole, otherwise byte by byte.
        {"Ann /Zoë", "Zo"},
        {"Ann /Zo\xEB", "Zo"},
        {"J\xE9 /Zo\xC3\xAB", "Zo\xC3"},
    };
    for (const auto& c : cases) EXPECT_EQ(bareSurname(c.name), c.expected) << c.name;
}

}  // namespace
