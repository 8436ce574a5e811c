// SPDX-License-Identifier: GPL-3.0-or-later
// Hostile files load with the reader's messages only, hold what they say, and
// every window command on them ends with the messages its Part has and no
// other; run in-process so that the sanitizer build checks all of it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <set>

#include "HostileFiles.h"
#include "RecordingSink.h"
#include "TempGedcom.h"
#include "browser/Browser.h"
#include "drawing/FixedWidthCanvas.h"
#include "find/FindWindowLogic.h"
#include "find/Queries.h"
#include "lineage/DescendentCounts.h"
#include "relationship/Relationship.h"
#include "reports/Statistics.h"
#include "tree/TreeCommands.h"
#include "tree/TreeReroot.h"
#include "tree/TreeViewFile.h"
#include "webpage/DescendantsPage.h"

using namespace tovel;
using namespace tovel::test;

namespace hostile_files_test {

// What the commands below may say on any file: the descendants page's note
// on a child met before its parent and its refusal of a deep line, the names
// reports' refusal of a large file, the tree's "Count descendents" box and
// the refusals of "Show parents".
bool commandMessage(const std::string& text) {
    for (const char* known :
         {"Strange. Could not find person in rec(0 array", "Too many generations. Cannot generate.",
          kTooManyIndividuals, "No parent information.", "Parent information already displayed", kParentsDoNotFit})
        if (text == known) return true;
    return text.rfind("Children:", 0) == 0;
}

// Every list and page, every report, both trees and the tree window's popup
// commands on every person entry, the relationship of a few pairs, the find
// window's search and questions, and the descendants page.
void runEveryCommand(Tovel1& state, RecordingSink& sink) {
    RecordStore& s = state.store;
    const int32_t last = s.IndividualCount;
    for (const char* kind : {"ALLINDS", "ALLFAMS", "ALLSOUR", "ALLNOTS", "ALLOCCU", "ALLBIRT", "ALLDEAT", "ALLMARR"}) {
        Browser browser(state, sink);
        browser.receive(BrowserRequest::list(*browserViewNamed(kind)));
        browser.gridLoad();
    }
    for (RecordKind kind : kRecordKinds) {
        for (int32_t n : {0, 1, 2, last}) {
            Browser browser(state, sink);
            browser.receive(BrowserRequest::page(kind, pageRecord(kind, n)));
            browser.gridLoad();
        }
    }
    ReportWindow window;
    for (const char* kind : {"Basic", "GivenNames", "ChildNaming", "GedcomIntegrity"})
        statistics(kind, state, sink, window);
    for (auto [a, b] : {std::pair{1, 2}, std::pair{2, 1}, std::pair{last, 1}}) findRelationship(state, a, b);

    FindWindowLogic find(state);
    find.Form_Load();
    find.Text1 = "a";
    find.Check4 = find.Check5 = true;
    find.Command1_Click();
    find.Combo1_Click(1);
    for (int32_t q = 0; q < kQuestionCount; ++q) {
        find.Combo2ListIndex = q;
        find.Combo2_Click();
        if (questionTakesN(q)) {
            find.Text2 = "1";
            find.Command5_Click();
        }
    }

    const int32_t top = personWithMostDescendants(s);
    (void)countDescendentsMessage(s, 1);
    for (int32_t p : {1, top}) (void)descendantsPage(s, p, DateParts{1, 6, 2024}, sink);

    for (int32_t person : {1, top}) {
        FixedWidthCanvas canvas;
        s.CurrentIndividual = person;
        TreeCommands tree(state, sink, canvas);
        tree.firstShowing(0);
        const int32_t entries = std::min(tree.tree().treePersonCount, 40);
        for (int32_t e = 1; e <= entries; ++e) {
            for (void (TreeCommands::*item)() :
                 {&TreeCommands::mnuShowDesEldest_Click, &TreeCommands::mnuShowDesMostDes_Click,
                  &TreeCommands::mnuNextSpouse_Click, &TreeCommands::mnuCountDes_Click,
                  &TreeCommands::mnuTriangle_Click, &TreeCommands::mnuShowParents_Click,
                  &TreeCommands::mnuSetTop_Click}) {
                const PersonNode& n = tree.tree().person(std::min(e, tree.tree().treePersonCount));
                tree.Form_MouseDown(kRightButton, 0, n.left + 1, n.top + 1);
                (tree.*item)();
                tree.paint(canvas);
            }
            tree.arrowClick(TreeButton::UpArrow);
            tree.arrowClick(TreeButton::DownArrow);
            tree.Toolbar1_ButtonClick("GoBack");
        }
        TreeState copy;
        EXPECT_TRUE(treeViewFromText(copy, state, treeViewText(tree.tree(), s.CurrentFilePath)));
        EXPECT_EQ(copy.treePersonCount, tree.tree().treePersonCount);
    }
}

// Loads the file, then runs every command; the state is left for more checks.
std::unique_ptr<Tovel1> loadAndRun(const HostileFile& file) {
    SCOPED_TRACE(file.name);
    auto state = std::make_unique<Tovel1>();
    state->todayOverride = DateParts{1, 6, 2024};
    TempGedcom f(file.bytes);
    RecordingListener l = loadInto(state->store, f.path());
    EXPECT_EQ(l.messages, file.loadMessages);
    EXPECT_EQ(l.ends, 1);
    RecordingSink sink;
    runEveryCommand(*state, sink);
    for (const std::string& m : sink.messages) EXPECT_TRUE(commandMessage(m)) << m;
    return state;
}

TEST(HostileFiles, SmallOnesLoadAndEveryCommandEnds) {
    for (auto make : smallHostileFiles()) loadAndRun(make());
}

TEST(HostileFiles, FullStoreLoadsAndEveryCommandEnds) {
    auto state = loadAndRun(fullFile());
    const RecordStore& s = state->store;
    EXPECT_EQ(s.IndividualCount, 40000);
    EXPECT_EQ(s.FamilyCount, 40000);
    EXPECT_EQ(s.fam(40000).husbandIndex, 0);
    EXPECT_EQ(s.fam(39999).husbandIndex, 39999);
    EXPECT_EQ(s.fam(19999).childIndexes[2], 39999);
}

// Inputs that once crashed or hung something are kept in fixtures/fuzz/
// (and seed the GEDCOM fuzz target): each loads and every command ends.
TEST(HostileFiles, FuzzFindingsLoadAndEveryCommandEnds) {
    namespace fs = std::filesystem;
    int files = 0;
    for (const auto& entry : fs::directory_iterator(fs::path(TOVEL_FIXTURES) / "fuzz")) {
        // Read whole too: slots beyond 10 and 20 are then kept.
        for (bool whole : {false, true}) {
            SCOPED_TRACE(entry.path().filename().string() + (whole ? " read whole" : ""));
            Tovel1 state;
            state.todayOverride = DateParts{1, 6, 2024};
            state.store.wholeFile = whole;
            loadInto(state.store, entry.path().string());
            RecordingSink sink;
            runEveryCommand(state, sink);
            for (const std::string& m : sink.messages) EXPECT_TRUE(commandMessage(m)) << m;
        }
        ++files;
    }
    EXPECT_GT(files, 0);
}

// Read whole, a person with 30 spouse families and families of 50 children
// keep every one, and every command meets them and ends.
TEST(HostileFiles, SlotsBeyondTheLimitsReadWhole) {
    std::vector<std::string> ls = {"0 @I1@ INDI", "1 NAME Many /Wives/", "1 SEX M"};
    for (int f = 1; f <= 30; ++f) ls.push_back("1 FAMS @F" + std::to_string(f) + "@");
    int person = 1;
    for (int f = 1; f <= 30; ++f) {
        ls.push_back("0 @F" + std::to_string(f) + "@ FAM");
        ls.push_back("1 HUSB @I1@");
        for (int c = 0; c < (f <= 2 ? 50 : 1); ++c) ls.push_back("1 CHIL @I" + std::to_string(++person) + "@");
    }
    for (int i = 2; i <= person; ++i) {
        ls.push_back("0 @I" + std::to_string(i) + "@ INDI");
        ls.push_back("1 NAME Child" + std::to_string(i) + " /Wives/");
        ls.push_back("1 BIRT");
        ls.push_back("2 DATE " + std::to_string(1800 + i % 40));
    }
    Tovel1 state;
    state.todayOverride = DateParts{1, 6, 2024};
    state.store.wholeFile = true;
    RecordingListener l = loadText(state.store, TempGedcom::lines(ls));
    EXPECT_TRUE(l.messages.empty());
    ASSERT_EQ(state.store.ind(1).spouseFamiliesInUse(), 30);
    ASSERT_EQ(state.store.fam(2).childrenInUse(), 50);
    EXPECT_EQ(getChildCount(state.store, 1), 128);
    EXPECT_EQ(getDescendentCount(state.store, 1), 128);
    RecordingSink sink;
    runEveryCommand(state, sink);
    for (const std::string& m : sink.messages) EXPECT_TRUE(commandMessage(m)) << m;
}

// Eight generations, each family listing its child 20 times, the last
// person his own child 20 times: the walk once went down each of the 20^8
// lines and never ended.
TEST(HostileFiles, RepeatedChildFixtureCounts) {
    RecordStore s;
    loadInto(s, std::string(TOVEL_FIXTURES) + "/fuzz/repeated-child.ged");
    EXPECT_EQ(countDescendentsMessage(s, 1), "Children: 2147483647  Spouses: 2147483647  maxGen: 9");
    // Person 7 lists 8 twenty times, 8 lists 9 twenty times, 9 himself twenty
    // times (passed over): 20 + 400 + 8000 children, and one spouse link for
    // each of the 1 + 20 + 400 people expanded.
    EXPECT_EQ(countDescendentsMessage(s, 7), "Children: 8420  Spouses: 421  maxGen: 3");
}

// What the files hold after the load: cycles and repeats are kept as the file
// has them, numbers find their records whatever the order, bytes are kept.
TEST(HostileFiles, WhatTheLoadKeeps) {
    {
        RecordStore s;
        loadText(s, cyclesFile().bytes);
        EXPECT_EQ(s.fam(1).childIndexes[1], 1);  // Adam is his own son
        EXPECT_EQ(s.ind(1).parentFamilyIndex, 1);
        // Each line is followed down to where it turns back to someone on it:
        // Adam (2 children), Cain, Ada, Abel (2), Eve (2) at the fifth level.
        EXPECT_EQ(countDescendentsMessage(s, 1), "Children: 8  Spouses: 5  maxGen: 5");
    }
    {
        RecordStore s;
        s.wholeFile = false;  // the older limits: ten families a person, twenty children a family
        loadText(s, repeatsFile().bytes);
        EXPECT_EQ(s.ind(1).spouseFamilyCount, 10);
        for (int k = 1; k <= 10; ++k) EXPECT_EQ(s.ind(1).spouseFamilyIndexes[k], 1);
        EXPECT_EQ(s.fam(1).childCount, 20);
        // Ten families of twenty times the same child, then one line down 30 generations.
        EXPECT_EQ(getChildCount(s, 1), 200);
        EXPECT_EQ(getMaxGeneration(s, 1), 30);
        EXPECT_EQ(getDescendentCount(s, 1), INT32_MAX);
    }
    {
        RecordStore s;
        loadText(s, outOfOrderFile().bytes);
        ASSERT_EQ(s.IndividualCount, 5);
        EXPECT_EQ(s.FamilyCount, 2);
        EXPECT_EQ(s.CharacterSet, "ANSEL");
        const FamilyRecord& f30 = s.fam(1);
        // A pointer names its record exactly: @I0090@ is not @I90@.
        EXPECT_EQ(f30.husbandIndex, 0);
        // The first of the two records numbered 7.
        EXPECT_EQ(s.ind(f30.wifeIndex).name, "Seven /Early/");
        EXPECT_EQ(s.ind(f30.childIndexes[1]).name, "Five /Late/");
        EXPECT_EQ(f30.childIndexes[2], 0);
        EXPECT_EQ(s.ind(s.fam(s.ind(f30.childIndexes[1]).spouseFamilyIndexes[1]).childIndexes[1]).name, "One /Late/");
        EXPECT_EQ(s.SourceCount, 2);
        EXPECT_EQ(s.NoteCount, 1);
    }
    {
        RecordStore s;
        loadText(s, noBlanksFile().bytes);
        EXPECT_EQ(s.IndividualCount, 2);
        EXPECT_EQ(s.ind(1).name, "");
        EXPECT_EQ(s.ind(2).name, "Al");
        // "0@I1@INDI" opens no record; the child @I2@ is the first individual.
        EXPECT_EQ(s.fam(1).childIndexes[1], 1);
    }
    {
        RecordStore s;
        loadText(s, nulFile().bytes);
        EXPECT_EQ(s.ind(1).name, std::string("Jo\0hn /Sm\0ith/", 14));
        EXPECT_EQ(s.ind(2).number, 2);
        EXPECT_EQ(s.fam(1).childIndexes[1], 2);
    }
    {
        RecordStore s;
        loadText(s, hugeNameFile().bytes);
        // The blank that ends the surname, just inside its slash, is trimmed.
        EXPECT_EQ(s.ind(1).name.size(), (size_t{1} << 20) + 1002);
        EXPECT_EQ(s.ind(1).note().size(), size_t{2} << 20);
        EXPECT_EQ(s.fam(1).childIndexes[1], 2);
    }
}

}  // namespace hostile_files_test
