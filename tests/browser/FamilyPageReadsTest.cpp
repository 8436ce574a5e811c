// SPDX-License-Identifier: GPL-3.0-or-later
// A family's page reads the family and its children from an archive or a
// UTF-16 file at one pass over it, not a pass a child: the bytes the process
// reads, as the kernel counts them, tell the passes apart.
#include <gtest/gtest.h>

#include <string>

#include "BrowserTestSupport.h"
#include "BytesRead.h"
#include "records/RecordLines.h"

using namespace tovel;
using namespace tovel::test;

namespace {

constexpr int kChildren = 6;

// A family of six children, each with its tie to the family, among enough
// other people that a pass over the file outweighs all else the page reads.
std::string familyText() {
    std::string s = "0 HEAD\n1 GEDC\n2 VERS 5.5.1\n1 CHAR UTF-8\n0 @F1@ FAM\n1 HUSB @I1@\n";
    for (int c = 1; c <= kChildren; ++c) s += "1 CHIL @I" + std::to_string(c + 1) + "@\n";
    s += "0 @I1@ INDI\n1 NAME Adam /Stone/\n1 FAMS @F1@\n";
    for (int c = 1; c <= kChildren; ++c)
        s += "0 @I" + std::to_string(c + 1) + "@ INDI\n1 NAME Child" + std::to_string(c) +
             " /Stone/\n1 FAMC @F1@\n2 PEDI " + (c % 2 ? "birth" : "adopted") + "\n";
    for (int i = 100; i < 3000; ++i)
        s += "0 @I" + std::to_string(i) + "@ INDI\n1 NAME Other" + std::to_string(i) + " /Filler/\n";
    return s + "0 TRLR\n";
}

std::string utf16(const std::string& ascii) {
    std::string out = "\xFF\xFE";
    for (char c : ascii) out.append({c, '\0'});
    return out;
}

TEST(FamilyPage, ReadsTheFamilyAndItsChildrenAtOnePass) {
    if (bytesRead() < 0) GTEST_SKIP() << "no /proc/self/io to count the bytes read";
    const std::string text = familyText();
    for (const bool archive : {true, false}) {
        SCOPED_TRACE(archive ? "archive" : "UTF-16");
        TempGedcom file(archive ? std::string() : utf16(text), archive ? ".gdz" : ".ged");
        if (archive) writeStoredArchive(file.path(), {{"gedcom.ged", text}});
        Tovel1 state;
        loadInto(state.store, file.path());
        RecordStore& s = state.store;
        ASSERT_EQ(s.FamilyCount, 1);
        ASSERT_EQ(s.fam(1).childrenInUse(), kChildren);

        // One pass, to measure the others by.
        int64_t before = bytesRead();
        ASSERT_EQ(readRecordLines(s, s.ind(1).span).status, RecordLinesStatus::Read);
        const int64_t pass = bytesRead() - before;
        ASSERT_GT(pass, static_cast<int64_t>(text.size()) / 2);

        RecordingSink sink;
        Browser b(state, sink);
        s.CurrentFamily = 1;
        state.BrowserRequest = viewNamed("FAM");
        before = bytesRead();
        b.gridLoad();
        const int64_t page = bytesRead() - before;
        EXPECT_LT(page, pass + pass / 2) << page << " bytes against " << pass << " a pass";

        const std::string rows = render(b);
        for (int c = 1; c <= kChildren; ++c) {
            const std::string row = "Child " + std::to_string(c) + " relationship\t" + (c % 2 ? "birth" : "adopted");
            EXPECT_NE(rows.find(row), std::string::npos) << row << "\n" << rows;
        }
    }
}

}  // namespace
