// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cstdio>

#include "RunCli.h"
#include "TempGedcom.h"

using tovel::test::runCli;
using tovel::test::TempGedcom;

namespace {

// Tom (no SEX line) and Ann have Bob, whose marriage is childless, and Cy,
// who has one child; the second family lists its partners as given.
const std::string kTree = TempGedcom::lines({
    "0 HEAD",           "0 @I1@ INDI", "1 NAME Tom /Hill/", "1 FAMS @F1@",      "0 @I2@ INDI",
    "1 NAME Ann /Lee/", "1 SEX F",     "1 FAMS @F1@",       "0 @I3@ INDI",      "1 NAME Bob Ray /Hill/",
    "1 SEX M",          "1 FAMC @F1@", "1 FAMS @F2@",       "0 @I4@ INDI",      "1 NAME Cy /Hill/",
    "1 SEX M",          "1 FAMC @F1@", "1 FAMS @F3@",       "0 @I5@ INDI",      "1 NAME Dee /Fox/",
    "1 SEX F",          "1 FAMS @F2@", "0 @I6@ INDI",       "1 NAME Eve /Ray/", "1 SEX F",
    "1 FAMS @F3@",      "0 @I7@ INDI", "1 NAME Fay /Hill/", "1 FAMC @F3@",      "0 @F1@ FAM",
    "1 HUSB @I1@",      "1 WIFE @I2@", "1 CHIL @I3@",       "1 CHIL @I4@",      "0 @F2@ FAM",
    "1 HUSB @I3@",      "1 WIFE @I5@", "0 @F3@ FAM",        "1 HUSB @I4@",      "1 WIFE @I6@",
    "1 CHIL @I7@",      "0 TRLR",
});

TEST(CliTree, BothLines) {
    TempGedcom f(kTree);
    auto most = runCli({"tree", f.path(), "1"});
    EXPECT_EQ(most.status, 0);
    EXPECT_EQ(most.err, "");
    EXPECT_EQ(most.out,
              "P\t1\t1\t0\tHILL, Tom\n"
              "P\t2\t2\t0\tLEE, Ann\n"
              "P\t3\t3\t1\tBob R.\n"
              "P\t4\t4\t2\tCy\n"
              "P\t5\t6\t0\tRAY, Eve\n"
              "P\t6\t7\t1\tFay\n"
              "F\t1\t1\t1\t2\t2\t2\n"
              "F\t2\t3\t4\t5\t1\t1\n");
    // The eldest line goes through Cy too (Bob's family has no children);
    // the options may stand anywhere after the command.
    const std::string png = f.path() + ".png";
    auto eldest = runCli({"tree", "--eldest", f.path(), "1", "--png", png});
    std::remove(png.c_str());
    EXPECT_EQ(eldest.status, 0);
    EXPECT_EQ(eldest.out, most.out);
    // From Bob: his childless marriage in the eldest line only.
    EXPECT_EQ(runCli({"tree", f.path(), "3"}).out, "P\t1\t3\t0\tHILL, Bob R.\n");
    EXPECT_EQ(runCli({"tree", f.path(), "3", "--eldest"}).out,
              "P\t1\t3\t0\tHILL, Bob R.\n"
              "P\t2\t5\t0\tFOX, Dee\n"
              "F\t1\t2\t1\t2\t0\t0\n");
    EXPECT_EQ(runCli({"tree", f.path(), "99999"}).out, "P\t1\t0\t0\t?\n");
}

TEST(CliTree, MalformedCommandLines) {
    for (std::vector<std::string> args : std::vector<std::vector<std::string>>{
             {"tree", "a.ged"}, {"tree", "a.ged", "x"}, {"tree", "a.ged", "1", "2"}, {"tree", "a.ged", "1", "--png"}}) {
        auto r = runCli(args);
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(r.out, "");
    }
}

}  // namespace
