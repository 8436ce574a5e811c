// SPDX-License-Identifier: GPL-3.0-or-later
// tovel-cli html: the page file in the current directory, messages on stderr.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "RecordingSink.h"
#include "RunCli.h"
#include "TempGedcom.h"
#include "records/GedcomReader.h"
#include "webpage/DescendantsPage.h"

using tovel::test::runCli;
using tovel::test::slurp;
using tovel::test::TempGedcom;

namespace {

// Runs tovel-cli html in a fresh directory and compares the tovel.htm it writes with the page
// descendantsPage makes in this process from the same file and person. The fixture moves the
// process into the directory before each test and back afterwards, so page and written look at
// what the command left there. Stdout must stay empty, and messages belong on stderr. A page can
// be refused with a message, written in spite of messages, or fail to be written; of these three
// only the last gives status 1.
const std::string kFixture = TOVEL_FIXTURES "/descendants.ged";
// Must be the same day as the DateParts in expectedPage, 1 June 2024, or the two pages could
// differ.
const std::string kToday = "TOVEL_TODAY=2024-06-01";

// Runs the command inside a fresh directory, which the page is written into.
class CliHtml : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ =
            std::filesystem::temp_directory_path() / ("tovel-cli-html-" + std::to_string(::getpid()) + "-" +
                                                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        previous_ = std::filesystem::current_path();
        std::filesystem::current_path(dir_);
    }
    void TearDown() override {
        std::filesystem::current_path(previous_);
        std::filesystem::remove_all(dir_);
    }
    std::string page() const { return slurp((dir_ / "tovel.htm").string()); }
    bool written() const { return std::filesystem::exists(dir_ / "tovel.htm"); }

    // The page the core makes for the same file, person and day.
    static std::string expectedPage(const std::string& path, int32_t person) {
        tovel::RecordStore store;
        tovel::LoadListener quiet;
        tovel::readGedcom(path, store, quiet);
        tovel::test::RecordingSink sink;
        // A refused page counts as empty text, and the check below fails if the core has anything
        // to tell, so this serves only files whose page raises no message.
        std::string page = descendantsPage(store, person, tovel::DateParts{1, 6, 2024}, sink).value_or("");
        EXPECT_EQ(sink.messages, std::vector<std::string>{});
        return page;
    }

    std::filesystem::path dir_, previous_;
};

TEST_F(CliHtml, WritesThePageAndPrintsNothing) {
    // An older file of 50000 bytes is there first. If the command wrote over it without cutting it
    // off, the x's left past the page's end would make the comparison fail.
    std::ofstream("tovel.htm", std::ios::binary) << std::string(50000, 'x');
    struct Case {
        std::string n;
        // The person whose page is expected: 40001 and -3 both give the page of record 0.
        int32_t person;
    } cases[] = {{"1", 1}, {"4", 4}, {"40001", 0}, {"-3", 0}};
    for (const Case& c : cases) {
        auto r = runCli({"html", kFixture, c.n}, kToday);
        EXPECT_EQ(r.status, 0) << c.n;
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.err, "");
        EXPECT_EQ(page(), expectedPage(kFixture, c.person)) << c.n;
    }
    EXPECT_EQ(page().rfind("<html>\r\n<head>\r\n</head>\r\n", 0), 0u);
}

TEST_F(CliHtml, MessagesGoToStderr) {
    // 99 generations below person 1.
    std::vector<std::string> lines = {"0 HEAD"};
    // Person i is a child of family i - 1 and the husband of family i, so the first has no FAMC,
    // the last no FAMS, and all 100 form one chain.
    for (int i = 1; i <= 100; ++i) {
        lines.push_back("0 @I" + std::to_string(i) + "@ INDI");
        if (i > 1) lines.push_back("1 FAMC @F" + std::to_string(i - 1) + "@");
        if (i < 100) lines.push_back("1 FAMS @F" + std::to_string(i) + "@");
    }
    for (int i = 1; i < 100; ++i) {
        lines.push_back("0 @F" + std::to_string(i) + "@ FAM");
        lines.push_back("1 HUSB @I" + std::to_string(i) + "@");
        lines.push_back("1 CHIL @I" + std::to_string(i + 1) + "@");
    }
    lines.push_back("0 TRLR");
    TempGedcom deep(TempGedcom::lines(lines));
    auto r = runCli({"html", deep.path(), "1"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "message: Too many generations. Cannot generate.\n");
    EXPECT_FALSE(written());

    // Cousins marrying over twenty generations: the list, read under the
    // limits, stops at its capacity, and the two children each of the last
    // couple listed would name are not on the page.
    lines = {"0 HEAD"};
    // Generation k is the couple 2k - 1 and 2k, both children of family k - 1, so from the third
    // generation on each person is reached through both parents. The ways down from person 1
    // double each time: 2 to generation 2, 4 to generation 3, and 2 to the power 19, or 524288, to
    // generation 20.
    for (int k = 1; k <= 20; ++k) {
        for (int i : {2 * k - 1, 2 * k}) {
            lines.push_back("0 @I" + std::to_string(i) + "@ INDI");
            lines.push_back(std::string("1 SEX ") + (i % 2 ? "M" : "F"));
            if (k > 1) lines.push_back("1 FAMC @F" + std::to_string(k - 1) + "@");
            if (k < 20) lines.push_back("1 FAMS @F" + std::to_string(k) + "@");
        }
    }
    for (int k = 1; k < 20; ++k) {
        lines.push_back("0 @F" + std::to_string(k) + "@ FAM");
        lines.push_back("1 HUSB @I" + std::to_string(2 * k - 1) + "@");
        lines.push_back("1 WIFE @I" + std::to_string(2 * k) + "@");
        lines.push_back("1 CHIL @I" + std::to_string(2 * k + 1) + "@");
        lines.push_back("1 CHIL @I" + std::to_string(2 * k + 2) + "@");
    }
    lines.push_back("0 TRLR");
    TempGedcom collapsing(TempGedcom::lines(lines));
    r = runCli({"html", collapsing.path(), "1", "--limits"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "");
    std::string strange;
    // Two children for each of the two persons in the last couple make four messages.
    for (int k = 0; k < 4; ++k) strange += "message: Strange. Could not find person in rec(0 array\n";
    EXPECT_EQ(r.err, strange);
    EXPECT_TRUE(written());
}

// Where cousins married, a child reached through both parents has one number
// that exists, and nothing is told.
TEST_F(CliHtml, CousinsWhoMarry) {
    const std::string cousins = TOVEL_FIXTURES "/cousin-marriages.ged";
    for (const char* n : {"1", "4"}) {
        auto r = runCli({"html", cousins, n}, kToday);
        EXPECT_EQ(r.status, 0) << n;
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.err, "");
        EXPECT_EQ(page(), expectedPage(cousins, std::stoi(n))) << n;
    }
    // The back reference from Zoe's mother to the number Zoe has.
    EXPECT_EQ(page().find("see "), std::string::npos);
    // The loop left the page of person 4 in the file, so person 1's page has to be written again
    // before its text is searched.
    runCli({"html", cousins, "1"}, kToday);
    EXPECT_NE(page().find("&nbsp;&nbsp;&nbsp;see 5. i  Zoe /Ash/  <font size=2>&nbsp;&nbsp;(b.1890)</font><br>"),
              std::string::npos);
    EXPECT_EQ(page().find("8. "), std::string::npos);
}

TEST_F(CliHtml, WriteFailureIsReported) {
    // A directory of the same name cannot be opened for writing, which forces the failure whatever
    // rights the user has.
    std::filesystem::create_directory("tovel.htm");
    auto r = runCli({"html", kFixture, "1"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "message: Could not write tovel.htm: Is a directory\n");
    // Only that directory may remain, with no partly written file beside it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir_), {}), 1);
}

TEST_F(CliHtml, MalformedCommandLines) {
    for (std::vector<std::string> args : std::vector<std::vector<std::string>>{
             {"html", kFixture}, {"html", kFixture, "x"}, {"html", kFixture, "1", "2"}}) {
        auto r = runCli(args);
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(r.out, "");
        EXPECT_FALSE(written());
    }
}

}  // namespace
