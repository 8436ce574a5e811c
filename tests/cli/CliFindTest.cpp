// SPDX-License-Identifier: GPL-3.0-or-later
// tovel-cli find and query: the result label and list, the arguments.
#include <gtest/gtest.h>

#include "RunCli.h"
#include "TempGedcom.h"

using tovel::test::kFamilyFixture;
using tovel::test::runCli;
using tovel::test::TempGedcom;

namespace {

struct Case {
    std::vector<std::string> args;
    std::string out;
};

void expectAll(const std::vector<Case>& cases, const std::string& env = "") {
    for (const auto& c : cases) {
        auto r = runCli(c.args, env);
        EXPECT_EQ(r.status, 0) << c.args[2];
        EXPECT_EQ(r.out, c.out) << c.args[2];
        EXPECT_EQ(r.err, "");
    }
}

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
    TempGedcom f(TempGedcom::lines(
        {"0 @I1@ INDI", "1 NAME A /B/", "0 @I2@ INDI", "1 NAME C /D/", "1 BIRT", "2 DATE 2 JAN 2024"}));
    const std::string second = "Results (1 item found)\n-------INDIVIDUALS-------\nI002. D, C\n";
    const std::string first = "Results (1 item found)\n-------INDIVIDUALS-------\nI001. B, A\n";
    EXPECT_EQ(runCli({"query", f.path(), "0"}, "TOVEL_TODAY=2024-01-03").out, second);
    EXPECT_EQ(runCli({"query", f.path(), "0"}, "TOVEL_TODAY=2024-01-01").out, first);
    EXPECT_EQ(runCli({"query", f.path(), "0"}, "TOVEL_TODAY=2024-01-02").out,
              "Results (2 items found)\n-------INDIVIDUALS-------\nI001. B, A\nI002. D, C\n");
}

TEST(CliFindAndQuery, MalformedCommandLines) {
    for (std::vector<std::string> args : std::vector<std::vector<std::string>>{
             {"find"},
             {"find", kFamilyFixture},
             {"find", kFamilyFixture, "--case"},
             {"find", kFamilyFixture, "x", "--in"},
             {"find", kFamilyFixture, "--in", "IX", "x"},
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
