// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/MainWindowLogic.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <set>

using namespace tovel;

namespace {

// Checks small pieces of main window logic by calling them with plain values, so no window is
// needed. The path, folder and number tests compare one result per call. The load message test
// instead keeps one object through several loads, since what it admits depends on what came since
// the last begin().
TEST(commandLinePath, QuotesRemovedAndMadeAbsolute) {
    // A quote missing at either end does not keep the other from being removed, and an empty
    // result stays empty instead of becoming "/start".
    struct {
        const char* line;
        const char* path;
    } cases[] = {
        {"/d/family.ged", "/d/family.ged"},
        {"\"/d/my family.ged\"", "/d/my family.ged"},
        {"\"/d/x.ged", "/d/x.ged"},
        {"/d/x.ged\"", "/d/x.ged"},
        {"family.ged", "/start/family.ged"},
        {"\"sub/my family.ged\"", "/start/sub/my family.ged"},
        {"\"\"", ""},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(commandLinePath(c.line, "/start"), c.path) << c.line;
    // A start folder that already ends in a slash must not give "//x.ged".
    EXPECT_EQ(commandLinePath("x.ged", "/"), "/x.ged");
}

TEST(startDirectory, TheProgramsOwnFolderElseWhereItWasStartedElseHome) {
    const std::filesystem::path root =
        std::filesystem::temp_directory_path() / ("tovel-start-" + std::to_string(::getpid()));
    const std::filesystem::path built = root / "build", installed = root / "bin";
    std::filesystem::create_directories(built);
    std::filesystem::create_directories(installed);
    // The temporary stream closes at the end of this statement, so help.txt is on disk before
    // startDirectory runs.
    std::ofstream(built / "help.txt") << "***!!!QuickStart\r\n";
    const std::string b = built.string(), i = installed.string();
    struct {
        std::string exe;
        // The folders reported as writable. With none, home is still expected, so it is the last
        // resort without a check.
        std::set<std::string> writable;
        const char* expected;
    } cases[] = {
        {b, {b, "/work", "/home/u"}, "build"},
        // Beside help.txt but the user may not write there.
        {b, {"/work", "/home/u"}, "/work"},
        // Installed: bin/ has no help.txt, writable or not.
        {i, {i, "/work", "/home/u"}, "/work"},
        {i, {"/home/u"}, "/home/u"},
        {i, {}, "/home/u"},
        {"", {"/work"}, "/work"},
    };
    for (const auto& c : cases) {
        const std::string got =
            startDirectory(c.exe, "/work", "/home/u", [&](const std::string& d) { return c.writable.count(d) > 0; });
        // The temporary folder's name holds the process id, so the table writes "build" for it.
        const std::string want = std::string(c.expected) == "build" ? b : c.expected;
        EXPECT_EQ(got, want) << c.exe << " " << c.writable.size();
    }
    std::filesystem::remove_all(root);
}

TEST(numberBoxText, LeadingBlankUnlessNegative) {
    EXPECT_EQ(numberBoxText(1), " 1");
    EXPECT_EQ(numberBoxText(0), " 0");
    EXPECT_EQ(numberBoxText(-4), "-4");
}

TEST(LoadMessageCap, ShowsTheFirstFailureThenOneBoxListingTheRest) {
    LoadMessageCap cap;
    cap.begin();
    int shown = 0;
    // Adds 1 for each box let through: e0 is shown, e1 to e3 are held back.
    for (int i = 0; i < 4; ++i) shown += cap.admit(LoadMessageKind::Failure, "e" + std::to_string(i));
    // A limit message passes even after a failure was shown, and the summary's 3 leaves it out.
    EXPECT_TRUE(cap.admit(LoadMessageKind::Limit, "limit"));
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(cap.summary(), "3 more errors followed.");
    EXPECT_EQ(cap.details(), "e1\ne2\ne3\n");

    // Starts a new load: without the reset, "a" would be refused.
    cap.begin();
    EXPECT_TRUE(cap.admit(LoadMessageKind::Failure, "a"));
    EXPECT_EQ(cap.summary(), "");
    EXPECT_FALSE(cap.admit(LoadMessageKind::Failure, "b"));
    EXPECT_EQ(cap.summary(), "1 more error followed.");

    // A file failing on every line lists only so many in the details.
    cap.begin();
    // One is shown and kListedFailures are listed, which leaves 5 for the closing line.
    for (int i = 0; i < LoadMessageCap::kListedFailures + 6; ++i) cap.admit(LoadMessageKind::Failure, "x");
    EXPECT_EQ(cap.summary(), std::to_string(LoadMessageCap::kListedFailures + 5) + " more errors followed.");
    const std::string d = cap.details();
    EXPECT_EQ(std::count(d.begin(), d.end(), '\n'), LoadMessageCap::kListedFailures + 1);
    // The last 18 characters are "x" and its line break (2) plus the closing line with its own
    // (16).
    EXPECT_EQ(d.substr(d.size() - 18), "x\n... and 5 more.\n");
}

}  // namespace
