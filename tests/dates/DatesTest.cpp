// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "dates/Dates.h"

using namespace tovel;

namespace {

// Checks how date texts are read, ordered and counted between, mostly with tables whose rows each
// run as a test of their own. Two readings are covered: dateParse, which fills three caller
// variables and refuses words such as ABT, and readDate, which returns an optional value with a
// qualifier and understands more forms. The same text may therefore have different expected
// results in the two sets of tables. The last test builds thousands of texts and compares both
// functions with their short path switched on and off.
struct ParseCase {
    std::string text;
    bool ok;
    int32_t day, month, year;
};
// Quotes make leading and trailing blanks visible in a failure message, and several rows differ
// only in those.
void PrintTo(const ParseCase& c, std::ostream* os) { *os << '"' << c.text << '"'; }

class DateParseTest : public ::testing::TestWithParam<ParseCase> {};

TEST_P(DateParseTest, GivesPartsAsACallerSeesThem) {
    const ParseCase& c = GetParam();
    // The day has to start at 0: a month-first text does not write it, and those rows expect 0.
    int32_t d = 0, m = 0, y = 0;
    ASSERT_EQ(dateParse(c.text, d, m, y), c.ok) << '"' << c.text << '"';
    // The zeros in a failing row are only fillers; what the variables hold after a failed parse is
    // not checked here.
    if (!c.ok) return;
    EXPECT_EQ(d, c.day) << c.text;
    EXPECT_EQ(m, c.month) << c.text;
    EXPECT_EQ(y, c.year) << c.text;
}

// A bare year becomes 15 June and has no floor, so "50" is read while "15 JUN 50" fails; dated
// forms need a year of 100 or more. Halves in a bare year round to the even number: 1850.5 gives
// 1850 and 1851.5 gives 1852. In the run of letters JANFEB, ANF starts one letter after JAN and
// NFE one letter before FEB, and each takes the nearer month, 1 and 2.
INSTANTIATE_TEST_SUITE_P(
    WrittenForms, DateParseTest,
    ::testing::Values(ParseCase{"15 JUN 1850", true, 15, 6, 1850}, ParseCase{"15-JUN-1850", true, 15, 6, 1850},
                      ParseCase{"3 jul 1901", true, 3, 7, 1901}, ParseCase{"3 Dec 1901", true, 3, 12, 1901},
                      ParseCase{"JUN 1850", true, 0, 6, 1850}, ParseCase{"Jun1850", true, 0, 6, 1850},
                      ParseCase{"dec 1850", true, 0, 12, 1850}, ParseCase{"1850", true, 15, 6, 1850},
                      ParseCase{"50", true, 15, 6, 50}, ParseCase{" 1850 ", true, 15, 6, 1850},
                      ParseCase{"-44", true, 15, 6, -44}, ParseCase{"1850.5", true, 15, 6, 1850},
                      ParseCase{"1851.5", true, 15, 6, 1852}, ParseCase{"0", true, 15, 6, 0},
                      // Month table oddities: an unknown word, a full name or a number is January.
                      ParseCase{"15 JUNE 1850", true, 15, 1, 1850}, ParseCase{"15-06-1850", true, 15, 1, 1850},
                      ParseCase{"15 1850", true, 15, 1, 1850}, ParseCase{"15 XYZ 1850", true, 15, 1, 1850},
                      ParseCase{"15  1850", true, 15, 1, 1850},
                      // A word found off the three-letter grid still rounds to a month.
                      ParseCase{"15 ANF 1850", true, 15, 1, 1850}, ParseCase{"15 NFE 1850", true, 15, 2, 1850},
                      ParseCase{"NFE 1850", true, 0, 2, 1850},
                      // "-" is looked for before " ", so it decides the split when both occur.
                      ParseCase{"15 JUN-1850", true, 15, 1, 1850},
                      // Text after the year is ignored the way the leading-number rule ignores it.
                      ParseCase{"15 JUN 1850 (bapt.)", true, 15, 6, 1850},
                      ParseCase{"JUN 1850 approx", true, 0, 6, 1850}, ParseCase{"15 JUN 1850.5", true, 15, 6, 1850},
                      // Year floor of the dated forms.
                      ParseCase{"15 JUN 100", true, 15, 6, 100}, ParseCase{"JUN 100", true, 0, 6, 100},
                      ParseCase{"15 JUN 99", false, 0, 0, 0}, ParseCase{"JUN 99", false, 0, 0, 0},
                      ParseCase{"15 JUN 50", false, 0, 0, 0}, ParseCase{"15 JUN", false, 0, 0, 0},
                      ParseCase{"15", true, 15, 6, 15}, ParseCase{"15th", false, 0, 0, 0},
                      ParseCase{"JUNE 1850", false, 0, 0, 0}, ParseCase{"ABT 1850", false, 0, 0, 0},
                      ParseCase{"BEF 15 JUN 1850", false, 0, 0, 0}, ParseCase{"(about 1850)", false, 0, 0, 0},
                      ParseCase{"", false, 0, 0, 0}, ParseCase{"   ", false, 0, 0, 0}, ParseCase{"JU", false, 0, 0, 0},
                      ParseCase{" 15 JUN 1850", false, 0, 0, 0},
                      // UTF-8 month words: three characters are three code points, cased as
                      // Unicode cases them (the long s upper-cases to S).
                      ParseCase{"\u017Fep1850", true, 0, 9, 1850}, ParseCase{"15 \u017Fep 1850", true, 15, 9, 1850},
                      ParseCase{"J\u00FCn 1850", false, 0, 0, 0}));

// The limit applies to the day as well as the year, and to both signs. 2147483647 is the last
// value taken and one more fails. 1e400 is too large even for a double, so it must be refused
// before any conversion to an integer.
INSTANTIATE_TEST_SUITE_P(
    NumbersBeyond32Bits, DateParseTest,
    ::testing::Values(ParseCase{"99999999999", false, 0, 0, 0}, ParseCase{"-99999999999", false, 0, 0, 0},
                      ParseCase{"15 JUN 99999999999", false, 0, 0, 0},
                      ParseCase{"99999999999 JUN 1850", false, 0, 0, 0}, ParseCase{"JUN 99999999999", false, 0, 0, 0},
                      ParseCase{"1 JUN 1e400", false, 0, 0, 0}, ParseCase{"2147483647", true, 15, 6, 2147483647},
                      ParseCase{"15 JUN 2147483648", false, 0, 0, 0}));

// The table above starts the day at 0 and so cannot tell an untouched day from one set to 0;
// starting at 7 can.
TEST(DateParse, MonthFirstLeavesTheDayAsTheCallerSetIt) {
    int32_t d = 7, m = 0, y = 0;
    ASSERT_TRUE(dateParse("JUN 1850", d, m, y));
    EXPECT_EQ(d, 7);
}

// Shared by the dateCompare and yearsBetween tables, which give the result different meanings.
struct PairCase {
    std::string a, b;
    // For dateCompare, 0 means a is earlier, 1 the same day, 2 later and -1 that a text could not
    // be read. For yearsBetween it is a count of years, with -1 also used when there is none.
    int32_t result;
};
void PrintTo(const PairCase& c, std::ostream* os) { *os << c.a << " | " << c.b; }

class DateCompareTest : public ::testing::TestWithParam<PairCase> {};
TEST_P(DateCompareTest, Orders) {
    const PairCase& c = GetParam();
    EXPECT_EQ(dateCompare(c.a, c.b), c.result) << c.a << " | " << c.b;
}
// JUN 1850 has day 0 and so comes before 1 JUN 1850. ABT 1850 gives -1 even against itself,
// because equality is decided on parsed dates and not on the text.
INSTANTIATE_TEST_SUITE_P(
    Cases, DateCompareTest,
    ::testing::Values(PairCase{"1 JAN 1850", "1 JAN 1851", 0}, PairCase{"1 JAN 1851", "1 JAN 1850", 2},
                      PairCase{"1 FEB 1850", "1 MAR 1850", 0}, PairCase{"1 MAR 1850", "1 FEB 1850", 2},
                      PairCase{"1 MAR 1850", "2 MAR 1850", 0}, PairCase{"2 MAR 1850", "1 MAR 1850", 2},
                      PairCase{"15 JUN 1850", "15 JUN 1850", 1}, PairCase{"1850", "15 JUN 1850", 1},
                      PairCase{"JUN 1850", "1 JUN 1850", 0}, PairCase{"ABT 1850", "ABT 1850", -1},
                      PairCase{"1850", "ABT 1850", -1}, PairCase{"", "1850", -1}));

// The genealogist's reading: qualified dates and calendar escapes give their
// date, month names of any length and month numbers their month; the plain
// forms give what dateParse gives them.
struct ReadCase {
    std::string text;
    bool ok;
    DateParts parts;
    DateQualifier qualifier;
    // True when the text gave no month, so that 15 June is only a filler. Without it, "1850" and
    // "15 JUN 1850" would have identical parts. For a range, the first date decides: BET 1840 AND
    // 1850 sets it, FROM 3 MAR 1840 TO 1850 does not.
    bool yearOnly;
};
void PrintTo(const ReadCase& c, std::ostream* os) { *os << '"' << c.text << '"'; }

class ReadDateTest : public ::testing::TestWithParam<ReadCase> {};
TEST_P(ReadDateTest, GivesTheDateAndItsQualifier) {
    const ReadCase& c = GetParam();
    const std::optional<DateValue> v = readDate(c.text);
    // Has to be an ASSERT: going on after a mismatch would dereference an empty optional below.
    ASSERT_EQ(v.has_value(), c.ok);
    if (!c.ok) return;
    EXPECT_EQ(v->parts.day, c.parts.day);
    EXPECT_EQ(v->parts.month, c.parts.month);
    EXPECT_EQ(v->parts.year, c.parts.year);
    EXPECT_EQ(v->qualifier, c.qualifier);
    EXPECT_EQ(v->yearOnly, c.yearOnly);
}
using Q = DateQualifier;
// A range keeps only its first date. A calendar escape may stand alone or after the qualifier, but
// an unclosed one or the Hebrew calendar is refused. Month numbers count up to 12, so 15-06-1850
// is June here although dateParse makes it January, while 15-13-1850 falls back to January in
// both. A qualifier with no readable date after it fails as a whole.
INSTANTIATE_TEST_SUITE_P(
    Forms, ReadDateTest,
    ::testing::Values(ReadCase{"ABT 1850", true, {15, 6, 1850}, Q::About, true},
                      ReadCase{"EST 1850", true, {15, 6, 1850}, Q::Estimated, true},
                      ReadCase{"CAL 1850", true, {15, 6, 1850}, Q::Calculated, true},
                      ReadCase{"BEF 15 JUN 1850", true, {15, 6, 1850}, Q::Before, false},
                      ReadCase{"aft jun 1850", true, {0, 6, 1850}, Q::After, false},
                      ReadCase{"BET 1840 AND 1850", true, {15, 6, 1840}, Q::Between, true},
                      ReadCase{"FROM 3 MAR 1840 TO 1850", true, {3, 3, 1840}, Q::From, false},
                      ReadCase{"FROM 1840", true, {15, 6, 1840}, Q::From, true},
                      ReadCase{"INT 1850 (about then)", true, {15, 6, 1850}, Q::Interpreted, true},
                      ReadCase{"@#DJULIAN@ 24 APR 1827", true, {24, 4, 1827}, Q::None, false},
                      ReadCase{"ABT @#DGREGORIAN@ 1827", true, {15, 6, 1827}, Q::About, true},
                      ReadCase{"15 JUNE 1850", true, {15, 6, 1850}, Q::None, false},
                      ReadCase{"15 september 1850", true, {15, 9, 1850}, Q::None, false},
                      ReadCase{"15 Sept 1850", true, {15, 9, 1850}, Q::None, false},
                      ReadCase{"15-06-1850", true, {15, 6, 1850}, Q::None, false},
                      ReadCase{"15 12 1850", true, {15, 12, 1850}, Q::None, false},
                      ReadCase{"JUNE 1850", true, {0, 6, 1850}, Q::None, false},
                      ReadCase{"March1850", true, {0, 3, 1850}, Q::None, false},
                      // As dateParse reads them: unknown words, a month number past 12, a day and a year.
                      ReadCase{"15 XYZ 1850", true, {15, 1, 1850}, Q::None, false},
                      ReadCase{"15-13-1850", true, {15, 1, 1850}, Q::None, false},
                      ReadCase{"15 1850", true, {15, 1, 1850}, Q::None, false},
                      ReadCase{"1850", true, {15, 6, 1850}, Q::None, true}, ReadCase{"ABT", false, {}, Q::None, false},
                      ReadCase{"ABT JUNE", false, {}, Q::None, false},
                      ReadCase{"ABOUT 1850", false, {}, Q::None, false},
                      ReadCase{"(about 1850)", false, {}, Q::None, false},
                      ReadCase{"@#DHEBREW@ 1 TSH 5600", false, {}, Q::None, false},
                      ReadCase{"@#DJULIAN 1850", false, {}, Q::None, false},
                      ReadCase{" 15 JUN 1850", false, {}, Q::None, false}, ReadCase{"", false, {}, Q::None, false}));

// Dates as programs write them: abbreviations with a full stop, dual years,
// years before the Common Era.
INSTANTIATE_TEST_SUITE_P(ProgramForms, ReadDateTest,
                         ::testing::Values(ReadCase{"ABT. 1850", true, {15, 6, 1850}, Q::About, true},
                                           ReadCase{"abt.1850", true, {15, 6, 1850}, Q::About, true},
                                           ReadCase{"Est. 1850", true, {15, 6, 1850}, Q::Estimated, true},
                                           ReadCase{"cal. 1850", true, {15, 6, 1850}, Q::Calculated, true},
                                           ReadCase{"BEF. 15 JUN 1850", true, {15, 6, 1850}, Q::Before, false},
                                           ReadCase{"aft. jun 1850", true, {0, 6, 1850}, Q::After, false},
                                           ReadCase{"ABT.", false, {}, Q::None, false},
                                           // Only the five abbreviations take a full stop.
                                           ReadCase{"BET. 1840 AND 1850", false, {}, Q::None, false},
                                           ReadCase{"ABTX 1850", false, {}, Q::None, false},
                                           ReadCase{"1725/26", true, {15, 6, 1726}, Q::None, true},
                                           ReadCase{"12 MAR 1725/26", true, {12, 3, 1726}, Q::None, false},
                                           ReadCase{"ABT 1699/00", true, {15, 6, 1700}, Q::About, true},
                                           ReadCase{"FEB 1729/0", true, {0, 2, 1730}, Q::None, false},
                                           // Not a year and the next: read as before.
                                           ReadCase{"12 MAR 1725/30", true, {12, 3, 1725}, Q::None, false},
                                           ReadCase{"12/03/1850", false, {}, Q::None, false},
                                           ReadCase{"44 BC", false, {}, Q::None, false},
                                           ReadCase{"15 MAR 200 B.C.", false, {}, Q::None, false},
                                           ReadCase{"ABT 100 bce", false, {}, Q::None, false},
                                           ReadCase{"1725/26 BC", false, {}, Q::None, false},
                                           ReadCase{"15 MAR 1850 ABC", true, {15, 3, 1850}, Q::None, false}));

// These calls compare values from readDate, which still know whether only a year was written. 1750
// against 25 AUG 1750 is undecided, since the year covers days on both sides of it, but 1749 is
// earlier than the whole of 1750. Two bare years compare as equal, and ABT changes nothing in
// that.
TEST(ReadDate, ABareYearIsNeitherBeforeNorAfterADateInThatYear) {
    struct Case {
        const char* a;
        const char* b;
        // Here -1 means that the order is undecided, not that a text was unreadable.
        int result;
    } cases[] = {
        {"1750", "25 AUG 1750", -1}, {"25 AUG 1750", "1750", -1}, {"ABT 1750", "JUN 1750", -1},
        {"1750", "ABT 1750", 1},     {"1749", "25 AUG 1750", 0},  {"25 AUG 1750", "1 JAN 1750", 2},
        {"1 JAN 1750", "1750", -1},
    };
    // The optionals are dereferenced unchecked, so a row added here must hold two texts that
    // readDate accepts.
    for (const Case& c : cases) EXPECT_EQ(dateCompare(*readDate(c.a), *readDate(c.b)), c.result) << c.a << " | " << c.b;
    // The find window's questions keep the older order, where a year alone is mid-June.
    EXPECT_EQ(dateCompare(std::string("1850"), std::string("15 JUN 1850")), 1);
}

// A fixture of its own is needed although the row type is shared: GoogleTest ties the rows to the
// fixture, so reusing DateCompareTest would run these pairs through dateCompare too.
class YearsBetweenTest : public ::testing::TestWithParam<PairCase> {};
TEST_P(YearsBetweenTest, CountsWholeYears) {
    const PairCase& c = GetParam();
    EXPECT_EQ(yearsBetween(c.a, c.b), c.result) << c.a << " | " << c.b;
}
// When the years are reversed the count is the same: 9 MAR 1890 and 10 MAR 1850 give 39 in either
// order. Within one year the order does matter, and 10 JUN 1850 to 1 JAN 1850 gives -1. The last
// row differs by 4000000000, more than an int32_t holds, and gives its maximum.
INSTANTIATE_TEST_SUITE_P(
    Cases, YearsBetweenTest,
    ::testing::Values(PairCase{"10 JUN 1850", "1 JAN 1850", -1}, PairCase{"1 JAN 1850", "10 JUN 1850", 0},
                      PairCase{"10 MAR 1850", "9 MAR 1890", 39}, PairCase{"9 MAR 1890", "10 MAR 1850", 39},
                      PairCase{"10 MAR 1850", "10 MAR 1890", 40}, PairCase{"10 APR 1850", "10 MAR 1890", 39},
                      PairCase{"JUN 1850", "1 JUN 1890", 40}, PairCase{"1850", "1890", 40},
                      PairCase{"ABT 1850", "1890", -1}, PairCase{"1850", "", -1},
                      // Unbounded bare years must not overflow.
                      PairCase{"-2000000000", "2000000000", 2147483647}));

}  // namespace

// The short path for the common forms reads every text as the general
// reading does, in both readings (the find window's month table and the
// reports' month names), the caller's day included, and fails where it fails.
TEST(ReadDate, ShortPathGivesWhatTheGeneralReadingGives) {
    std::vector<std::string> texts;
    // The empty day makes month-first texts; 99 and 123 are no days of any month, and both paths
    // must still agree on them.
    const char* days[] = {"", "0", "1", "05", "12", "31", "99", "123"};
    // Beside the twelve months stand near misses: other casings, a word too short and one too
    // long, an unknown word, a qualifier, ARA, which lies across MAR and APR in the run of month
    // names, and ÉTÉ, three characters that take five bytes in UTF-8.
    const char* months[] = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",  "JUL", "AUG", "SEP", "OCT",
                            "NOV", "DEC", "Mar", "mar", "MA",  "MARC", "XYZ", "ABT", "ARA", "ÉTÉ"};
    // 99 and 100 lie on either side of the year floor, also with leading zeros, and 18x0 has a
    // letter among its digits.
    const char* years[] = {"", "0", "99", "099", "100", "850", "0850", "1850", "2024", "9999", "12345", "18x0"};
    for (const char* d : days)
        for (const char* m : months)
            for (const char* y : years) {
                // An empty day drops its blank as well; a leading blank would make a different
                // form, which is tried separately below.
                const std::string dm = *d ? std::string(d) + " " + m : std::string(m);
                // With an empty year this ends in a blank, which covers texts that break off after
                // the month.
                texts.push_back(dm + " " + y);
                texts.push_back(dm + "  " + y);
                // Nothing is dropped here, so an empty day leaves a text that starts with a
                // hyphen.
                texts.push_back(std::string(d) + "-" + m + "-" + y);
            }
    for (const char* y : years) {
        texts.emplace_back(y);
        texts.push_back(std::string(" ") + y);
        texts.push_back(std::string(y) + " ");
    }
    // Forms the loops do not build: blanks around a full date, slashes, and a signed year.
    for (const char* t : {"1 MAR 1850 ", " 1 MAR 1850", "1/2/1850", "12 MAR +850"}) texts.emplace_back(t);
    // Qualified dates skip the plain reading of the whole text.
    for (const char* q : {"ABT", "abt", "Est", "CAL", "BEF", "AFT", "BET", "FROM", "INT", "ABTX", "FRO"})
        for (const char* rest : {"", " ", " 1850", " 12 MAR 1850", " MAR 1850", " 1850 AND 1860", " 1850 TO 1860",
                                 " 1850 (said)", "  1850", " @#DJULIAN@ 1850", " ABT 1850"})
            texts.push_back(std::string(q) + rest);
    // The loops above give 8 x 20 x 12 x 3 = 5760 dated texts, 36 bare years, 4 extras and 11 x 11
    // = 121 qualified ones.
    for (const std::string& text : texts) {
        // Adds the text to every failure reported in this round; the checks below do not print it
        // themselves.
        SCOPED_TRACE(text);
        // Switches off only the short path; the other settings keep their defaults.
        const Tuning generalOnly{.dateShortPath = false};
        const std::optional<DateValue> general = readDate(text, generalOnly);
        // No text here contains a 7, so a -7 left afterwards means that the variable was not
        // written.
        int32_t gd = -7, gm = -7, gy = -7;
        const bool gParsed = dateParse(text, gd, gm, gy, generalOnly);
        // Called without a Tuning, so the defaults apply.
        const std::optional<DateValue> shortPath = readDate(text);
        int32_t sd = -7, sm = -7, sy = -7;
        const bool sParsed = dateParse(text, sd, sm, sy);
        // Stops the whole test at the first text where only one side has a value; the block below
        // checks general alone and then reads both.
        ASSERT_EQ(general.has_value(), shortPath.has_value());
        if (general) {
            EXPECT_EQ(general->parts.day, shortPath->parts.day);
            EXPECT_EQ(general->parts.month, shortPath->parts.month);
            EXPECT_EQ(general->parts.year, shortPath->parts.year);
            EXPECT_EQ(general->yearOnly, shortPath->yearOnly);
            EXPECT_EQ(general->qualifier, shortPath->qualifier);
        }
        ASSERT_EQ(gParsed, sParsed);
        if (gParsed) {
            // Includes the day of month-first texts, which has to be -7 on both sides: a short
            // path that wrote 0 there would be caught.
            EXPECT_EQ(std::make_tuple(gd, gm, gy), std::make_tuple(sd, sm, sy));
        }
    }
}
