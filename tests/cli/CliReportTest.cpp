// SPDX-License-Identifier: GPL-3.0-or-later
// tovel-cli report: the four texts as the text viewer would hold them.
#include <gtest/gtest.h>

#include "RunCli.h"
#include "TempGedcom.h"

using tovel::test::kFamilyFixture;
using tovel::test::runCli;
using tovel::test::TempGedcom;

namespace {

// The check of the long-lived counts years to this day.
const std::string kReportToday = "TOVEL_TODAY=2024-07-01";

// Ends every line with CR LF, the last one too, so an empty string at the end of a list stands for
// one more blank line: {"a", ""} becomes "a", CR LF, CR LF. An expected text that leaves out a
// closing "" fails by two bytes.
std::string crlf(const std::vector<std::string>& lines) {
    std::string s;
    for (const auto& l : lines) s += l + "\r\n";
    return s;
}

// Runs the four kinds on one small file, so the figures can be checked against each other. One
// family without children and one with a single child give 1 / 2, written ".5" with no leading
// zero, and a share of 50.0% for both rows of the chart. Among three individuals one is 33.3% and
// two are 66.7%.
TEST(CliReport, EveryKindOnTheFamilyFixture) {
    // One "=" stands for one per cent, so 50.0% draws fifty. The parentheses matter: with braces
    // the string would hold two characters, the one with code 50 and "=".
    const std::string bar(50, '=');
    // The kind serves both as the command's argument and as the label of a failed check, so its
    // spelling must be the one the command accepts.
    struct Case {
        const char* kind;
        std::string out;
    } cases[] = {
        {"Basic", crlf({"------Basic Statistics------------------------------------",
                        "",
                        "No. individuals: 3",
                        "  males: 1 (33.3%)",
                        "  females: 1 (33.3%)",
                        "  unknown sex: 1 (33.3%)",
                        "",
                        "No. families: 2",
                        "  ave. children /fam: .5",
                        "  divorces: 1 (50.0%)",
                        "",
                        "",
                        "------Children /family Chart------------------------------------",
                        "",
                        "0" + bar + " 1 (50.0%)",
                        "1" + bar + " 1 (50.0%)",
                        "2 0 (0.0%)",
                        "3 0 (0.0%)",
                        "4 0 (0.0%)",
                        "5 0 (0.0%)",
                        "6 0 (0.0%)",
                        "7 0 (0.0%)",
                        "8 0 (0.0%)",
                        "9 0 (0.0%)",
                        "> 0 (0.0%)",
                        "",
                        "",
                        "------Names------------------------------------------------------",
                        "No. of different surnames: 2",
                        "------Surnames------------------------",
                        "Jones, Smith, ",
                        "",
                        "Smith (2)",
                        "Jones (1)",
                        "",
                        "",
                        ""})},
        {"GivenNames", crlf({"------First Names------------------------",
                             "No. of different first names: 3",
                             "No. of different second names: 2",
                             "",
                             "Ann, John, Mary, ",
                             "",
                             "Ann (1)",
                             "John (1)",
                             "Mary (1)",
                             "",
                             "",
                             "",
                             "------Second Names------------------------",
                             " Eliza,  William, ",
                             "",
                             " Eliza (1)",
                             " William (1)",
                             "",
                             "",
                             ""})},
        {"ChildNaming",
         crlf({"------Child Naming------", "", "No. individuals: 3", "  males: 0 (0.0%)", "  females 1 (33.3%)", "",
               "  Son takes father's name: 0 (0.0%)", "  Daughter takes mother's name: 0 (0.0%)", "",
               "  Grandson takes grandfather's name: 0 (0.0%)", "  Grandaughter takes grandmother's name: 0 (0.0%)", "",
               "  (first and second names only)"})},
        {"GedcomIntegrity",
         crlf({"------Gedcom Integrity------", "", "No. individuals: 3", "  without name: 0 (0.0%)",
               "  without surname: 0 (0.0%)", "  without given name: 0 (0.0%)", "", "  without birth date: 1 (33.3%)",
               "  without death date: 2 (66.7%)", "", "", "-------Warnings for individuals-----",
               " 1 individual (no death, +110)", "", "", "-------Warnings for families-----"})},
    };
    for (const auto& c : cases) {
        // The fixed day goes to the tool through its environment. With the real date the "+110"
        // line of the integrity report could change as the people without a death date grow older.
        auto r = runCli({"report", c.kind, kFamilyFixture}, kReportToday);
        // A failed check does not end the loop, so one run shows which of the four kinds differ.
        EXPECT_EQ(r.status, 0) << c.kind;
        EXPECT_EQ(r.out, c.out) << c.kind;
        EXPECT_EQ(r.err, "") << c.kind;
    }
}

// Checks the warnings alone, leaving the counts above them out. John, born in 1900 and married in
// 1912, was 12 and gets "(-18)"; Late, born in 1850 and married in 1901, was 51 and gets "(+50)".
// Ghost died before both marriages and has a line for each. People without a death date are summed
// up in one line after the others, and the family warnings follow under their own heading.
TEST(CliReport, IntegrityWarningsForAScript) {
    auto r = runCli({"report", "GedcomIntegrity", TOVEL_FIXTURES "/integrity.ged"}, kReportToday);
    EXPECT_EQ(r.status, 0);
    // The heading includes its line end, so what is cut off after it starts exactly at the first
    // warning.
    const std::string head = "-------Warnings for individuals-----\r\n";
    // This has to stop the test: if the heading were missing, npos plus the heading's length would
    // wrap round to a small offset, and the comparison below would run on the wrong part of the
    // text.
    ASSERT_NE(r.out.find(head), std::string::npos);
    // The comparison runs to the end of the output, so an extra warning after the last expected
    // one fails as well.
    EXPECT_EQ(r.out.substr(r.out.find(head) + head.size()),
              crlf({" 1 John /Smith/ b.1 JAN 1900  marr. ( 1) 5 MAY 1912(-18)",
                    " 3 Old /Man/ b.1800  d.1901",
                    " 4 Back /Wards/ b.1 MAR 1900  d.1 FEB 1900",
                    " 5 Late /Wed/ b.1850  marr. ( 2) 1901(+50)",
                    " 6 Ghost /Wed/ d.1890  marr. ( 1) 1891(d bef marr)",
                    " 6 Ghost /Wed/ d.1890  marr. ( 2) 1900(d bef marr)",
                    " 4 individuals (no death, +110)",
                    "",
                    "",
                    "-------Warnings for families-----",
                    "1 John /Smith/ & Mary /Jones/ (child b. dates:1&2)",
                    "1 John /Smith/ & Mary /Jones/ (child b. dates:2&3)",
                    "1 John /Smith/ & Mary /Jones/ (child b. dates:4&5)",
                    "1 John /Smith/ & Mary /Jones/ (child 1 b. when father under 13)",
                    "1 John /Smith/ & Mary /Jones/ (child 1 b. when mother under 13)",
                    "1 John /Smith/ & Mary /Jones/ (child 2 b. when father under 13)",
                    "1 John /Smith/ & Mary /Jones/ (child 2 b. when mother under 13)",
                    "1 John /Smith/ & Mary /Jones/ (child 3 b. when father under 13)",
                    "1 John /Smith/ & Mary /Jones/ (child 3 b. when mother under 13)",
                    "1 John /Smith/ & Mary /Jones/ (child 4 b. when father under 13)",
                    "1 John /Smith/ & Mary /Jones/ (child 5 b. before father)",
                    "1 John /Smith/ & Mary /Jones/ (child 5 b. before mother)",
                    "3 Late /Wed/ (child b. dates:1&2)",
                    "3 Late /Wed/ (child 2 b. before father)"}));
}

// Whole texts, worked out by hand, on files made to hit the orders and
// roundings that are easiest to get wrong: equal counts and case-equal names
// in the exchange sorts' order, bars rounded halves to even beside percentages
// rounded halves up, second names with their blank, grandchildren reached
// through a family that loops back, warnings in the order they are found.
TEST(CliReport, WholeTextsOnFilesMadeForTheTrickyOrders) {
    // Takes the count after rounding, because bar and percentage round differently: 12.5% draws 12
    // signs and 37.5% draws 38, both going to the even neighbour. The average shows halves going
    // up: 35 children in 8 families are 4.375, written 4.38.
    auto bar = [](size_t n) { return std::string(n, '='); };
    // The fixture is named per row, as givennames.ged serves two kinds. Percentages within one
    // text need not share a divisor: 8 sons of 17 individuals are 47.1%, but the 2 sons with their
    // father's name are taken from the 8 sons, 25.0%. Changing a person in a fixture can therefore
    // move several lines at once.
    struct Case {
        const char* kind;
        const char* fixture;
        std::vector<std::string> lines;
    } cases[] = {
        // 12 individuals, 6 of them men (M and m), 4 women and 2 of unknown
        // sex; 8 families with 0, 2, 1, 3, 3, 3, 12 and 11 children.
        // Surnames /?/, /?Jones/, none and a lone "/" are not counted.
        {"Basic",
         "surnames.ged",
         {"------Basic Statistics------------------------------------", "", "No. individuals: 12", "  males: 6 (50.0%)",
          "  females: 4 (33.3%)", "  unknown sex: 2 (16.7%)", "", "No. families: 8", "  ave. children /fam: 4.38",
          "  divorces: 1 (12.5%)", "", "", "------Children /family Chart------------------------------------", "",
          "0" + bar(12) + " 1 (12.5%)", "1" + bar(12) + " 1 (12.5%)", "2" + bar(12) + " 1 (12.5%)",
          "3" + bar(38) + " 3 (37.5%)", "4 0 (0.0%)", "5 0 (0.0%)", "6 0 (0.0%)", "7 0 (0.0%)", "8 0 (0.0%)",
          "9 0 (0.0%)", ">" + bar(25) + " 2 (25.0%)", "", "",
          "------Names------------------------------------------------------",
          // "Adams Jr" is an Adams: a suffix is not part of the surname.
          "No. of different surnames: 6", "------Surnames------------------------",
          "Adams, Brown, Cole, smith, SMITH, Smith, ", "", "Adams (2)", "Brown (2)", "Cole (1)", "smith (1)",
          "SMITH (1)", "Smith (1)", "", "", ""}},
        {"GivenNames",
         "givennames.ged",
         {"------First Names------------------------",
          "No. of different first names: 11",
          "No. of different second names: 4",
          "",
          "Ann, Anna, John, Mary, mary, Peter, Tom, William, ZOE, Zoe, zoe, ",
          "",
          "John (2)",
          "William (2)",
          "Ann (1)",
          "Mary (1)",
          "mary (1)",
          "Peter (1)",
          "Tom (1)",
          "Anna (1)",
          "ZOE (1)",
          "Zoe (1)",
          "zoe (1)",
          "",
          "",
          "",
          "------Second Names------------------------",
          " Ann,  John,  Mary,  William, ",
          "",
          " Ann (2)",
          " William (2)",
          " Mary (1)",
          " John (1)",
          "",
          "",
          ""}},
        // Sons 8 (one listed in two families, one unnamed, one "?"), daughters
        // 7 (one a child pointer to nobody); William matches William John,
        // John William does not; a second name matches a second name.
        {"ChildNaming",
         "givennames.ged",
         {"------Child Naming------", "", "No. individuals: 17", "  males: 8 (47.1%)", "  females 7 (41.2%)", "",
          "  Son takes father's name: 2 (25.0%)", "  Daughter takes mother's name: 1 (14.3%)", "",
          "  Grandson takes grandfather's name: 2 (40.0%)", "  Grandaughter takes grandmother's name: 1 (33.3%)", "",
          "  (first and second names only)"}},
        // Of 16 individuals 3 have no given name: 18.75 per cent, halves up.
        // Spouse-family slot 6 points at no family, so slot 7 is written 7.
        {"GedcomIntegrity",
         "warnings.ged",
         {"------Gedcom Integrity------",
          "",
          "No. individuals: 16",
          "  without name: 2 (12.5%)",
          "  without surname: 4 (25.0%)",
          "  without given name: 3 (18.8%)",
          "",
          "  without birth date: 4 (25.0%)",
          "  without death date: 9 (56.3%)",
          "",
          "",
          "-------Warnings for individuals-----",
          " 1 John /Smith/ b.1 JAN 1900  marr. ( 1) 5 MAY 1912(-18)",
          " 1 John /Smith/ b.1 JAN 1900  marr. ( 3) 1951(+50)",
          " 1 John /Smith/ b.1 JAN 1900  marr. ( 7) 1991(+50)",
          " 1 John /Smith/ d.5 MAY 1990  marr. ( 7) 1991(d bef marr)",
          " 2 Mary /Jones/ b.1900  marr. ( 1) 5 MAY 1912(-18)",
          " 3 Ann /Jones/ b.JUN 1900  d.2001",
          " 4 Bob /Brown/ b.10 MAR 1950  d.9 MAR 1950",
          " 5 NoSurname b.ABT 1900  marr. ( 1) 1960(+50)",
          " 5 NoSurname d.1950  marr. ( 1) 1960(d bef marr)",
          " 9 Eve /Adams/ b.1800  d.1950",
          "",
          "",
          "-------Warnings for families-----",
          "1 John /Smith/ & Mary /Jones/ (child b. dates:1&2)",
          "1 John /Smith/ & Mary /Jones/ (child b. dates:4&5)",
          "9 Mary /Jones/ (child b. dates:1&2)",
          "9 Mary /Jones/ (child b. dates:2&3)"}},
    };
    // Each row runs the tool afresh, so nothing counted for one fixture can carry over into the
    // next.
    for (const auto& c : cases) {
        // The byte order these orders were made for, kept by --byte-order.
        auto r = runCli({"report", c.kind, std::string(TOVEL_FIXTURES "/") + c.fixture, "--byte-order"}, kReportToday);
        EXPECT_EQ(r.status, 0) << c.kind;
        // The rows hold bare lines and get their line ends here. Since the whole text is compared,
        // a swap of two equal counts, such as "John (2)" and "William (2)", is enough to fail.
        EXPECT_EQ(r.out, crlf(c.lines)) << c.kind;
        EXPECT_EQ(r.err, "") << c.kind;
    }
}

// One individual more than ten thousand separates the two reports: Basic still counts and lists
// the surname, while GivenNames gives up on its names with a message.
TEST(CliReport, SurnamesBeyondTenThousandGivenNamesRefused) {
    std::vector<std::string> lines = {"0 HEAD"};
    // All share one name, so there is a single surname and a single given name. The refusal thus
    // depends on how many individuals there are, not on how many different names. Record numbers
    // start at 1, and the bound is inclusive: 10001 is the first count above the limit.
    for (int i = 1; i <= 10001; ++i) {
        lines.push_back("0 @I" + std::to_string(i) + "@ INDI");
        lines.push_back("1 NAME Ann /Rook/");
    }
    // The trailer has to come after the loop, since it closes a GEDCOM file.
    lines.push_back("0 TRLR");
    TempGedcom f(TempGedcom::lines(lines));
    // No day is set, because the parts looked at below hold names and counts that do not depend on
    // the date.
    auto basic = runCli({"report", "Basic", f.path()});
    EXPECT_EQ(basic.status, 0);
    EXPECT_EQ(basic.err, "");
    // The line end after the 1 is part of the search, so a count such as 10 or 10001 cannot pass
    // for it. The list that follows must hold Rook once and nothing else.
    EXPECT_NE(basic.out.find("No. of different surnames: 1\r\n------Surnames------------------------\r\nRook, \r\n"),
              std::string::npos);
    auto given = runCli({"report", "GivenNames", f.path()});
    // The refusal is a message to the user, not a failure of the command, so the status stays 0
    // and a script has to look at standard error to notice it.
    EXPECT_EQ(given.status, 0);
    // Compared whole, so the message must appear once and alone, not once for each individual
    // beyond the limit.
    EXPECT_EQ(given.err, "message: Too many individuals\n");
    // The text is still written after the message, with a count of 0 rather than the names read up
    // to the limit.
    EXPECT_NE(given.out.find("No. of different first names: 0\r\n"), std::string::npos);
}

TEST(CliReport, MalformedCommandLines) {
    // The kind is matched with its case, so "basic" is refused, and it has to stand before the
    // file. "Surnames" is a heading inside the Basic text but no kind of its own.
    for (std::vector<std::string> args : std::vector<std::vector<std::string>>{
             {"report"},
             {"report", "Basic"},
             {"report", "basic", kFamilyFixture},
             {"report", "Surnames", kFamilyFixture},
             {"report", kFamilyFixture, "Basic"},
             {"report", "Basic", kFamilyFixture, "extra"},
         }) {
        auto r = runCli(args);
        // The last argument labels a failure; it does not tell all rows apart, as two of them end
        // in "Basic" or the same fixture.
        EXPECT_EQ(r.status, 2) << args.back();
        EXPECT_EQ(r.out, "");
        // Looks for the one word, so the usage text can be reworded freely as long as it goes to
        // standard error and leaves standard output empty.
        EXPECT_NE(r.err.find("usage"), std::string::npos);
    }
}

}  // namespace
