// SPDX-License-Identifier: GPL-3.0-or-later
// tovel-cli find and query: the result label and list, the arguments.
#include <gtest/gtest.h>

#include <algorithm>

#include "RunCli.h"
#include "TempGedcom.h"

using tovel::test::kFamilyFixture;
using tovel::test::runCli;
using tovel::test::TempGedcom;

namespace {

// Runs tovel-cli find and query on GEDCOM files and compares the output text, so the count label,
// the section heads and the order of the records are all pinned. Tables of Case rows go to
// expectAll, which passes each one to runCli and expects status 0 and an empty stderr. The test
// that depends on the day sets TOVEL_TODAY in the environment, and the list that stops at its
// capacity is checked by its label alone. Malformed command lines have their own loop, since they
// must end with status 2 and a usage text.
struct Case {
    std::vector<std::string> args;
    std::string out;
};

// All rows run with the same environment, and a mismatch does not stop the rows after it, because
// the checks are EXPECTs. A row needs at least three arguments: args[2], the first one after the
// file, names the row in a failure.
void expectAll(const std::vector<Case>& cases, const std::string& env = "") {
    for (const auto& c : cases) {
        auto r = runCli(c.args, env);
        EXPECT_EQ(r.status, 0) << c.args[2];
        EXPECT_EQ(r.out, c.out) << c.args[2];
        EXPECT_EQ(r.err, "");
    }
}

// The rows share one file, so their differences come from the arguments alone. For example,
// "smith" finds I001, I003 and F1, hence "3 items found", while --case makes letter case count and
// finds nothing. The label counts records, not printed lines: the row with 7 items ends in a note
// that holds a line break of its own.
TEST(CliFind, LabelAndLines) {
    expectAll({
        {{"find", kFamilyFixture, "smith"},
         "Results (3 items found)\n-------INDIVIDUALS-------\nI001. SMITH, John William\nI003. SMITH, Ann Eliza\n"
         "-------FAMILIES-------\nF1. SMITH, John William & JONES, Mary\n"},
        {{"find", kFamilyFixture, "--case", "smith"}, "Results (no items found)\n-------NO RECORDS-------\n"},
        {{"find", kFamilyFixture, "York", "--in", "SN"},
         "Results (1 item found)\n-------SOURCES-------\nS1. Parish register\n"},
        {{"find", kFamilyFixture, "--in", "IFSN", "e"},
         "Results (7 items found)\n-------INDIVIDUALS-------\nI001. SMITH, John William\nI002. JONES, Mary\n"
         "I003. SMITH, Ann Eliza\n-------FAMILIES-------\nF1. SMITH, John William & JONES, Mary\n"
         "F2. ? & JONES, Mary\n-------SOURCES-------\nS1. Parish register\n-------NOTES-------\nN1. First\r\nSecond\n"},
        // The words are joined by single blanks: two words, both needed.
        {{"find", kFamilyFixture, "--in", "I", "ann", "SMITH"},
         "Results (1 item found)\n-------INDIVIDUALS-------\n"
         "I003. SMITH, Ann Eliza\n"},
        {{"find", kFamilyFixture, "--in", "", ""}, "Results (no items found)\n-------NO RECORDS-------\n"},
        {{"find", kFamilyFixture, "--surname-style", "1", "--surname-posn", "1", "F3"},
         "Results (1 item found)\n-------FAMILIES-------\nF1. John William Smith & Mary Jones\n"},
    });
}

// The first number picks the query. Queries 4 and 8 are refused without a second number, as
// MalformedCommandLines checks, and that number can change the answer: 8 with 0 finds John, 8 with
// 1 finds nobody. Query 9 without a current family shows F0, whose partners are both unknown.
TEST(CliQuery, LabelAndLines) {
    const std::string john = "Results (1 item found)\n-------INDIVIDUALS-------\nI001. SMITH, John William\n";
    const std::string none = "Results (no items found)\n-------NO RECORDS-------\n";
    expectAll({
        {{"query", kFamilyFixture, "0"}, john},
        // No birth date parses after the seed's: the seed.
        {{"query", kFamilyFixture, "1", "--current-individual", "3"}, john},
        {{"query", kFamilyFixture, "0", "--current-individual", "2"}, john},
        {{"query", kFamilyFixture, "3", "--current-individual", "99999"}, john},
        {{"query", kFamilyFixture, "9"}, "Results (1 item found)\n-------FAMILIES-------\nF0. ? & ?\n"},
        {{"query", kFamilyFixture, "9", "--current-family", "2"},
         "Results (1 item found)\n-------FAMILIES-------\nF2. ? & JONES, Mary\n"},
        {{"query", kFamilyFixture, "13"}, none},
        {{"query", kFamilyFixture, "14"}, none},
        {{"query", kFamilyFixture, "4", "0"},
         "Results (1 item found)\n-------FAMILIES-------\nF1. SMITH, John William & JONES, Mary\n"},
        {{"query", kFamilyFixture, "5", "1"}, "Results (1 item found)\n-------FAMILIES-------\nF2. ? & JONES, Mary\n"},
        {{"query", kFamilyFixture, "6", "0"}, john},
        {{"query", kFamilyFixture, "2", "7"}, john},
        // Mary names no spouse family, so only John has a descendant.
        {{"query", kFamilyFixture, "7"}, john},
        {{"query", kFamilyFixture, "8", "0"}, john},
        {{"query", kFamilyFixture, "8", "1"}, none},
    });
}

TEST(CliQuery, EarliestBornStartsFromToday) {
    // Person 1 has no birth date and person 2 is born on 2 January 2024, so the three days used
    // below lie after, before and on that birth.
    TempGedcom f(TempGedcom::lines(
        {"0 @I1@ INDI", "1 NAME A /B/", "0 @I2@ INDI", "1 NAME C /D/", "1 BIRT", "2 DATE 2 JAN 2024"}));
    const std::string second = "Results (1 item found)\n-------INDIVIDUALS-------\nI002. D, C\n";
    const std::string first = "Results (1 item found)\n-------INDIVIDUALS-------\nI001. B, A\n";
    // The birth is earlier than the day, so it replaces the starting value and only person 2 is
    // listed.
    EXPECT_EQ(runCli({"query", f.path(), "0"}, "TOVEL_TODAY=2024-01-03").out, second);
    // The birth lies after the day and cannot beat it, so the starting person 1 stays, though
    // without a birth date.
    EXPECT_EQ(runCli({"query", f.path(), "0"}, "TOVEL_TODAY=2024-01-01").out, first);
    // A birth equal to the day joins the list without replacing person 1, so both are shown.
    EXPECT_EQ(runCli({"query", f.path(), "0"}, "TOVEL_TODAY=2024-01-02").out,
              "Results (2 items found)\n-------INDIVIDUALS-------\nI001. B, A\nI002. D, C\n");
}

// The search's forms on a file of names in many alphabets' letters: folding
// (on by default), sounds-like, the field words, alone and with words.
TEST(CliFind, FoldingSoundsAndFields) {
    const std::string f = TOVEL_FIXTURES "/search-forms.ged";
    auto ind = [](std::string lines) {
        // The count is the number of line ends, so each expected record must close with one: two
        // records give "2 items", one gives "1 item". An empty list cannot be built this way, as
        // it would read "0 items"; none below holds that text instead.
        const int n = static_cast<int>(std::count(lines.begin(), lines.end(), '\n'));
        return "Results (" + std::to_string(n) + (n == 1 ? " item" : " items") +
               " found)\n-------INDIVIDUALS-------\n" + lines;
    };
    const std::string none = "Results (no items found)\n-------NO RECORDS-------\n";
    // A literal is split after a byte such as 8D when the next letter is A to F, because a hex
    // escape takes in all the hex digits that follow it. The Mueller rows show folding at work:
    // with it on, both I003 and I004 are found, with it off only I004, which is spelled with ue.
    // The umlaut also folds to a plain u, since surname:mul finds I003 and not I004.
    expectAll({
        {{"find", f, "--in", "I", "Jose"},
         ind("I001. GARC\xC3\x8D"
             "A, Jos\xC3\xA9\n")},
        {{"find", f, "--in", "I", "MORIKE"}, ind("I002. M\xC3\x96RIKE, Eduard\n")},
        {{"find", f, "--in", "I", "Luneburg"}, ind("I002. M\xC3\x96RIKE, Eduard\n")},
        {{"find", f, "--in", "I", "Mueller"}, ind("I003. M\xC3\x9CLLER, Anna\nI004. MUELLER, Hans\n")},
        {{"find", f, "--in", "I", "M\xC3\xBCller"}, ind("I003. M\xC3\x9CLLER, Anna\nI004. MUELLER, Hans\n")},
        {{"find", f, "--in", "I", "ostergard"}, ind("I008. \xC3\x98STERG\xC3\x85RD, S\xC3\xB8ren\n")},
        {{"find", f, "--in", "I", "laskowa"},
         ind("I009. \xC5\x81"
             "ASKOWA, Jan\n")},
        {{"find", f, "--in", "I", "aenid", "strasse"},
         ind("I010. STRA\xC3\x9F"
             "E, \xC3\x86nid\n")},
        {{"find", f, "--in", "I", "--fold", "off", "Jose"}, none},
        {{"find", f, "--in", "I", "--fold", "off", "Mueller"}, ind("I004. MUELLER, Hans\n")},
        {{"find", f, "--in", "I", "--sounds", "dm", "Schmidt"},
         ind("I005. SMITH, John\nI006. SCHMIDT, Karl\nI007. SCHMITT, Jakob\n")},
        {{"find", f, "--in", "I", "--sounds", "soundex", "Smith"},
         ind("I005. SMITH, John\nI006. SCHMIDT, Karl\nI007. SCHMITT, Jakob\n")},
        // A sounds-like word still finds its text elsewhere; given names are not coded.
        {{"find", f, "--in", "I", "--sounds", "dm", "Plymouth"}, ind("I005. SMITH, John\n")},
        {{"find", f, "--in", "I", "born:1840-1860"},
         ind("I001. GARC\xC3\x8D"
             "A, Jos\xC3\xA9\nI005. SMITH, John\n")},
        {{"find", f, "--in", "I", "BORN:-1845"},
         ind("I001. GARC\xC3\x8D"
             "A, Jos\xC3\xA9\nI003. M\xC3\x9CLLER, Anna\n")},
        {{"find", f, "--in", "I", "born:1861"}, ind("I002. M\xC3\x96RIKE, Eduard\n")},
        {{"find", f, "--in", "I", "born:mar"},
         ind("I001. GARC\xC3\x8D"
             "A, Jos\xC3\xA9\n")},
        {{"find", f, "--in", "I", "died:"}, ind("I002. M\xC3\x96RIKE, Eduard\nI004. MUELLER, Hans\n")},
        {{"find", f, "--in", "I", "died:1900-"}, ind("I002. M\xC3\x96RIKE, Eduard\n")},
        {{"find", f, "--in", "I", "john", "place:Devon", "born:1850"}, ind("I005. SMITH, John\n")},
        {{"find", f, "--in", "I", "surname:mul"}, ind("I003. M\xC3\x9CLLER, Anna\n")},
        {{"find", f, "--in", "I", "--sounds", "dm", "surname:smyth"},
         ind("I005. SMITH, John\nI006. SCHMIDT, Karl\nI007. SCHMITT, Jakob\n")},
        // Families: the marriage place and the partners' surnames; no births.
        {{"find", f, "--in", "F", "place:tavistock", "surname:smith"},
         "Results (1 item found)\n-------FAMILIES-------\nF1. SMITH, John & M\xC3\x9CLLER, Anna\n"},
        {{"find", f, "--in", "FSN", "born:"}, none},
        {{"find", f, "--in", "I", "born:", "surname:zzz"}, none},
    });
}

// A list that stops at its capacity says how many matched.
TEST(CliFind, TheCountSaysWhenAListStops) {
    std::string text = "0 HEAD\n1 CHAR UTF-8\n";
    // All the persons carry the same name, so 250 match, 50 more than the 200 the list holds.
    for (int i = 1; i <= 250; ++i) text += "0 @I" + std::to_string(i) + "@ INDI\n1 NAME Hans /M\xC3\xBCller/\n";
    TempGedcom file(text + "0 TRLR\n");
    const auto r = runCli({"find", file.path(), "--in", "I", "mueller"});
    // Only the label is compared, up to the first line end, not the records below it.
    EXPECT_EQ(r.out.substr(0, r.out.find('\n')), "Results (the first 200 of 250 items found)");
}

TEST(CliFindAndQuery, MalformedCommandLines) {
    // The rows cover a missing word or value, a value outside the accepted set, a number that does
    // not parse and an argument too many. Query 15 is one past 14, which LabelAndLines shows to be
    // accepted.
    for (std::vector<std::string> args : std::vector<std::vector<std::string>>{
             {"find"},
             {"find", kFamilyFixture},
             {"find", kFamilyFixture, "--case"},
             {"find", kFamilyFixture, "x", "--in"},
             {"find", kFamilyFixture, "--in", "IX", "x"},
             {"find", kFamilyFixture, "--fold", "yes", "x"},
             {"find", kFamilyFixture, "--sounds", "metaphone", "x"},
             {"find", kFamilyFixture, "x", "--sounds"},
             {"query", kFamilyFixture},
             {"query", kFamilyFixture, "15"},
             {"query", kFamilyFixture, "-1"},
             {"query", kFamilyFixture, "x"},
             {"query", kFamilyFixture, "4"},
             {"query", kFamilyFixture, "8"},
             {"query", kFamilyFixture, "4", "abc"},
             {"query", kFamilyFixture, "6", "none"},
             {"query", kFamilyFixture, "8", "x"},
             {"query", kFamilyFixture, "1", "2", "3"},
             {"query", kFamilyFixture, "1", "--current-individual"},
             {"query", kFamilyFixture, "1", "--current-family", "one"},
         }) {
        auto r = runCli(args);
        EXPECT_EQ(r.status, 2) << args.size() << " " << args.back();
        EXPECT_EQ(r.out, "");
        EXPECT_NE(r.err.find("usage"), std::string::npos);
    }
}

}  // namespace
