// SPDX-License-Identifier: GPL-3.0-or-later
// tovel-cli --help: the usage of every command, as its own errors give it.
#include <gtest/gtest.h>

#include <regex>
#include <sstream>

#include "RunCli.h"

using tovel::test::runCli;

namespace {

TEST(CliHelp, HelpGivesEveryCommandsUsageLine) {
    const auto help = runCli({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_EQ(help.err, "");
    EXPECT_EQ(help.out.rfind("usage: tovel-cli ", 0), 0u) << help.out;

    // The commands as the line without a command names them, each then run
    // without its arguments for the usage line of its own error.
    const auto none = runCli({});
    std::smatch names;
    ASSERT_TRUE(std::regex_search(none.err, names, std::regex(R"(\(commands: ([a-z, ]+)\))"))) << none.err;
    std::istringstream list(names[1].str());
    int count = 0;
    for (std::string name; std::getline(list >> std::ws, name, ',');) {
        ++count;
        const auto r = runCli({name});
        EXPECT_EQ(r.status, 2) << name;
        std::smatch usage;
        ASSERT_TRUE(std::regex_search(r.err, usage, std::regex("usage: (tovel-cli " + name + "[^\n]*\n)"))) << r.err;
        EXPECT_NE(help.out.find(usage[1].str()), std::string::npos) << usage[1] << "missing from\n" << help.out;
    }
    // One line a command, and one for --help and --version.
    const std::regex programLine("(^|\n)(usage:)? *tovel-cli ");
    EXPECT_EQ(
        std::distance(std::sregex_iterator(help.out.begin(), help.out.end(), programLine), std::sregex_iterator()),
        count + 1)
        << help.out;
}

}  // namespace
