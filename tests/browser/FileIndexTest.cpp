// SPDX-License-Identifier: GPL-3.0-or-later
// The file's index read again after the load: whole, for one record's
// pointers, or for the passed-by records alone, in blocks across a large file.
#include <gtest/gtest.h>

#include "TempGedcom.h"
#include "browser/FileIndex.h"
#include "records/RecordStore.h"

using namespace tovel;
using namespace tovel::test;

namespace {

// Flattens the backlinks to one string in the order the index returns them, so comparing two
// indexes also catches a changed order. A citation shows as kind:record:fact:page; with a
// semicolon after it.
std::string backlinksText(const FileIndex& index, const std::string& xref) {
    std::string s;
    for (const Backlink& b : index.backlinks(xref))
        s += std::to_string(static_cast<int>(b.kind)) + ":" + std::to_string(b.record) + ":" + b.fact + ":" + b.page +
             ";";
    return s;
}

// Takes the repositories before the media whatever their order in the file, and gives only the
// number of a record's lines, not their text.
std::string othersText(const FileIndex& index) {
    std::string s;
    for (const auto* list : {&index.repositories, &index.media})
        for (const OtherRecord& r : *list) s += r.xref + "=" + r.title + "/" + std::to_string(r.lines.size()) + ";";
    return s;
}

// `people` people, each citing @S1@ (and every third the note @N1@), with a
// repository and a media record among them and at the end.
std::string pointingFile(int people, const std::string& eol, const std::string& indent = "") {
    std::vector<std::string> ls = {"0 HEAD",        "1 CHAR UTF-8", "0 @S1@ SOUR",
                                   "1 TITL Census", "1 REPO @R1@",  "0 @N1@ NOTE A note"};
    for (int i = 1; i <= people; ++i) {
        ls.push_back("0 @I" + std::to_string(i) + "@ INDI");
        ls.push_back("1 NAME Person" + std::to_string(i) + " /Long-surname-to-fill-the-blocks/");
        ls.push_back("1 BIRT");
        ls.push_back("2 SOUR @S1@");
        ls.push_back("3 PAGE p. " + std::to_string(i));
        if (i % 3 == 0) ls.push_back("1 NOTE @N1@");
        // Integer division: with 30000 people the repository follows person 15000, with 3 it
        // follows the first. Putting it between people makes the index find a passed-by record in
        // the middle of the file, not only at its end.
        if (i == people / 2) {
            ls.push_back("0 @R1@ REPO");
            ls.push_back("1 NAME Record office");
        }
    }
    ls.push_back("0 @O1@ OBJE");
    ls.push_back("1 FILE photo.jpg");
    ls.push_back("0 TRLR");
    // Some writers put blanks before a line's level.
    for (std::string& l : ls) l.insert(0, indent);
    return TempGedcom::lines(ls, eol);
}

TEST(FileIndex, EachNeedReadsWhatTheWholeIndexHolds) {
    // Large enough for several blocks of the reading, in each line end.
    const struct {
        const char* name;
        std::string eol, indent;
    } shapes[] = {{"LF", "\n", ""},
                  {"CR LF", "\r\n", ""},
                  {"CR", "\r", ""},
                  {"blank first", "\n", " "},
                  {"tab first", "\r\n", "\t"}};
    for (const auto& shape : shapes) {
        SCOPED_TRACE(shape.name);
        const int people = 30000;
        TempGedcom f(pointingFile(people, shape.eol, shape.indent));
        RecordStore store;
        loadInto(store, f.path());
        // Stops here if the load fell short, since the counts below are worked out from `people`.
        ASSERT_EQ(store.IndividualCount, people);

        const FileIndex whole = buildFileIndex(store);
        ASSERT_TRUE(whole.read);
        // Each person cites @S1@ once, giving 30000 backlinks, and every third has the note,
        // giving 10000. The last page, "p. 30000", shows that the end of the file was reached and
        // that backlinks come in file order.
        EXPECT_EQ(whole.backlinks("@S1@").size(), static_cast<size_t>(people));
        EXPECT_EQ(whole.backlinks("@N1@").size(), static_cast<size_t>(people / 3));
        EXPECT_EQ(whole.backlinks("@S1@").back().page, "p. " + std::to_string(people));
        // Two lines each: the level 0 line and the one line below it.
        EXPECT_EQ(othersText(whole), "@R1@=Record office/2;@O1@=photo.jpg/2;");

        for (const std::string xref : {"@S1@", "@N1@", "@R1@"}) {
            // An index built for one cross-reference must give that record's backlinks exactly as
            // the whole index does and still hold the passed-by records.
            const FileIndex one = buildFileIndex(store, {true, xref});
            EXPECT_EQ(backlinksText(one, xref), backlinksText(whole, xref)) << xref;
            EXPECT_EQ(othersText(one), othersText(whole));
            EXPECT_TRUE(one.serves({true, xref}));
            // An empty cross-reference asks for the pointers to all records, which an index built
            // for one of them cannot answer.
            EXPECT_FALSE(one.serves({true, {}}));
        }
        // With false no pointers are gathered at all, so this index serves no request for
        // backlinks, while the whole index serves any single record.
        const FileIndex none = buildFileIndex(store, {false, {}});
        EXPECT_TRUE(none.pointedAt.empty());
        EXPECT_EQ(othersText(none), othersText(whole));
        EXPECT_FALSE(none.serves({true, "@S1@"}));
        EXPECT_TRUE(whole.serves({true, "@S1@"}));
    }
}

TEST(FileIndex, AFileChangedSinceTheLoadIsNotRead) {
    TempGedcom f(pointingFile(3, "\n"));
    RecordStore store;
    loadInto(store, f.path());
    { std::ofstream(f.path(), std::ios::app) << "0 @I9@ INDI\n"; }
    // The inner block above closes the stream first, so the added line is in the file by now. The
    // index must notice that the file is no longer the one loaded and report it as not read.
    EXPECT_FALSE(buildFileIndex(store).read);
}

}  // namespace
