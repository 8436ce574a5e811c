// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "RunCli.h"

using tovel::test::runCli;

namespace {

// Checks that counts prints its one-line result on standard output, with status 0 even for a
// number that has no record, and that malformed arguments give status 2 and no output.
TEST(CliCounts, MessageOnStdout) {
    const std::string file = TOVEL_FIXTURES "/family.ged";
    struct Case {
        std::string n, out;
    } cases[] = {
        // John: F3 with Ann, and F99 that is not in the file.
        {"1", "Children: 1  Spouses: 2  maxGen: 1\n"},
        {"3", "Children: 0  Spouses: 0  maxGen: 0\n"},
        {"40001", "Children: 0  Spouses: 0  maxGen: 0\n"},
        {"-1", "Children: 0  Spouses: 0  maxGen: 0\n"},
    };
    // 40001 and -1 give the same zeros as individual 3, so the output alone does not tell a
    // missing record from one without relations.
    for (const Case& c : cases) {
        auto r = runCli({"counts", file, c.n});
        EXPECT_EQ(r.status, 0);
        EXPECT_EQ(r.out, c.out) << c.n;
        EXPECT_EQ(r.err, "");
    }
}

TEST(CliCounts, MalformedCommandLines) {
    for (std::vector<std::string> args : std::vector<std::vector<std::string>>{
             {"counts", "a.ged"}, {"counts", "a.ged", "x"}, {"counts", "a.ged", "1", "2"}}) {
        auto r = runCli(args);
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(r.out, "");
    }
}

}  // namespace
