// SPDX-License-Identifier: GPL-3.0-or-later
// How a load ends: a DOS end-of-file mark after the trailer, a load that
// stopped before the trailer, and files padded with empty lines, which are
// no records for the progress bar or anything else.
#include <gtest/gtest.h>

#include "TempGedcom.h"
#include "records/GedcomReader.h"
#include "records/LoadChecks.h"

using namespace tovel;
using tovel::test::loadText;
using tovel::test::TempGedcom;

namespace file_end_test {

const std::string kHead = TempGedcom::lines({"0 HEAD", "1 GEDC", "2 VERS 5.5", "0 @I1@ INDI", "1 NAME Ann /Lee/"});

TEST(FileEnd, TrailerThenEndOfFileMark) {
    const struct {
        const char* name;
        std::string tail;
        int incomplete;
    } cases[] = {
        {"mark after the trailer's line end", "0 TRLR\r\n\x1A", 0},
        {"mark right after the trailer", "0 TRLR\x1A", 0},
        {"mark after an LF", "0 TRLR\n\x1A", 0},
        {"empty lines, then the mark", "0 TRLR\r\n\r\n\n\x1A", 0},
        // A mark makes no file whole that lacks its trailer.
        {"mark without a trailer", "0 @I2@ INDI\r\n\x1A", 1},
        {"mark inside the last line", "0 TR\x1ALR\r\n", 1},
    };
    for (const auto& c : cases) {
        RecordStore store;
        auto l = loadText(store, kHead + c.tail);
        EXPECT_EQ(l.incomplete, c.incomplete) << c.name;
        EXPECT_TRUE(l.messages.empty()) << c.name;
        EXPECT_EQ(store.ind(1).name, "Ann /Lee/") << c.name;
    }
}

// Stopped at a line too long to hold, before a trailer that is there: the
// note says where it stopped, not that the file may be cut short.
TEST(FileEnd, StoppedLoadSaysItStopped) {
    RecordStore store;
    auto l = loadText(store, kHead + "\r\n\r\n1 NOTE " + std::string(kMaxLineBytes, 'x') + "\r\n" +
                                 TempGedcom::lines({"0 @I2@ INDI", "0 TRLR"}));
    EXPECT_EQ(l.messages, std::vector<std::string>{"Error no:  14 Out of string space"});
    EXPECT_EQ(l.notes, std::vector<std::string>{stoppedAtLongLineText(8)});
    EXPECT_NE(l.notes[0].find("line 8"), std::string::npos);
    EXPECT_EQ(store.IndividualCount, 1);
}

// Records left out at the limits are still read past: the trailer is found.
TEST(FileEnd, LimitsReadOnToTheTrailer) {
    std::string s = TempGedcom::lines({"0 HEAD"});
    for (int i = 1; i <= kMaxIndividuals + 1; ++i) s += "0 @I" + std::to_string(i) + "@ INDI\r\n";
    RecordStore store;
    store.wholeFile = false;
    auto l = loadText(store, s + "0 TRLR\r\n");
    EXPECT_EQ(l.messages.size(), 1u);
    EXPECT_EQ(l.incomplete, 0);
    EXPECT_EQ(store.IndividualCount, kMaxIndividuals);
}

// Empty lines of every ending, in runs longer than a read block, between and
// inside records: the records and their places read as without them, and
// only records move the progress bar.
TEST(FileEnd, EmptyLinesAreNoRecords) {
    const std::string run = std::string(300000, '\n') + std::string(100000, '\r') + "\r\n\n\r\n";
    const int runLines = 300000 + 100000 + 3;  // the last CR ends its line with the LF
    std::string s = "0 HEAD\r\n" + run + "0 @I1@ INDI\r\n" + run + "1 NOTE a\r\n\r\n2 CONC b\r\n";
    for (int i = 2; i <= 100; ++i) s += "0 @I" + std::to_string(i) + "@ INDI\r\n" + std::string(1000, '\n');
    s += "0 TRLR\r\n" + run;
    RecordStore store;
    auto l = loadText(store, s);
    EXPECT_TRUE(l.messages.empty());
    EXPECT_EQ(l.incomplete, 0);
    ASSERT_EQ(store.IndividualCount, 100);
    EXPECT_EQ(store.ind(1).note(), "ab");
    EXPECT_EQ(store.ind(1).span.line, 2 + runLines);
    EXPECT_EQ(store.ind(2).span.line, 2 + runLines + 1 + runLines + 3);
    EXPECT_EQ(store.ind(3).span.line, store.ind(2).span.line + 1001);
    // HEAD, 100 people and the trailer are 102 level-0 lines: one report
    // of records, none of the ~2 MB of empty lines, which stay below the
    // stretch that moves the bar by bytes.
    EXPECT_EQ(l.progressReports.size(), 1u);
}

// A file of nothing but empty lines still moves the bar, by its bytes, and
// a level that fails after them reads as 0, as it did when they were lines.
TEST(FileEnd, OnlyEmptyLines) {
    RecordStore store;
    auto l = loadText(store, std::string(size_t{20} << 20, '\n') + "x @I1@ INDI\r\n");
    EXPECT_EQ(l.progressReports.size(), 2u);
    EXPECT_EQ(store.IndividualCount, 1);
}

}  // namespace file_end_test
