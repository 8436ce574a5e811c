// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "RunCli.h"
#include "TempGedcom.h"

using tovel::test::runCli;
using tovel::test::TempGedcom;

namespace {

TEST(CliInfo, CaptionThenHeaderBox) {
    TempGedcom f(
        TempGedcom::lines({"0 HEAD", "1 GEDC", "2 VERS 5.5", "0 @I1@ INDI", "0 @I2@ INDI", "0 @F1@ FAM", "0 TRLR"}));
    auto r = runCli({"info", f.path()});
    EXPECT_EQ(r.status, 0);
    // The caption ends in a bare line feed while the lines of the box end in CRLF, and header
    // fields that the file lacks still get a line.
    EXPECT_EQ(r.out, f.path() +
                         " (2 individuals, 1 families)\n"
                         "Version: 5.5\r\nDate: Unknown\r\nChar set: Unknown\r\n");
    EXPECT_EQ(r.err, "");
}

TEST(CliInfo, MessagesGoToStderr) {
    auto r = runCli({"info", "/no/such/file.ged"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out,
              "/no/such/file.ged (0 individuals, 0 families)\n"
              "Version: not available\r\nDate: Unknown\r\nChar set: Unknown\r\n");
    EXPECT_EQ(r.err,
              "message: Error no:  53 File not found\n"
              "message: Cannot open /no/such/file.ged\n\nError no:  53 File not found\n");

    TempGedcom bad(TempGedcom::lines({"0 @I1@ INDI", "1 FAMS F1", "1 FAMC x", "0 TRLR"}));
    auto b = runCli({"info", bad.path()});
    EXPECT_EQ(b.err,
              "message: Error no:  5 Invalid procedure call or argument\n"
              "message: Error no:  5 Invalid procedure call or argument\n");
}

TEST(CliInfo, ReadWholeUnlessLimitsAnywhereOnTheLine) {
    // 40001 people, the last the only one with a family beyond the limit.
    std::string text;
    for (int i = 1; i <= 40001; ++i) text += "0 @I" + std::to_string(i) + "@ INDI\r\n";
    text += "1 FAMS @F1@\r\n0 @F1@ FAM\r\n1 HUSB @I40001@\r\n";
    TempGedcom f(text);
    const std::string limit = "message: Maximum no. of individuals (40000) has been exceeded. Truncating...\n";
    struct Case {
        std::vector<std::string> args;
        std::string caption, err;
    };
    const Case cases[] = {
        {{"info", f.path()}, " (40001 individuals, 1 families)", ""},
        {{"--limits", "info", f.path()}, " (40000 individuals, 1 families)", limit},
        {{"info", f.path(), "--limits"}, " (40000 individuals, 1 families)", limit},
    };
    for (const Case& c : cases) {
        auto r = runCli(c.args);
        EXPECT_EQ(r.status, 0);
        EXPECT_EQ(r.out.substr(0, r.out.find('\n')), f.path() + c.caption) << c.args[0];
        EXPECT_EQ(r.err, c.err) << c.args[0];
    }
    // A record beyond the limit is reached by its number only when read
    // whole, and a number beyond the file is the empty record either way.
    const std::string empty = runCli({"page", f.path(), "IND", "0"}).out;
    EXPECT_EQ(runCli({"page", f.path(), "IND", "40001", "--limits"}).out, empty);
    EXPECT_EQ(runCli({"page", f.path(), "IND", "40002"}).out, empty);
    auto page = runCli({"page", f.path(), "IND", "40001"});
    EXPECT_NE(page.out.find("Fams 1\t 1"), std::string::npos) << page.out;
}

// Cut short: the records read are shown, with one message; whole (also with
// blank lines after the trailer), nothing is said; an empty file, a header
// alone or records without a header have nothing to be cut short.
TEST(CliInfo, AFileWithoutItsTrailerMayBeIncomplete) {
    const std::string note =
        "message: The file does not end with a TRLR line, so it may be incomplete. The records that were read are "
        "shown.\n";
    struct Case {
        std::vector<std::string> lines;
        const char* caption;
        std::string err;
        bool otherRecords = false;
    };
    const Case cases[] = {
        {{"0 HEAD", "0 @I1@ INDI", "1 NAME Ann", "0 @I2@ INDI", "1 NAME Bo"}, " (2 individuals, 0 families)", note},
        {{"0 HEAD", "0 @I1@ INDI", "0 TRLR", "0 @I2@ INDI"}, " (2 individuals, 0 families)", note},
        {{"0 HEAD", "0 @I1@ INDI", "0 TRLR", "1 NAME late"}, " (1 individuals, 0 families)", note},
        {{"0 HEAD", "0 @I1@ INDI", "1 NAME Ann", "0 TRLR"}, " (1 individuals, 0 families)", ""},
        {{"0 HEAD", "0 TRLR", "", ""}, " (0 individuals, 0 families)", ""},
        // Records without a header are lines, not an export that was cut.
        {{"0 @I1@ INDI", "1 NAME Ann"}, " (1 individuals, 0 families)", ""},
        {{"0 HEAD", "1 CHAR ANSEL"}, " (0 individuals, 0 families)", ""},
        // A submitter alone is a GEDCOM file with a record, though none shown.
        {{"0 HEAD", "0 @U1@ SUBM", "1 NAME Ann", "0 TRLR"}, " (0 individuals, 0 families)", "", true},
        {{}, " (0 individuals, 0 families)", ""},
    };
    for (const Case& c : cases) {
        TempGedcom f(TempGedcom::lines(c.lines));
        auto r = runCli({"info", f.path()});
        // A file without records is one the run could not read.
        const bool none = std::string(c.caption) == " (0 individuals, 0 families)" && !c.otherRecords;
        EXPECT_EQ(r.status, none ? 1 : 0);
        EXPECT_EQ(r.out.substr(0, r.out.find('\n')), f.path() + c.caption);
        const std::string noRecords =
            "message: " + f.path() + " holds no GEDCOM records: it is empty, or not a GEDCOM file.\n";
        EXPECT_EQ(r.err, c.err + (none ? noRecords : "")) << c.lines.size();
    }
}

TEST(CliInfo, MalformedCommandLines) {
    // In turn: no command, no file, an unknown command, a second file, and a setting whose value
    // is not a number.
    for (std::vector<std::string> args : std::vector<std::vector<std::string>>{
             {}, {"info"}, {"nonsense", "x.ged"}, {"info", "a.ged", "b.ged"}, {"--surname-style", "x", "info", "a"}}) {
        auto r = runCli(args);
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(r.out, "");
        EXPECT_NE(r.err.find("usage"), std::string::npos);
    }
}

}  // namespace
