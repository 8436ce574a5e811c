// SPDX-License-Identifier: GPL-3.0-or-later
// The command line as the command table declares it: one parser for every
// command, its errors, --help anywhere, "--" and --name=value; and the
// manual page's entries, which must say what the table does.
#include <gtest/gtest.h>

#include <sstream>

#include "RunCli.h"

using tovel::test::kFamilyFixture;
using tovel::test::runCli;
using tovel::test::slurp;

namespace {

TEST(CliCommandLine, MalformedLinesSayWhyWithTheCommandsUsage) {
    const std::string f = kFamilyFixture;
    const std::string treeUsage = "usage: tovel-cli tree FILE N [--eldest] [--png OUT] [--svg OUT]\n";
    const struct {
        std::vector<std::string> args;
        std::string err;
    } cases[] = {
        // Each error is the reason, then the command's usage line (from its
        // start where the rest is the registry's).
        // An unknown option is named as such, not taken for an argument.
        {{"tree", f, "1", "--bogus"}, "tovel-cli: unknown option --bogus\n" + treeUsage},
        {{"info", f, "--png", "x.png"}, "tovel-cli: unknown option --png\nusage: tovel-cli info FILE\n"},
        {{"tree", f, "1", "--eldest=yes"}, "tovel-cli: --eldest takes no value\n" + treeUsage},
        {{"tree", f, "1", "--png"}, "tovel-cli: --png needs a file\n" + treeUsage},
        {{"tree", f, "x"}, "tovel-cli: N must be a number\n" + treeUsage},
        {{"tree", f}, "tovel-cli: tree takes FILE N\n" + treeUsage},
        {{"--surname-style=x", "info", f}, "tovel-cli: --surname-style needs a number\nusage: tovel-cli info FILE\n"},
        {{"query", f, "1", "--current-family", "x"},
         "tovel-cli: --current-family needs a record number\n"
         "usage: tovel-cli query FILE Q [N] [--current-individual I] [--current-family F]\n"},
        {{"find", f},
         "tovel-cli: find takes FILE TEXT...\nusage: tovel-cli find FILE [--in IFSN] [--case] [--fold on|off] "
         "[--sounds dm|soundex] TEXT...\n"},
        // The kinds are the registry's, which this test does not repeat.
        {{"report", "Surnames", f}, "tovel-cli: unknown report kind Surnames\nusage: tovel-cli report Basic|"},
        {{"relationship", f, "1", "b"}, "tovel-cli: B must be a number\nusage: tovel-cli relationship FILE A B\n"},
        {{"--", "--utf8", "info", f},
         "tovel-cli: unknown command --utf8\nusage: tovel-cli COMMAND FILE [ARGS...]  (commands: info, report, "
         "relationship, list, page, find, query, counts, tree, html, check, chart)\n"},
    };
    for (const auto& c : cases) {
        const auto r = runCli(c.args);
        EXPECT_EQ(r.status, 2) << c.err;
        if (c.err.back() == '\n')
            EXPECT_EQ(r.err, c.err);
        else
            EXPECT_EQ(r.err.rfind(c.err, 0), 0u) << r.err;
        EXPECT_EQ(r.out, "");
    }
}

TEST(CliCommandLine, OptionsReadTheSameInEveryForm) {
    const std::string f = kFamilyFixture;
    const auto plain = runCli({"query", f, "4", "0", "--current-individual", "2"});
    ASSERT_EQ(plain.status, 0) << plain.err;
    for (const std::vector<std::string>& args : {
             std::vector<std::string>{"query", f, "4", "0", "--current-individual=2"},
             std::vector<std::string>{"--current-individual", "2", "query", f, "4", "0"},
             std::vector<std::string>{"query", "--current-individual=2", "--", f, "4", "0"},
         }) {
        const auto r = runCli(args);
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(r.out, plain.out);
    }
    // After "--" a word of the find text may begin with --: it is searched
    // for, not taken for an option.
    const auto dashed = runCli({"find", f, "--in", "I", "--", "--case"});
    EXPECT_EQ(dashed.status, 0) << dashed.err;
    EXPECT_EQ(dashed.err, "");
}

TEST(CliCommandLine, HelpAnywhereAnswersBeforeTheRestIsRead) {
    const auto whole = runCli({"--help"});
    ASSERT_EQ(whole.status, 0);
    // After a command: that command's usage, its kinds and options.
    const auto tree = runCli({"tree", "no-such.ged", "--bogus", "--help"});
    EXPECT_EQ(tree.status, 0);
    EXPECT_EQ(tree.err, "");
    EXPECT_EQ(tree.out.rfind("usage: tovel-cli tree FILE N [--eldest] [--png OUT] [--svg OUT]\n", 0), 0u) << tree.out;
    EXPECT_NE(tree.out.find("  --svg OUT            "), std::string::npos) << tree.out;
    // report's lists every kind the completion offers, the registry's.
    const auto report = runCli({"report", "--help"});
    std::istringstream kinds(runCli({"--complete", "report", ""}).out);
    std::string kind;
    ASSERT_TRUE(std::getline(kinds, kind) && kind == "words");
    int count = 0;
    for (; std::getline(kinds, kind); ++count)
        EXPECT_NE(report.out.find("\n  " + kind + " "), std::string::npos) << kind << " missing from\n" << report.out;
    EXPECT_GE(count, 4);
    // Without a known command, and after "--", it is no option.
    EXPECT_EQ(runCli({"bogus", "--help"}).out, whole.out);
    EXPECT_EQ(runCli({"info", "--", "--help"}).status, 1);  // a file named --help, not there
    EXPECT_EQ(runCli({"info", kFamilyFixture, "--version"}).out, runCli({"--version"}).out);
}

// The manual page is written by hand, but each entry's heading line is the
// command table's, so that a command, argument or option cannot be added,
// renamed or dropped without the page; its list of reports is put in from
// the registry when it is built.
TEST(CliCommandLine, ManualPageHeadsAnEntryForEveryCommandAndOption) {
    const std::string page = slurp(TOVEL_SOURCE_DIR "/packaging/man/tovel-cli.1.scd.in");
    ASSERT_FALSE(page.empty());
    EXPECT_NE(page.find("\n%TOVEL_CLI_REPORTS%\n"), std::string::npos);
    const auto entries = runCli({"--scdoc", "entries"});
    ASSERT_EQ(entries.status, 0) << entries.err;
    std::istringstream lines(entries.out);
    int count = 0;
    for (std::string line; std::getline(lines, line); ++count)
        EXPECT_NE(page.find("\n" + line + "\n\t"), std::string::npos) << "no entry headed\n" << line;
    EXPECT_GT(count, 10);
    // Every entry of COMMANDS is one of them.
    const size_t commands = page.find("\n# COMMANDS\n"), end = page.find("\n# EXIT STATUS\n");
    ASSERT_LT(commands, end);
    for (size_t at = page.find("\n*", commands); at < end; at = page.find("\n*", at + 1))
        EXPECT_NE(entries.out.find(page.substr(at + 1, page.find('\n', at + 1) - at)), std::string::npos)
            << page.substr(at + 1, page.find('\n', at + 1) - at);
}

}  // namespace
