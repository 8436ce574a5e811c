// SPDX-License-Identifier: GPL-3.0-or-later
#include "RecordingSink.h"
#include "tree/TreeReroot.h"

#include <gtest/gtest.h>

#include "TreeTestSupport.h"

using namespace tovel;
using tovel::test::RecordingSink;
using tovel::test::StoreBuilder;
using tovel::test::tableText;

namespace {

// Every entry of both tables, in use or not, with every field: what a
// refused command must leave exactly as it was.
std::string everything(const TreeState& t) {
    // The text holds the record, label and chain fields of the entries, not the layout positions
    // or the selection. That is why callers may take a snapshot, set selectedPerson and
    // selectedFamily, run the command and still expect equal text.
    std::string s = std::to_string(t.treePersonCount) + " " + std::to_string(t.treeFamilyCount) + "\n";
    // The loop runs over the whole array instead of stopping at treePersonCount, so entry 0 and
    // entries past the count are compared too. A command that writes there and then gives up is
    // noticed although its counts are unchanged.
    for (const PersonNode& n : t.persons)
        s += std::to_string(n.individual) + " " + n.label + " " + std::to_string(n.childOrdinal) + " " +
             std::to_string(n.spouseFamilyOrdinal) + "\n";
    for (const FamilyNode& n : t.families)
        s += std::to_string(n.family) + " " + std::to_string(n.head) + " " + std::to_string(n.indStart) + " " +
             std::to_string(n.childCount) + " " + std::to_string(n.continuingChild) + "\n";
    return s;
}

// The shape every command leaves: the top at entry 1, each family's block
// (spouse, then its children in order) right after the one before, and each
// family headed by the continuing child of the family above.
// Labels are those a preparation gives: the top and spouses with the
// surname, children without.
void expectChainShape(const TreeState& t, const Tovel1& s) {
    const RecordStore& store = s.store;
    // A failed ASSERT leaves this helper only; the calling test goes on with its next line.
    ASSERT_GE(t.treePersonCount, 1);
    EXPECT_EQ(t.person(1).childOrdinal, 0);
    EXPECT_EQ(t.person(1).label, labelOf(s, t.person(1).individual, kFullLabelParts));
    // start and head are the values the next family entry must have. In kAlanChain family 1 has
    // indStart 2, three children and continuing child 2, so family 2 must have head 2 + 2 = 4 and
    // start 2 + 3 + 1 = 6. Family 3 then needs head 6 + 2 = 8 and start 6 + 2 + 1 = 9.
    int32_t start = 2, head = 1;
    for (int32_t f = 1; f <= t.treeFamilyCount; ++f) {
        SCOPED_TRACE("family entry " + std::to_string(f));
        const FamilyNode& fn = t.family(f);
        EXPECT_EQ(fn.head, head);
        EXPECT_EQ(fn.indStart, start);
        const FamilyRecord& fr = store.fam(fn.family);
        EXPECT_EQ(fn.childCount, fr.childCount);
        // The first entry of a block is the spouse, marked by ordinal 0 like the top. It may stand
        // for no record at all: a mother without a husband has a spouse entry with individual 0,
        // which must still carry the label labelOf gives for 0.
        EXPECT_EQ(t.person(fn.indStart).childOrdinal, 0);
        EXPECT_EQ(t.person(fn.indStart).label, labelOf(s, t.person(fn.indStart).individual, kFullLabelParts));
        for (int32_t c = 1; c <= fn.childCount; ++c) {
            const PersonNode& child = t.person(fn.indStart + c);
            EXPECT_EQ(child.childOrdinal, c);
            // childIndexes counts from 1, as childOrdinal does, so c serves for both without an
            // offset.
            EXPECT_EQ(child.individual, fr.childIndexes[static_cast<size_t>(c)]);
            EXPECT_EQ(child.label, labelOf(s, child.individual, kChildLabelParts));
        }
        // A continuingChild of 0 gives the spouse's entry here. That does no harm in a last,
        // childless family, because head is not compared again after the loop.
        head = fn.indStart + fn.continuingChild;
        start = fn.indStart + fn.childCount + 1;
    }
    // start is one past the last block. For a top without families it is still 2, which demands a
    // count of 1; for kAlanChain it ends at 11, which demands 10.
    EXPECT_EQ(t.treePersonCount, start - 1);
}

// Gus and Gail's second child Alan marries Beth (whose parents are Hal and
// Hope); of their children Carl, Cora and Cid, Cora has the most
// descendants: with Dan (whose mother Ida has no husband in her family) she
// has Eve and Ed; Ed and Fay have Gil, who has a childless marriage to Joy.
// Carl and Kim have Lou.
enum : int32_t {
    // The numbering starts at 1 and must keep the order of names and sexes in chainFixture.
    // Persons are added in that order, so a person's number is also the record index shown in the
    // second number of a P line.
    Gus = 1,
    Gail,
    Amy,
    Alan,
    Ann,
    Beth,
    Carl,
    Cora,
    Cid,
    Dan,
    Eve,
    Ed,
    Fay,
    Gil,
    Hal,
    Hope,
    Ida,
    Xav,
    Kim,
    Lou,
    Joy
};

StoreBuilder chainFixture() {
    StoreBuilder b;
    // A hex escape takes in every hex digit that follows it, so the slash right after \xE9 is what
    // ends it. Cora's surname carries this byte to show that the capitals of a full label reach
    // beyond ASCII: the tables expect \xC9 in its place.
    const char* names[] = {"Gus /Top/",  "Gail /Gw/",      "Amy /Top/", "Alan /Top/", "Ann /Top/", "Beth /Bw/",
                           "Carl /Top/", "Cora /Top\xE9/", "Cid /Top/", "Dan /Dh/",   "Eve /Dh/",  "Ed /Dh/",
                           "Fay /Fw/",   "Gil /Dh/",       "Hal /Bw/",  "Hope /Hw/",  "Ida /Dh/",  "Xav /Dh/",
                           "Kim /Kw/",   "Lou /Top/",      "Joy /Jw/"};
    // One letter for each person, in the order of names. A new person needs an entry in the enum,
    // in names and here, and a higher loop limit below.
    const char* sexes = "MFFMFFMFMMFMFMMFFMFMF";
    for (int i = 1; i <= 21; ++i) b.person(i, names[i - 1], std::string(1, sexes[i - 1]));
    b.family(1, Alan, Beth, {Carl, Cora, Cid});
    // The chain passes through the wife here: Cora is the child of family 1, so she is the head
    // entry and Dan, though the husband, is the spouse entry.
    b.family(2, Dan, Cora, {Eve, Ed});
    b.family(3, Ed, Fay, {Gil});
    b.family(4, Carl, Kim, {Lou});
    b.family(5, Gil, Joy, {});
    // Family numbers jump to 10, but the tables show record indexes. Families 10, 11 and 12 are
    // the sixth to eighth added and appear as 6, 7 and 8 in the expected F lines.
    b.family(10, Gus, Gail, {Amy, Alan, Ann});
    b.family(11, Hal, Hope, {Beth});
    // Husband 0 means that none is on file. When this family comes to the top, Ida heads it and
    // the spouse entry stays blank with the label "?".
    b.family(12, 0, Ida, {Xav, Dan});
    b.done();
    return b;
}

// Alan at the top of the most-descendants line: families 1, 2 and 3.
const char* const kAlanChain =
    "P\t1\t4\t0\tTOP, Alan\n"
    "P\t2\t6\t0\tBW, Beth\n"
    "P\t3\t7\t1\tCarl\n"
    "P\t4\t8\t2\tCora\n"
    "P\t5\t9\t3\tCid\n"
    "P\t6\t10\t0\tDH, Dan\n"
    "P\t7\t11\t1\tEve\n"
    "P\t8\t12\t2\tEd\n"
    "P\t9\t13\t0\tFW, Fay\n"
    "P\t10\t14\t1\tGil\n"
    "F\t1\t1\t1\t2\t3\t2\n"
    "F\t2\t2\t4\t6\t2\t2\n"
    "F\t3\t3\t8\t9\t1\t1\n";

// Each test case builds its own Fixture, since the commands rewrite the tables and may change the
// store's current person. Without arguments the picture is the one in kAlanChain.
struct Fixture {
    StoreBuilder b = chainFixture();
    TreeState t;
    RecordingSink sink;
    explicit Fixture(int32_t top = Alan, bool eldest = false) { prepareTree(t, b.state, top, eldest); }
    const RecordStore& store() const { return b.store; }
    // Both arguments are table entries, not record numbers: select(6, 2) picks Dan, at entry 6, as
    // a member of the second family. Family 0 goes with the top when it is picked on its own.
    void select(int32_t p, int32_t f) {
        t.selectedPerson = p;
        t.selectedFamily = f;
    }
};

// The expected tables of the later tests are all derived from this chain. If this test fails, look
// at the preparation or the fixture before the commands.
TEST(TreeReroot, FixtureChain) {
    Fixture x;
    EXPECT_EQ(tableText(x.t), kAlanChain);
}

// top and eldest choose the picture to start from; person and family are the entries selected in
// it.
struct SetTopCase {
    const char* name;
    int32_t top;
    bool eldest;
    int32_t person, family;
    const char* expected;
};

TEST(TreeReroot, SetTop) {
    // Worked through for the continuing child of family 1: Cora moves from entry 4 to 1, and
    // entries 6 to 10 move up by 4 to become 2 to 6. The old family 2 thus changes from head 4,
    // start 6 to head 1, start 2, and family 3 from 8 and 9 to 4 and 5. The last case needs the
    // eldest line, because the most-descendants chain stops at Gil and leaves out his childless
    // marriage.
    const SetTopCase cases[] = {
        {"spouse of family 1: top and spouse exchange, nothing else changes", Alan, false, 2, 1,
         "P\t1\t6\t0\tBW, Beth\n"
         "P\t2\t4\t0\tTOP, Alan\n"
         "P\t3\t7\t1\tCarl\n"
         "P\t4\t8\t2\tCora\n"
         "P\t5\t9\t3\tCid\n"
         "P\t6\t10\t0\tDH, Dan\n"
         "P\t7\t11\t1\tEve\n"
         "P\t8\t12\t2\tEd\n"
         "P\t9\t13\t0\tFW, Fay\n"
         "P\t10\t14\t1\tGil\n"
         "F\t1\t1\t1\t2\t3\t2\n"
         "F\t2\t2\t4\t6\t2\t2\n"
         "F\t3\t3\t8\t9\t1\t1\n"},
        {"spouse of family 2: the spouse on top, the head as its spouse with the spouse label", Alan, false, 6, 2,
         "P\t1\t10\t0\tDH, Dan\n"
         "P\t2\t8\t0\tTOP\xC9, Cora\n"
         "P\t3\t11\t1\tEve\n"
         "P\t4\t12\t2\tEd\n"
         "P\t5\t13\t0\tFW, Fay\n"
         "P\t6\t14\t1\tGil\n"
         "F\t1\t2\t1\t2\t2\t2\n"
         "F\t2\t3\t4\t5\t1\t1\n"},
        {"continuing child of family 1 of three: the old family 2 comes first, renumbered from entry 2", Alan, false, 4,
         1,
         "P\t1\t8\t0\tTOP\xC9, Cora\n"
         "P\t2\t10\t0\tDH, Dan\n"
         "P\t3\t11\t1\tEve\n"
         "P\t4\t12\t2\tEd\n"
         "P\t5\t13\t0\tFW, Fay\n"
         "P\t6\t14\t1\tGil\n"
         "F\t1\t2\t1\t2\t2\t2\n"
         "F\t2\t3\t4\t5\t1\t1\n"},
        {"continuing child of family 2", Alan, false, 8, 2,
         "P\t1\t12\t0\tDH, Ed\n"
         "P\t2\t13\t0\tFW, Fay\n"
         "P\t3\t14\t1\tGil\n"
         "F\t1\t3\t1\t2\t1\t1\n"},
        {"continuing child of the last family: the child alone", Alan, false, 10, 3, "P\t1\t14\t0\tDH, Gil\n"},
        {"a child off the chain: the eldest line below it", Alan, false, 3, 1,
         "P\t1\t7\t0\tTOP, Carl\n"
         "P\t2\t19\t0\tKW, Kim\n"
         "P\t3\t20\t1\tLou\n"
         "F\t1\t4\t1\t2\t1\t1\n"},
        {"spouse of the childless last marriage of an eldest line", Cora, true, 7, 3,
         "P\t1\t21\t0\tJW, Joy\n"
         "P\t2\t14\t0\tDH, Gil\n"
         "F\t1\t5\t1\t2\t0\t0\n"},
    };
    for (const SetTopCase& c : cases) {
        SCOPED_TRACE(c.name);
        Fixture x(c.top, c.eldest);
        x.select(c.person, c.family);
        EXPECT_TRUE(setTop(x.t, x.b.state));
        EXPECT_EQ(tableText(x.t), c.expected);
        // The literal table pins this one case; the shape check also ties labels and children to
        // the records, so a wrong expected text cannot hide a broken chain.
        expectChainShape(x.t, x.b.state);
        EXPECT_TRUE(x.t.GoBackAvailable);
        // The view before the command is the one "GoBack" gives.
        TreeState before;
        // The earlier view is built afresh from the same arguments. The checks on the new table
        // have to come before treeGetPrev, which replaces the contents of x.t.
        prepareTree(before, x.b.state, c.top, c.eldest);
        treeGetPrev(x.t);
        EXPECT_EQ(tableText(x.t), tableText(before));
    }
}

TEST(TreeReroot, SetTopOffTheChainMakesTheChildCurrent) {
    Fixture x;
    // Cid is neither a spouse nor the continuing child, so no part of the old chain can be kept.
    // He has no family, and the new picture is he alone.
    x.select(5, 1);  // Cid
    ASSERT_TRUE(setTop(x.t, x.b.state));
    EXPECT_EQ(x.b.store.CurrentIndividual, Cid);
    EXPECT_EQ(x.t.selectedFamily, 0);
    EXPECT_EQ(tableText(x.t), "P\t1\t9\t0\tTOP, Cid\n");
}

TEST(TreeReroot, SetTopOnTheTopOrOutsideTheTablesDoesNothing) {
    struct Selection {
        int32_t person, family;
    };
    // The tables hold 10 persons and 3 families, with room for 1000 and 200. {11, 3} is one past
    // the last person in use, {1001, 1} and {3, 201} lie past the tables themselves, {6, 1} names
    // Dan, who is outside family 1's block of entries 2 to 5, and {3, 0} names a child without its
    // family.
    for (Selection sel : {Selection{1, 0}, Selection{1, 1}, Selection{11, 3}, Selection{0, 1}, Selection{-5, 1},
                          Selection{1001, 1}, Selection{6, 1}, Selection{3, 0}, Selection{3, 201}}) {
        SCOPED_TRACE(std::to_string(sel.person) + " of " + std::to_string(sel.family));
        Fixture x;
        const std::string before = everything(x.t);
        x.select(sel.person, sel.family);
        EXPECT_FALSE(setTop(x.t, x.b.state));
        EXPECT_EQ(everything(x.t), before);
        EXPECT_FALSE(x.t.GoBackAvailable);
    }
}

struct ShowParentsCase {
    const char* name;
    int32_t person, family;
    const char* expected;
};

TEST(TreeReroot, ShowParents) {
    // In the first case the new block is Gail and three children, so the old blocks move down by
    // 4: family 1's start goes from 2 to 6. Its head goes from 1 to 4, where Alan now stands as
    // second child. In the third case the five entries above Dan go and four new ones come, so his
    // children move up by one, from 7 and 8 to 6 and 7.
    const ShowParentsCase cases[] = {
        {"the top, second of three children: old chain four entries and one family down", 1, 0,
         "P\t1\t1\t0\tTOP, Gus\n"
         "P\t2\t2\t0\tGW, Gail\n"
         "P\t3\t3\t1\tAmy\n"
         "P\t4\t4\t2\tAlan\n"
         "P\t5\t5\t3\tAnn\n"
         "P\t6\t6\t0\tBW, Beth\n"
         "P\t7\t7\t1\tCarl\n"
         "P\t8\t8\t2\tCora\n"
         "P\t9\t9\t3\tCid\n"
         "P\t10\t10\t0\tDH, Dan\n"
         "P\t11\t11\t1\tEve\n"
         "P\t12\t12\t2\tEd\n"
         "P\t13\t13\t0\tFW, Fay\n"
         "P\t14\t14\t1\tGil\n"
         "F\t1\t6\t1\t2\t3\t2\n"
         "F\t2\t1\t4\t6\t3\t2\n"
         "F\t3\t2\t8\t10\t2\t2\n"
         "F\t4\t3\t12\t13\t1\t1\n"},
        {"the spouse of family 1: the spouse's parents above it, the old top its spouse", 2, 1,
         "P\t1\t15\t0\tBW, Hal\n"
         "P\t2\t16\t0\tHW, Hope\n"
         "P\t3\t6\t1\tBeth\n"
         "P\t4\t4\t0\tTOP, Alan\n"
         "P\t5\t7\t1\tCarl\n"
         "P\t6\t8\t2\tCora\n"
         "P\t7\t9\t3\tCid\n"
         "P\t8\t10\t0\tDH, Dan\n"
         "P\t9\t11\t1\tEve\n"
         "P\t10\t12\t2\tEd\n"
         "P\t11\t13\t0\tFW, Fay\n"
         "P\t12\t14\t1\tGil\n"
         "F\t1\t7\t1\t2\t1\t1\n"
         "F\t2\t1\t3\t4\t3\t2\n"
         "F\t3\t2\t6\t8\t2\t2\n"
         "F\t4\t3\t10\t11\t1\t1\n"},
        {"the spouse of family 2, whose mother has no husband: the chain above goes, the mother on top", 6, 2,
         "P\t1\t17\t0\tDH, Ida\n"
         "P\t2\t0\t0\t?\n"
         "P\t3\t18\t1\tXav\n"
         "P\t4\t10\t2\tDan\n"
         "P\t5\t8\t0\tTOP\xC9, Cora\n"
         "P\t6\t11\t1\tEve\n"
         "P\t7\t12\t2\tEd\n"
         "P\t8\t13\t0\tFW, Fay\n"
         "P\t9\t14\t1\tGil\n"
         "F\t1\t8\t1\t2\t2\t2\n"
         "F\t2\t2\t4\t5\t2\t2\n"
         "F\t3\t3\t7\t8\t1\t1\n"},
    };
    for (const ShowParentsCase& c : cases) {
        SCOPED_TRACE(c.name);
        Fixture x;
        x.select(c.person, c.family);
        EXPECT_TRUE(showParents(x.t, x.b.state, x.sink));
        EXPECT_TRUE(x.sink.messages.empty());
        EXPECT_EQ(tableText(x.t), c.expected);
        // This also checks the changed labels: a person who was top or spouse and becomes a child
        // loses the surname, as "TOP, Alan" becomes "Alan".
        expectChainShape(x.t, x.b.state);
        EXPECT_EQ(x.t.selectedPerson, 1);
        EXPECT_TRUE(x.t.GoBackAvailable);
        treeGetPrev(x.t);
        EXPECT_EQ(tableText(x.t), kAlanChain);
    }
}

TEST(TreeReroot, ShowParentsRefused) {
    struct Case {
        const char* name;
        int32_t person, family;
        const char* message;
        // A plain function pointer is enough because the lambdas capture nothing; nullptr leaves
        // the records as they are.
        void (*damage)(StoreBuilder&);
    };
    const Case cases[] = {
        {"a child of the picture", 4, 1, kParentsAlreadyShown, nullptr},
        {"a spouse without a parent family", 9, 3, kNoParentInformation, nullptr},
        {"a parent family that is not in the file", 1, 0, kNoParentInformation,
         [](StoreBuilder& b) { b.store.individuals.at(b.store.lookupInd(Alan)).parentFamilyIndex = 0; }},
        {"a parent family that does not list the person", 1, 0, kNoParentInformation,
         [](StoreBuilder& b) {
             b.store.individuals.at(b.store.lookupInd(Alan)).parentFamilyIndex = b.store.lookupFam(11);
         }},
        {"a parent family without children", 1, 0, kNoParentInformation,
         [](StoreBuilder& b) { b.store.families.at(b.store.lookupFam(10)).childCount = 0; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fixture x;
        // The records are damaged after the picture is prepared. The picture holds no family above
        // Alan, so its tables are the same as in the undamaged cases and the refusal comes from
        // the parent lookup alone.
        if (c.damage) c.damage(x.b);
        const std::string before = everything(x.t);
        x.select(c.person, c.family);
        EXPECT_FALSE(showParents(x.t, x.b.state, x.sink));
        // Comparing the whole list demands exactly one message, so a second one would fail as
        // well.
        EXPECT_EQ(x.sink.messages, std::vector<std::string>{c.message});
        EXPECT_EQ(everything(x.t), before);
        EXPECT_FALSE(x.t.GoBackAvailable);
    }
}

// A line of `generations` families of `children` children each below person
// 1, the last child of each family continuing; person 1's parents have
// `children` children too.
StoreBuilder longLine(int32_t generations, int32_t children) {
    // Persons get consecutive numbers in the order they are created, and families are written once
    // all persons exist. Both arguments should be at least 1: without children, kids.back() would
    // read an empty vector.
    StoreBuilder b;
    int32_t next = 1;
    auto person = [&](const char* sex) {
        std::string name = std::to_string(next);
        name += " /L/";
        b.person(next, name, sex);
        return next++;
    };
    const int32_t top = person("M");
    int32_t head = top;
    int32_t familyNumber = 1;
    struct Fam {
        int32_t husband, wife;
        std::vector<int32_t> kids;
    };
    std::vector<Fam> fams;
    for (int32_t g = 0; g < generations; ++g) {
        // Members in a braced list are evaluated from left to right, so the wife gets her number
        // before the children created in the next line. The same rule puts the father before the
        // mother in `parents`.
        Fam fam{head, person("F"), {}};
        for (int32_t c = 0; c < children; ++c) fam.kids.push_back(person("M"));
        // The last child becomes the next husband, which is why the children of the line are made
        // male.
        head = fam.kids.back();
        fams.push_back(fam);
    }
    Fam parents{person("M"), person("F"), {top}};
    // The count starts at 1 because the top is already the first child.
    for (int32_t c = 1; c < children; ++c) parents.kids.push_back(person("F"));
    fams.push_back(parents);
    for (const Fam& f : fams) {
        FamilyRecord& r = b.store.addFamily(familyNumber);
        r.husbandNumber = f.husband;
        r.wifeNumber = f.wife;
        for (int32_t k : f.kids) {
            // The count is raised before it is used as the index, so children fill places 1 to
            // childCount and place 0 stays unused.
            r.childNumbers[static_cast<size_t>(++r.childCount)] = k;
            // Links are needed in both directions: the family lists the child, and the child names
            // its parent family. showParents refuses when the two do not agree.
            b.find(k)->parentFamilyNumber = familyNumber;
        }
        b.addFams(f.husband, familyNumber);
        b.addFams(f.wife, familyNumber);
        ++familyNumber;
    }
    b.done();
    return b;
}

TEST(TreeReroot, ShowParentsRefusedWhenTheTablesAreFull) {
    struct Case {
        const char* name;
        int32_t generations, children;
        bool fits;
    };
    // 1 + 47 x 21 = 988 entries take 12 more; 1 + 46 x 21 + 21 = 988 fit.
    const Case cases[] = {
        {"person table", 47, 20, false},
        {"person table, just fits", 46, 20, true},
        {"family table", 200, 1, false},
        {"family table, just fits", 199, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StoreBuilder b = longLine(c.generations, c.children);
        TreeState t;
        prepareTree(t, b.state, 1, false);
        // The chain has to reach every generation; a shorter one would leave room and the refusal
        // would not be tested.
        ASSERT_EQ(t.treeFamilyCount, c.generations);
        RecordingSink sink;
        const std::string before = everything(t);
        EXPECT_EQ(upArrow(t, b.state, sink), c.fits);
        if (c.fits) {
            EXPECT_TRUE(sink.messages.empty());
            EXPECT_LE(t.treePersonCount, TreeState::kMaxPersonNodes);
            EXPECT_EQ(t.treeFamilyCount, c.generations + 1);
            expectChainShape(t, b.state);
        } else {
            EXPECT_EQ(sink.messages, std::vector<std::string>{kParentsDoNotFit});
            EXPECT_EQ(everything(t), before);
        }
    }
}

TEST(TreeReroot, UpThenDownGivesBackTheChain) {
    Fixture x;
    ASSERT_TRUE(upArrow(x.t, x.b.state, x.sink));
    EXPECT_EQ(x.t.person(1).individual, Gus);
    EXPECT_EQ(x.t.selectedPerson, 1);
    ASSERT_TRUE(downArrow(x.t, x.b.state));
    EXPECT_EQ(x.t.selectedFamily, 1);
    // With Gus on top his family's block starts at entry 2 and Alan is its second child, so the
    // arrow selects entry 2 + 2 = 4 of family 1. The selection keeps these values after the move.
    EXPECT_EQ(x.t.selectedPerson, 4);
    EXPECT_EQ(tableText(x.t), kAlanChain);
    // The table text has no column for spouseFamilyOrdinal, so it is checked on its own.
    EXPECT_EQ(x.t.person(1).spouseFamilyOrdinal, 1);
}

TEST(TreeReroot, DownArrow) {
    // Down through the whole chain, one generation at a time.
    Fixture x;
    const int32_t tops[] = {Cora, Ed, Gil};
    for (int32_t top : tops) {
        ASSERT_TRUE(downArrow(x.t, x.b.state));
        EXPECT_EQ(x.t.person(1).individual, top);
        expectChainShape(x.t, x.b.state);
    }
    // The top alone: nothing happens, no view is saved over the last.
    const std::string before = everything(x.t);
    // The copy is taken before the refused call, and then both states go back one view. Had the
    // refused call saved a view, x.t would return to Gil alone while the copy returned to the
    // picture with Ed on top.
    TreeState prev = x.t;
    EXPECT_FALSE(downArrow(x.t, x.b.state));
    EXPECT_EQ(everything(x.t), before);
    treeGetPrev(x.t);
    treeGetPrev(prev);
    EXPECT_EQ(tableText(x.t), tableText(prev));

    // A first family without children: the spouse and the top exchange.
    Fixture y(Gil, true);
    ASSERT_EQ(tableText(y.t), "P\t1\t14\t0\tDH, Gil\nP\t2\t21\t0\tJW, Joy\nF\t1\t5\t1\t2\t0\t0\n");
    // A childless family has no continuing child to move to, so the arrow acts on the spouse
    // instead. Joy takes the top and Gil becomes her spouse in the same family.
    ASSERT_TRUE(downArrow(y.t, y.b.state));
    EXPECT_EQ(tableText(y.t), "P\t1\t21\t0\tJW, Joy\nP\t2\t14\t0\tDH, Gil\nF\t1\t5\t1\t2\t0\t0\n");
}

TEST(TreeReroot, Primitives) {
    TreeState t;
    for (int32_t i = 1; i <= 6; ++i) t.person(i).individual = 10 * i;
    t.treePersonCount = 6;
    auto people = [&](int32_t last) {
        std::string s;
        for (int32_t i = 1; i <= last; ++i) s += std::to_string(t.person(i).individual) + " ";
        return s;
    };
    // A block moved onto its own old place keeps every entry.
    shuffleUpInd(t, 4, 2);
    EXPECT_EQ(people(6), "10 40 50 60 50 60 ");
    // Entries 2 to 6 move down by 3 onto 5 to 9, so source and target overlap and the copy has to
    // start from the last entry. Started from the first, entry 5 would already hold 40 when its
    // turn came, and the row would end in 40 50 instead of 50 60.
    shuffleDownInd(t, 2, 3);
    EXPECT_EQ(people(9), "10 40 50 60 40 50 60 50 60 ");
    swapInd(t, 1, 9);
    EXPECT_EQ(people(9), "60 40 50 60 40 50 60 50 10 ");
    // Copies and exchanges outside the tables are skipped.
    t.treePersonCount = TreeState::kMaxPersonNodes;
    t.person(1000).individual = 7;
    shuffleDownInd(t, 999, 5);
    swapInd(t, 0, 1);
    swapInd(t, 1, 1001);
    // Moving everything up by 3 brings entry 1000 to 997 but would send entry 3, which holds 50,
    // to place 0. That copy is skipped, so place 0 still reads 0.
    shuffleUpInd(t, 1, 3);
    EXPECT_EQ(t.person(997).individual, 7);
    EXPECT_EQ(t.persons[0].individual, 0);

    for (int32_t f = 1; f <= 3; ++f) {
        t.family(f).family = f;
        t.family(f).head = 10 * f;
        t.family(f).indStart = 10 * f + 1;
    }
    t.treeFamilyCount = 3;
    auto families = [&](int32_t last) {
        std::string s;
        for (int32_t f = 1; f <= last; ++f)
            s += std::to_string(t.family(f).family) + ":" + std::to_string(t.family(f).head) + "/" +
                 std::to_string(t.family(f).indStart) + " ";
        return s;
    };
    // The first number is added to the head of family 1 alone, the second to every other head and
    // to every start: 10 + 2 = 12 and 11 + 5 = 16, then 20 + 5 = 25 and 21 + 5 = 26.
    adjustFamHeadAndIndSt(t, 2, 5);
    EXPECT_EQ(families(3), "1:12/16 2:25/26 3:35/36 ");
    // Here the first number is the family that is to come first. Its head becomes 1, and 4 is
    // taken from its start and from both values of the families after it: 26 - 4 = 22, 35 - 4 =
    // 31. Family 1, above it, stays as it was.
    adjustFamHeadAndIndStNONTOP(t, 2, 4);
    EXPECT_EQ(families(3), "1:12/16 2:1/22 3:31/32 ");
    shuffleDownFam(t, 1, 1);
    EXPECT_EQ(families(4), "1:12/16 1:12/16 2:1/22 3:31/32 ");
    // The family moves do not change the count either. Without this line entry 4 would lie outside
    // the block that moves up next.
    t.treeFamilyCount = 4;
    shuffleUpFam(t, 3, 2);
    EXPECT_EQ(families(4), "2:1/22 3:31/32 2:1/22 3:31/32 ");
}

}  // namespace

namespace {

// A view saved from another file is read with the open file's records, so
// its blocks need not fit the families it names. Every command on such
// tables must stay inside them and leave counts that describe entries.
TEST(TreeReroot, CommandsOnAViewThatDoesNotFitTheFile) {
    StoreBuilder b = chainFixture();
    RecordingSink sink;
    // The seed is fixed, so each run builds the same tables and a failure can be repeated.
    uint32_t seed = 12345;
    auto next = [&](int32_t lo, int32_t hi) {
        // Unsigned arithmetic wraps by definition, so overflow is harmless here. The low bits of
        // such a generator repeat after short periods, hence the shift before the remainder. Both
        // ends are included: next(0, 3) gives 0, 1, 2 or 3.
        seed = seed * 1664525u + 1013904223u;
        return lo + static_cast<int32_t>((seed >> 8) % static_cast<uint32_t>(hi - lo + 1));
    };
    for (int round = 0; round < 300; ++round) {
        TreeState t;
        t.treePersonCount = next(1, TreeState::kMaxPersonNodes);
        t.treeFamilyCount = next(0, TreeState::kMaxFamilyNodes);
        // All entries are filled, not just those within the count, so a command that reads past
        // the count meets arbitrary values instead of zeros.
        for (int32_t p = 1; p <= TreeState::kMaxPersonNodes; ++p) {
            PersonNode& n = t.person(p);
            // The fixture has 21 persons and 8 families, so 0 and 22 here, and 0 and 9 for the
            // family below, name no record.
            n.individual = next(0, 22);
            n.childOrdinal = next(0, 3);
        }
        for (int32_t f = 1; f <= TreeState::kMaxFamilyNodes; ++f) {
            FamilyNode& n = t.family(f);
            n.family = next(0, 9);
            n.head = next(0, TreeState::kMaxPersonNodes);
            // Starts are drawn without regard to the other blocks. Blocks may overlap, contain
            // their own head or begin at entry 1000 and run past the end of the table.
            n.indStart = next(0, TreeState::kMaxPersonNodes);
            // This is drawn apart from childCount, so the continuing child may lie beyond the
            // family's own children.
            n.continuingChild = next(0, FamilyRecord::kMaxChildren);
            n.childCount = std::clamp(b.store.fam(n.family).childCount, 0, FamilyRecord::kMaxChildren);
        }
        // The six commands work on the same tables, each starting from what the one before left
        // behind.
        for (int step = 0; step < 6; ++step) {
            // The range reaches one past either end, so selections of nothing and of the first
            // unused entry occur too.
            t.selectedPerson = next(0, t.treePersonCount + 1);
            t.selectedFamily = next(0, t.treeFamilyCount + 1);
            // Results and messages are not looked at: on such tables a command may refuse or
            // succeed, and what counts is the state it leaves.
            switch (next(0, 3)) {
                case 0: setTop(t, b.state); break;
                case 1: showParents(t, b.state, sink); break;
                case 2: upArrow(t, b.state, sink); break;
                default: downArrow(t, b.state); break;
            }
            // The counts are checked after each command, not once at the end, because the next
            // selection is drawn from them. ASSERT stops the test before a bad count could be
            // used.
            ASSERT_GE(t.treePersonCount, 1);
            ASSERT_LE(t.treePersonCount, TreeState::kMaxPersonNodes);
            ASSERT_GE(t.treeFamilyCount, 0);
            ASSERT_LE(t.treeFamilyCount, TreeState::kMaxFamilyNodes);
        }
    }
}

}  // namespace
