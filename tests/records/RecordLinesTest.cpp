// SPDX-License-Identifier: GPL-3.0-or-later
// A record's lines read again from its place in the file: joined continuations, pointers, the escapes of each
// version, the encodings and archives the load reads, and a file changed since.
#include <gtest/gtest.h>

#include <fstream>

#include "TempGedcom.h"
#include "records/RecordLines.h"

using tovel::test::loadInto;
using tovel::test::TempGedcom;

namespace tovel {
namespace {

std::string joined(const std::vector<GedcomLine>& lines) {
    std::string out;
    for (const GedcomLine& l : lines)
        out += std::to_string(l.lineNumber) + ":" + std::to_string(l.level) + " " + l.xref + "|" + l.tag + "|" +
               l.value + "|" + l.pointer + "\n";
    return out;
}

TEST(RecordLines, ParsedAsTheFileHasThem) {
    const struct {
        const char* text;
        bool gedcom7;
        const char* lines;
    } cases[] = {
        {"0 @I1@ INDI\r\n1 NOTE a\r\n2 CONT b\r\n2 CONC c\r\n1 SOUR @S1@\n", false,
         "5:0 @I1@|INDI||\n6:1 |NOTE|a\nbc|\n9:1 |SOUR||@S1@\n"},
        // 5.5.1 unescapes every @@, 7 only a leading one; a date escape is no pointer.
        {"0 @I1@ INDI\n1 EMAIL a@@b.c\n1 DATE @#DJULIAN@ 1700\n", false,
         "5:0 @I1@|INDI||\n6:1 |EMAIL|a@b.c|\n7:1 |DATE|@#DJULIAN@ 1700|\n"},
        {"0 @I1@ INDI\n1 NOTE @@me a@@b\n", true, "5:0 @I1@|INDI||\n6:1 |NOTE|@me a@@b|\n"},
        // Padded lines, a tab in a value, a line without a level, a continuation with nothing above to continue.
        {"  0   @F1@   FAM\r  1 HUSB  @I1@\rjunk\r1 CONT lost\r", false,
         "5:0 @F1@|FAM||\n6:1 |HUSB||@I1@\n8:1 |CONT|lost|\n"},
        {"0 @I1@ INDI\n1 NAME A\tB\n", false, "5:0 @I1@|INDI||\n6:1 |NAME|A B|\n"},
    };
    for (const auto& c : cases) EXPECT_EQ(joined(parseRecordLines(c.text, 5, c.gedcom7)), c.lines) << c.text;
}

TEST(RecordLines, EachRecordReadAgainAndAFileChangedSaysSo) {
    const std::string body = TempGedcom::lines(
        {"0 HEAD", "1 CHAR UTF-8", "0 @I1@ INDI", "1 NAME A /B/", "1 _X y", "0 @S1@ SOUR", "1 TITL T", "0 TRLR"});
    // The same records as UTF-16 with a byte-order mark: places are those of its UTF-8 form.
    std::string utf16 = "\xFF\xFE";
    for (char c : body) utf16 += std::string{c, '\0'};
    for (const std::string& bytes : {body, utf16}) {
        TempGedcom f(bytes);
        RecordStore s;
        loadInto(s, f.path());
        const RecordLines ind = readRecordLines(s, s.ind(1).span);
        ASSERT_EQ(ind.status, RecordLinesStatus::Read);
        EXPECT_EQ(joined(ind.lines), "3:0 @I1@|INDI||\n4:1 |NAME|A /B/|\n5:1 |_X|y|\n");
        EXPECT_EQ(joined(readRecordLines(s, s.sou(1).span).lines), "6:0 @S1@|SOUR||\n7:1 |TITL|T|\n");
        std::ofstream(f.path(), std::ios::app) << "0 TRLR\r\n";
        EXPECT_EQ(readRecordLines(s, s.ind(1).span).status, RecordLinesStatus::FileChanged);
    }
    RecordStore hand;
    hand.addIndividual(1);
    EXPECT_EQ(readRecordLines(hand, hand.ind(1).span).status, RecordLinesStatus::NotKept);
}

TEST(RecordLines, ReadAgainFromAnArchive) {
    RecordStore s;
    loadInto(s, TOVEL_FIXTURES "/gedcom7.gdz");
    ASSERT_GE(s.IndividualCount, 1);
    const RecordLines ind = readRecordLines(s, s.ind(1).span);
    ASSERT_EQ(ind.status, RecordLinesStatus::Read);
    ASSERT_FALSE(ind.lines.empty());
    EXPECT_EQ(ind.lines[0].tag, "INDI");
    EXPECT_EQ(ind.lines[0].lineNumber, s.ind(1).span.line);
}

}  // namespace
}  // namespace tovel
