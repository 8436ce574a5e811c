// SPDX-License-Identifier: GPL-3.0-or-later
#include "RecordingSink.h"
#include "tree/TreeViewFile.h"

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include "FullDisk.h"
#include "RecordingCanvas.h"
#include "TreeTestSupport.h"
#include "tree/TreeLayout.h"

using namespace tovel;
using tovel::test::RecordingSink;
using tovel::test::StoreBuilder;
namespace fs = std::filesystem;

namespace {

// A fresh directory for temp.gds, removed with the object.
struct TempDir {
    // Holds the only path the tests hand out, so whatever a save leaves behind lands here, where
    // names() can list it.
    fs::path dir;
    TempDir() {
        static int serial = 0;
        // The process id keeps test programs running at the same time apart, and the counter keeps
        // directories made within one process apart, so no test finds another's temp.gds.
        dir = fs::temp_directory_path() / ("tovel-view-" + std::to_string(::getpid()) + "-" + std::to_string(++serial));
        fs::create_directories(dir);
    }
    // remove_all deletes a symbolic link itself and does not follow it, so the test that links
    // temp.gds to /dev/zero is cleaned up like the others, and a directory standing in for the
    // file goes too.
    ~TempDir() { fs::remove_all(dir); }
    std::string file() const { return (dir / kTreeViewFileName).string(); }
    // Replaces whatever the file held. Binary mode keeps each CR LF as given, and the temporary
    // stream is flushed and closed at the end of the statement, so the text is on disk before the
    // next call reads it.
    void write(const std::string& text) const { std::ofstream(file(), std::ios::binary) << text; }
    std::string read() const {
        std::ifstream in(file(), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    // Lists every entry of the directory, so comparing with the single name temp.gds also shows
    // that a save left no helper file. The iteration order is unspecified, so a comparison with
    // several names would need sorting first.
    std::vector<std::string> names() const {
        std::vector<std::string> n;
        for (const auto& e : fs::directory_iterator(dir)) n.push_back(e.path().filename().string());
        return n;
    }
};

// Every field of every entry, in use or not, and the counts, selection and
// previous view.
std::string everythingAndPrevious(const TreeState& t) {
    // Used where a failed call must leave the state alone: a test takes this text before and after
    // and compares. Of the previous view only the flag and the two counts go in;
    // selectionAndPrevious covers what its tables hold.
    std::string s = std::to_string(t.treePersonCount) + " " + std::to_string(t.treeFamilyCount) + " sel " +
                    std::to_string(t.selectedPerson) + " " + std::to_string(t.selectedFamily) + " prev " +
                    std::to_string(t.GoBackAvailable) + " " + std::to_string(t.prevPersonCount) + " " +
                    std::to_string(t.prevFamilyCount) + "\n";
    for (const PersonNode& n : t.persons) {
        for (int32_t v : {n.individual, n.childOrdinal, n.spouseFamilyOrdinal, n.left, n.top, n.width, n.height})
            s += std::to_string(v) + " ";
        s += n.label + "\n";
    }
    for (const FamilyNode& n : t.families)
        for (int32_t v : {n.family, n.head, n.indStart, n.rowLeft, n.lineTop, n.rowWidth, n.bandHeight, n.childCount,
                          n.continuingChild})
            s += std::to_string(v) + " ";
    return s;
}

// For a read that succeeds, where the current tables are meant to change but the selection and the
// previous view are not. It takes the number and label of each previous person and the number and
// child count of each previous family.
std::string selectionAndPrevious(const TreeState& t) {
    std::string s = std::to_string(t.selectedPerson) + " " + std::to_string(t.selectedFamily) + " " +
                    std::to_string(t.GoBackAvailable) + " " + std::to_string(t.prevPersonCount) + " " +
                    std::to_string(t.prevFamilyCount);
    for (const PersonNode& n : t.prevPersons) s += " " + std::to_string(n.individual) + " " + n.label;
    for (const FamilyNode& n : t.prevFamilies) s += " " + std::to_string(n.family) + " " + std::to_string(n.childCount);
    return s;
}

// Ann and Bob /Ox/ have Cy and Di; Cy is Eve's husband, without children.
StoreBuilder smallFamily() {
    // Ann has number 1 but is the wife, so family 1 is made with husband 2 and wife 1. A tree from
    // person 1 therefore has Bob as the spouse in entry 2, and one from person 2 has Ann there.
    StoreBuilder b;
    b.person(1, "Ann /Ox/", "F");
    b.person(2, "Bob /Ox/", "M");
    b.person(3, "Cy /Ox/", "M");
    b.person(4, "Di /Ox/", "F");
    b.person(5, "Eve /Yew/", "F");
    b.family(1, 2, 1, {3, 4});
    b.family(2, 3, 5, {});
    b.done();
    // The quotes in the path make each save double them. Tests that read a view naming x.ged set
    // this field to x.ged first, because treeReadFromFile refuses a view that names another file.
    b.store.CurrentFilePath = "/home/u/my \"family\".ged";
    return b;
}

// Gives a tree with fixed measures, so that its numbers can be written out in expected text: the
// top person comes out at top 40 with height 20. prepareTree has to run first, as layoutManager
// places the entries it made.
void prepareLaidOut(TreeState& t, Tovel1& s, int32_t top) {
    test::RecordingCanvas canvas;
    t.lineHeight = 20;
    t.toolbarHeight = 40;
    prepareTree(t, s, top, false);
    layoutManager(t, s.store, canvas);
}

TEST(TreeViewFile, WritesTheTablesLineByLine) {
    StoreBuilder b = smallFamily();
    TreeState t;
    prepareLaidOut(t, b.state, 1);
    ASSERT_EQ(t.treeFamilyCount, 1);
    // A person line gives width before top: -35,70,40,20 is left -35, width 70, top 40, height 20.
    // Labels are quoted because they can hold a comma, as in "OX, Ann", and a quote inside a text
    // is doubled, as in the path.
    EXPECT_EQ(treeViewText(t, b.store.CurrentFilePath),
              "\"TREEVIEW\"\r\n"
              "\"/home/u/my \"\"family\"\".ged\"\r\n"
              "4,1\r\n"
              "1,\"OX, Ann\",0,1,-35,70,40,20\r\n"
              "2,\"OX, Bob\",0,0,-35,70,67,20\r\n"
              "3,\"Cy\",1,1,-28,20,140,20\r\n"
              "4,\"Di\",2,1,12,20,140,20\r\n"
              "1,1,2,1,-28,60,60,1\r\n"
              "\"ENDTREEVIEW\"\r\n");

    // The top alone: marker, path, counts, the person and the end marker.
    TreeState alone;
    alone.treePersonCount = 1;
    PersonNode& top = alone.person(1);
    // Four different measures show the order in the file: top 400 and width 300 are written as
    // 300,400. The two ordinals change places as well, the 1,0 given here becoming 0,1 in the
    // line.
    top = PersonNode{5, "Jo \"Sunny\" /Ray/", 1, 0, -150, 400, 300, 195};
    EXPECT_EQ(
        treeViewText(alone, ""),
        "\"TREEVIEW\"\r\n\"\"\r\n1,0\r\n5,\"Jo \"\"Sunny\"\" /Ray/\",0,1,-150,300,400,195\r\n\"ENDTREEVIEW\"\r\n");
}

TEST(TreeViewFile, SaveThenOpenGivesTheSamePicture) {
    StoreBuilder b = smallFamily();
    // The name has to change before prepareLaidOut, which builds the labels from the records.
    b.store.individuals.at(4).name = "Di \"Dot\" /Ox/";
    TempDir d;
    RecordingSink sink;
    TreeState t;
    prepareLaidOut(t, b.state, 2);
    t.person(3).spouseFamilyOrdinal = 2;  // as "Next spouse" leaves it
    // A label that already holds doubled quotes, a comma and a closing quote. Each quote is
    // doubled once more in the file, so a reader that undoubled twice, or stopped at the first
    // quote followed by a comma, would give a different label.
    t.person(3).label = "say \"\"hi\"\", \"";
    ASSERT_TRUE(treeSaveToFile(t, b.state, d.file(), sink));
    EXPECT_EQ(d.names(), std::vector<std::string>{kTreeViewFileName});
    const std::string saved = everythingAndPrevious(t);

    TreeState other;
    // Differs from the gap of 100 that a fresh TreeState uses, so the band height of 125 checked
    // below can only come from the state that reads, not from the one that saved.
    other.generationGap = 125;
    prepareLaidOut(other, b.state, 3);  // Cy and his childless marriage
    other.selectedPerson = 2;
    other.selectedFamily = 1;
    treeSavePrev(other);
    // Puts values in every family entry that reading would not produce: family 1 has 2 children,
    // not 7, and the gap is 125, not 9. Entry 1 then shows that reading sets both fields, and
    // entry 2, beyond the one family read, that it is left alone. treeSavePrev runs before this,
    // so the previous view does not get them.
    for (FamilyNode& f : other.families) {
        f.childCount = 7;
        f.bandHeight = 9;
    }
    const std::string prevView = selectionAndPrevious(other);
    ASSERT_TRUE(treeReadFromFile(other, b.state, d.file(), sink));
    EXPECT_TRUE(sink.messages.empty());

    // Equal counts are required before going on, since the loops below use t's counts to index
    // both states.
    ASSERT_EQ(other.treePersonCount, t.treePersonCount);
    ASSERT_EQ(other.treeFamilyCount, t.treeFamilyCount);
    for (int32_t p = 1; p <= t.treePersonCount; ++p) {
        SCOPED_TRACE("person " + std::to_string(p));
        const PersonNode &a = t.person(p), &r = other.person(p);
        EXPECT_EQ(r.individual, a.individual);
        EXPECT_EQ(r.label, a.label);
        EXPECT_EQ(r.childOrdinal, a.childOrdinal);
        EXPECT_EQ(r.spouseFamilyOrdinal, a.spouseFamilyOrdinal);
        EXPECT_EQ(r.left, a.left);
        EXPECT_EQ(r.top, a.top);
        EXPECT_EQ(r.width, a.width);
        EXPECT_EQ(r.height, a.height);
    }
    for (int32_t f = 1; f <= t.treeFamilyCount; ++f) {
        SCOPED_TRACE("family " + std::to_string(f));
        const FamilyNode &a = t.family(f), &r = other.family(f);
        EXPECT_EQ(r.family, a.family);
        EXPECT_EQ(r.head, a.head);
        EXPECT_EQ(r.indStart, a.indStart);
        EXPECT_EQ(r.continuingChild, a.continuingChild);
        EXPECT_EQ(r.rowLeft, a.rowLeft);
        EXPECT_EQ(r.rowWidth, a.rowWidth);
        EXPECT_EQ(r.lineTop, a.lineTop);
        // Not in the file: from the record and the gap in use.
        EXPECT_EQ(r.childCount, b.store.fam(a.family).childCount);
        EXPECT_EQ(r.bandHeight, 125);
    }
    // Neither the selection nor the previous view is touched; the entries
    // beyond the counts keep what they held.
    EXPECT_EQ(selectionAndPrevious(other), prevView);
    EXPECT_EQ(other.family(2).childCount, 7);
    EXPECT_EQ(other.family(2).bandHeight, 9);

    // Saving changes nothing and writes the same file again.
    EXPECT_EQ(everythingAndPrevious(t), saved);
    const std::string first = d.read();
    // The tables saved here came from the file itself, so equal bytes mean that reading lost
    // nothing that is written, the doubled quotes included.
    ASSERT_TRUE(treeSaveToFile(other, b.state, d.file(), sink));
    EXPECT_EQ(d.read(), first);
}

TEST(TreeViewFile, SavingReplacesTheOldView) {
    StoreBuilder b = smallFamily();
    TempDir d;
    // The old text is 88 bytes and the new view 80, so writing over it in place without cutting
    // the file would leave 8 old bytes at the end.
    d.write("an old view that is much longer than the new one will be, so that leftovers would show\r\n");
    RecordingSink sink;
    TreeState t;
    t.treePersonCount = 1;
    t.person(1) = PersonNode{1, "A", 1, 0, 1, 2, 3, 4};
    ASSERT_TRUE(treeSaveToFile(t, b.state, d.file(), sink));
    EXPECT_EQ(d.read(),
              "\"TREEVIEW\"\r\n\"/home/u/my \"\"family\"\".ged\"\r\n1,0\r\n1,\"A\",0,1,1,3,2,4\r\n\"ENDTREEVIEW\"\r\n");
    EXPECT_EQ(d.names(), std::vector<std::string>{kTreeViewFileName});
}

TEST(TreeViewFile, SaveFailureShowsAMessageAndLeavesNoFileBehind) {
    StoreBuilder b = smallFamily();
    TempDir d;
    RecordingSink sink;
    TreeState t;
    prepareLaidOut(t, b.state, 1);
    // A directory where the file should be: the new file cannot take its place.
    fs::create_directory(d.file());
    EXPECT_FALSE(treeSaveToFile(t, b.state, d.file(), sink));
    // The second failure comes from a parent directory that does not exist, so no file can be made
    // there at all. Each failed call adds one message, hence two in the list.
    EXPECT_FALSE(treeSaveToFile(t, b.state, (d.dir / "missing" / kTreeViewFileName).string(), sink));
    EXPECT_EQ(sink.messages, (std::vector<std::string>{kViewNotSaved, kViewNotSaved}));
    // The one name left is the directory made above, so the failed save also removed any file it
    // had begun.
    EXPECT_EQ(d.names(), std::vector<std::string>{kTreeViewFileName});
    EXPECT_TRUE(fs::is_directory(d.file()));
}

// The base for the reading tests, which swap or cut one piece of it by searching for the text. Bob
// is on top, which tells it from the trees that tests prepare from Ann or Cy. When editing it,
// keep the pieces searched for: replacing a piece that is not found throws std::out_of_range.
const char* const kGoodView =
    "\"TREEVIEW\"\r\n"
    "\"x.ged\"\r\n"
    "3,1\r\n"
    "2,\"OX, Bob\",0,1,-35,70,40,20\r\n"
    "1,\"OX, Ann\",0,0,-35,70,67,20\r\n"
    "3,\"Cy\",1,1,-10,20,140,20\r\n"
    "1,1,2,1,-24,60,60,1\r\n"
    "\"ENDTREEVIEW\"\r\n";

// A view saved from another GEDCOM file would show its names over this
// file's records: it is refused by name, and the tables stay. The same file
// by another spelling of its path is the same file.
TEST(TreeViewFile, AViewOfAnotherFileIsRefused) {
    TempDir d;
    const std::string ged = (d.dir / "family.ged").string();
    // The GEDCOM file is really created, so that two spellings of its path lead to one existing
    // file. Its content plays no part here, as the records come from smallFamily.
    std::ofstream(ged) << "0 HEAD\r\n";
    const std::string other = (d.dir / "other.ged").string();
    std::string view = kGoodView;
    // 5 is the length of x.ged. The path goes in between the quotes already there, and would need
    // its own quotes doubled if it had any.
    view.replace(view.find("x.ged"), 5, ged);
    d.write(view);

    StoreBuilder b = smallFamily();
    b.store.CurrentFilePath = other;
    RecordingSink sink;
    TreeState t;
    prepareLaidOut(t, b.state, 3);
    const std::string before = everythingAndPrevious(t);
    EXPECT_FALSE(treeReadFromFile(t, b.state, d.file(), sink));
    EXPECT_EQ(sink.messages, std::vector<std::string>{"The saved view in temp.gds was saved from " + ged +
                                                      ", not from the open file, and is not shown."});
    EXPECT_EQ(everythingAndPrevious(t), before);

    // The second spelling has an extra "." directory in it, so comparing the two paths as plain
    // text would refuse the view.
    for (const std::string& same : {ged, (d.dir / "." / "family.ged").string()}) {
        sink.messages.clear();
        b.store.CurrentFilePath = same;
        EXPECT_TRUE(treeReadFromFile(t, b.state, d.file(), sink)) << same;
        EXPECT_TRUE(sink.messages.empty());
        EXPECT_EQ(t.person(1).label, "OX, Bob");
    }
}

TEST(TreeViewFile, ReadsWhatTheFileSays) {
    struct Case {
        const char* name;
        std::string text;
        // The label expected in entry 1. The other three values checked are the same for all
        // cases, so each first person line must keep individual 2, width 70 and top 40.
        const char* top;
    };
    // Values are read one after another and a line end separates them as a comma does, so 3 and 1
    // on two lines are the same counts as 3,1. Inside quotes, commas and line ends belong to the
    // label. "TREEVIEWS" does not count as the marker. Some value must stand where the end marker
    // goes, but X or END will do; 13 is the length of the quoted marker being replaced.
    const Case cases[] = {
        {"as written", kGoodView, "OX, Bob"},
        {"text before the marker is skipped", "some words, 12, \"TREEVIEWS\"\r\nmore\r\n" + std::string(kGoodView),
         "OX, Bob"},
        {"LF line ends, blanks around values, one value a line",
         "\"TREEVIEW\"\n\"x.ged\"\n3\n1\n2 , \"OX, Bob\"\t,0,1,-35,70,40,20\n1,\"A\",0,0,-35,70,67,20\n3,\"Cy\",1,1,"
         "-10,20,140,20\n1,1,2,1,-24,60,60,1\n\"ENDTREEVIEW\"",
         "OX, Bob"},
        {"a label holding a quote, a comma and a line end",
         "\"TREEVIEW\"\r\n\"x.ged\"\r\n1,0\r\n2,\"say \"\"hi\"\",\r\n now\",0,1,-35,70,40,20\r\nEND\r\n",
         "say \"hi\",\r\n now"},
        {"the end marker is not compared",
         std::string(kGoodView).replace(std::string(kGoodView).rfind("\"END"), 13, "X"), "OX, Bob"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StoreBuilder b = smallFamily();
        b.store.CurrentFilePath = "x.ged";
        TempDir d;
        d.write(c.text);
        RecordingSink sink;
        TreeState t;
        EXPECT_TRUE(treeReadFromFile(t, b.state, d.file(), sink));
        EXPECT_TRUE(sink.messages.empty());
        EXPECT_EQ(t.person(1).label, c.top);
        EXPECT_EQ(t.person(1).individual, 2);
        EXPECT_EQ(t.person(1).width, 70);
        EXPECT_EQ(t.person(1).top, 40);
    }
}

TEST(TreeViewFile, BrokenFilesLeaveTheTablesAsTheyWere) {
    const std::string good = kGoodView;
    // Keeps what comes before the first match. If the piece is not found the whole good view is
    // returned, and the case then fails because the read succeeds.
    auto cut = [&](const std::string& upTo) { return good.substr(0, good.find(upTo)); };
    // Changes only the first match, which is why some pieces reach into the next line: ",20"
    // followed by the start of Ann's line picks the height of Bob, not that of a later person.
    auto replaced = [&](const std::string& from, const std::string& to) {
        std::string s = good;
        s.replace(s.find(from), from.size(), to);
        return s;
    };
    struct Case {
        const char* name;
        std::string text;
    };
    // Some cases sit right at a limit: -2147483649 is one below the smallest 32-bit number, and
    // 201 families is one more than the table's 200. Without its closing quote, the label of Cy
    // runs on over the line ends to the quote that opens the end marker, and the text after that
    // quote makes the file damaged.
    const Case cases[] = {
        {"empty", ""},
        {"no marker", replaced("\"TREEVIEW\"", "\"TREE VIEW\"")},
        {"marker only", "\"TREEVIEW\"\r\n"},
        {"cut after the counts", cut("2,\"OX")},
        {"cut inside a person line", cut(",-35,70,67")},
        {"cut before the family line", cut("1,1,2,1")},
        {"cut inside the family line", cut(",60,60,1")},
        {"no end marker", cut("\"ENDTREEVIEW")},
        {"a text where a number belongs", replaced("-35,70,40", "-35,\"70\",40")},
        {"a word where a number belongs", replaced("3,1\r\n", "three,1\r\n")},
        {"a fraction", replaced(",20\r\n1,\"OX", ",20.5\r\n1,\"OX")},
        {"a number past 32 bits", replaced("-24,60", "-2147483649,60")},
        {"an empty number", replaced("0,1,-35,70,40", "0,,-35,70,40")},
        {"no persons", replaced("3,1\r\n", "0,1\r\n")},
        {"more persons than the table holds", replaced("3,1\r\n", "1001,1\r\n")},
        {"more families than the table holds", replaced("3,1\r\n", "3,201\r\n")},
        {"a head outside the table", replaced("1,1,2,1,-24", "1,1001,2,1,-24")},
        {"a child ordinal no family has", replaced("3,\"Cy\",1,1", "3,\"Cy\",21,1")},
        {"a negative continuing child", replaced(",60,1\r\n", ",60,-1\r\n")},
        {"a label without its closing quote", replaced("\"Cy\"", "\"Cy")},
        {"text after a closing quote", replaced("\"Cy\"", "\"Cy\"x")},
        {"a quote inside a label written unchanged", replaced("\"Cy\"", "\"C\"y\"")},
        {"a label longer than any name", replaced("\"Cy\"", "\"" + std::string(kMaxViewLabelBytes + 1, 'y') + "\"")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StoreBuilder b = smallFamily();
        b.store.CurrentFilePath = "x.ged";
        TempDir d;
        d.write(c.text);
        RecordingSink sink;
        TreeState t;
        // The state starts with a tree, a selection and a previous view, so a change to any of
        // them would show. In the case cut before the family line, three good person lines have
        // been read by then, so entries must not reach the tables until the whole text has been
        // accepted.
        prepareLaidOut(t, b.state, 3);
        t.selectedPerson = 2;
        treeSavePrev(t);
        const std::string before = everythingAndPrevious(t);
        EXPECT_FALSE(treeReadFromFile(t, b.state, d.file(), sink));
        EXPECT_EQ(sink.messages, std::vector<std::string>{kViewDamaged});
        EXPECT_EQ(everythingAndPrevious(t), before);
    }

    // No file is written this time. A missing file has its own message, apart from the one for
    // damage, and leaves the tables alone in the same way.
    StoreBuilder b = smallFamily();
    TempDir d;
    RecordingSink sink;
    TreeState t;
    prepareLaidOut(t, b.state, 3);
    const std::string before = everythingAndPrevious(t);
    EXPECT_FALSE(treeReadFromFile(t, b.state, d.file(), sink));
    EXPECT_EQ(sink.messages, std::vector<std::string>{kViewNotFound});
    EXPECT_EQ(everythingAndPrevious(t), before);
}

// A FIFO would hang the window and a link to /dev/zero (which an archive
// can leave beside a GEDCOM file) would be read until memory ran out.
TEST(TreeViewFile, AnythingButARegularFileIsDamaged) {
    // ASSERT_EQ returns from the function it stands in, which must return void. Here that is the
    // lambda, so a failure is recorded but the loop body goes on.
    const auto fifo = [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); };
    // The link itself is an ordinary directory entry, so the kind of file has to be judged by what
    // it leads to.
    const auto zero = [](const std::string& p) { fs::create_symlink("/dev/zero", p); };
    const auto folder = [](const std::string& p) { fs::create_directory(p); };
    // Each lambda has a type of its own, and the braced list needs a single one, hence the
    // std::function wrappers.
    for (const auto& make :
         {std::function<void(const std::string&)>(fifo), std::function<void(const std::string&)>(zero),
          std::function<void(const std::string&)>(folder)}) {
        StoreBuilder b = smallFamily();
        TempDir d;
        make(d.file());
        RecordingSink sink;
        TreeState t;
        EXPECT_FALSE(treeReadFromFile(t, b.state, d.file(), sink));
        EXPECT_EQ(sink.messages, std::vector<std::string>{kViewDamaged});
    }
}

TEST(TreeViewFile, SavingOnAFullDiskKeepsTheOldView) {
    test::FullDisk disk;
    TOVEL_NEED_FULL_DISK(disk);
    StoreBuilder b = smallFamily();
    b.store.CurrentFilePath = "x.ged";  // the file kGoodView was saved from
    const std::string file = disk.path(kTreeViewFileName);
    // The old view has to be written before fill() takes the remaining space.
    std::ofstream(file, std::ios::binary) << kGoodView;
    disk.fill();
    RecordingSink sink;
    TreeState t;
    // This tree has Ann on top and the old view has Bob, so the label read at the end tells which
    // of the two is in the file.
    prepareLaidOut(t, b.state, 1);
    EXPECT_FALSE(treeSaveToFile(t, b.state, file, sink));
    EXPECT_EQ(sink.messages, std::vector<std::string>{kViewNotSaved});
    TreeState read;
    EXPECT_TRUE(treeReadFromFile(read, b.state, file, sink));
    EXPECT_EQ(read.person(1).label, "OX, Bob");
}

TEST(TreeViewFile, AViewFromAnotherFileTakesItsChildCountsFromTheOpenOne) {
    // Family 1 of the open file has two children; the view says nothing of counts.
    StoreBuilder b = smallFamily();
    TreeState t;
    // treeViewFromText accepts a view naming other.ged although the open file has another path, so
    // the path is compared in treeReadFromFile and not here. Person 9 and family 40000 have no
    // record in this store, and neither makes the read fail; the family just gets a child count of
    // 0.
    ASSERT_TRUE(
        treeViewFromText(t, b.state,
                         "\"TREEVIEW\"\r\n\"other.ged\"\r\n2,2\r\n9,\"X\",0,1,0,0,0,0\r\n9,\"Y\",0,1,0,0,0,0\r\n"
                         "1,1,2,0,0,0,0,0\r\n40000,2,2,0,0,0,0,0\r\n\"ENDTREEVIEW\"\r\n"));
    EXPECT_EQ(t.family(1).childCount, 2);
    EXPECT_EQ(t.family(2).childCount, 0);
    // Nothing sets the gap in this test, so this is the one a new TreeState starts with.
    EXPECT_EQ(t.family(1).bandHeight, 100);
}

}  // namespace
