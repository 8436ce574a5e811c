#include "shell/MainWindowLogic.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <unistd.h>

using namespace tovel;

namespace {

TEST(commandLinePath, QuotesRemovedAndMadeAbsolute) {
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
    EXPECT_EQ(commandLinePath("x.ged", "/"), "/x.ged");
}

TEST(startDirectory, TheProgramsOwnFolderElseWhereItWasStartedElseHome) {
    const std::filesystem::path root =
        std::filesystem::temp_directory_path() / ("tovel-start-" + std::to_string(::getpid()));
    const std::filesystem::path built = root / "build", installed = root / "bin";
    std::filesystem::create_directories(built);
    std::filesystem::create_directories(installed);
    std::ofstream(built / "help.txt") << "***!!!QuickStart\r\n";
    const std::string b = built.string(), i = installed.string();
    struct {
        std::string exe;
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
        const std::string got = startDirectory(c.exe, "/work", "/home/u", [&](const std::string& d) {
            return c.writable.count(d) > 0;
        });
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

TEST(LoadMessageCap, ShowsTenFailuresThenCounts) {
    LoadMessageCap cap;
    cap.begin();
    int shown = 0;
    for (int i = 0; i < 25; ++i) shown += cap.admit(LoadMessageKind::Failure);
    EXPECT_TRUE(cap.admit(LoadMessageKind::Limit));
    EXPECT_EQ(shown, 10);
    EXPECT_EQ(cap.summary(), "15 more errors were not shown.");

    cap.begin();
    for (int i = 0; i < 10; ++i) EXPECT_TRUE(cap.admit(LoadMessageKind::Failure));
    EXPECT_EQ(cap.summary(), "");
}

}  // namespace
