// SPDX-License-Identifier: GPL-3.0-or-later
#include "RecordingSink.h"
#include "tree/TreeCommands.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>

#include "RecordingCanvas.h"
#include "TreeTestSupport.h"
#include "webpage/DescendantsPage.h"

using namespace tovel;
using tovel::test::RecordingCanvas;
using tovel::test::RecordingSink;
using tovel::test::StoreBuilder;

namespace {

struct RecordingWindow : TreeWindow {
    std::vector<std::string> calls;
    PopUpMenu menu;
    void showPopupMenu(const PopUpMenu& m) override {
        menu = m;
        calls.push_back("popup");
    }
    std::vector<BrowserRequest> requests;
    std::string title, text;
    void showBrowser(const BrowserRequest& request) override {
        calls.push_back("browser");
        requests.push_back(request);
    }
    void showFind() override { calls.push_back("find"); }
    void showText(const std::string& t, const std::string& shown) override {
        calls.push_back("text");
        title = t;
        text = shown;
    }
    void showOptions() override { calls.push_back("options"); }
    void closeWindow() override { calls.push_back("close"); }
    void openPage(const std::string& path) override { calls.push_back("open " + path); }
    std::string lang = "en";
    std::string language() const override { return lang; }
    // What "Create HTML" offered, and the user's answer: the offer unless a test says otherwise.
    std::vector<std::string> pageOffers;
    std::optional<std::optional<std::string>> pageAnswer;
    std::optional<std::string> choosePagePath(const std::string& suggested) override {
        pageOffers.push_back(suggested);
        return pageAnswer ? *pageAnswer : suggested;
    }
};

// John (parents on file) and Mary have Ann, Bob and Eve. Bob continues with
// Cat and their son Dan, and has a second, childless marriage to Flo; Eve's
// marriage to Fred is childless. Each character is 10 units wide, each line
// 20 high, so the first picture has John at (-55, 0), Mary at (-55, 27),
// the children at y 80 from x -62, -12 and 38, Cat at (-47, 107) and Dan at
// (-12, 160); family 1's band is x -62 to 68, y 20 to 100, family 2's is
// x -11 to 19, y 100 to 180. Entries: 1 John, 2 Mary, 3 Ann, 4 Bob, 5 Eve,
// 6 Cat, 7 Dan.
struct Tree {
    StoreBuilder b;
    RecordingCanvas canvas;
    RecordingSink sink;
    RecordingWindow window;
    // Declared last so that it is destroyed first, before the state, canvas, sink and window
    // handed to it.
    std::unique_ptr<TreeCommands> c;

    // Records and families must all be added before done(), and CurrentIndividual must be set
    // before firstShowing, which takes the top of the picture from it.
    Tree() {
        b.person(1, "John /Smith/", "M");
        b.person(2, "Mary /Jones/", "F");
        b.person(3, "Ann /Smith/", "F");
        b.person(4, "Bob /Smith/", "M");
        b.person(5, "Cat /Brown/", "F");
        b.person(6, "Dan /Smith/", "M");
        b.person(7, "Eve /Smith/", "F");
        b.person(8, "Fred /Gray/", "M");
        b.person(9, "Flo /Hart/", "F");
        b.family(1, 1, 2, {3, 4, 7});
        b.family(2, 4, 5, {6});
        b.family(3, 8, 7, {});
        b.family(4, 4, 9, {});
        // A family with no spouses and John as its child. It is what gives John parents on file,
        // so the up arrow and the parents item are on for him.
        b.family(9, 0, 0, {1});
        b.done();
        b.store.CurrentIndividual = 1;
        c = std::make_unique<TreeCommands>(b.state, sink, canvas, &window);
        c->firstShowing(0);
        // Drops whatever the first showing asked of the window, so each test sees its own calls
        // alone.
        window.calls.clear();
    }
    TreeState& t() { return c->tree(); }
    Tovel1& s() { return b.state; }
    // The tree tables as one text, which lets a test compare two whole pictures for equality
    // without listing fields.
    std::string tables() const {
        std::string out;
        for (const std::string& l : treeTableLines(c->tree())) out += l + "\n";
        return out;
    }
    // p is an entry of the tree tables, not a record number: 5 is Eve here, though record 5 is
    // Cat. The click lands one unit inside the top left corner of the box, for John at (-54, 1),
    // and so selects the person and opens the popup as a user would.
    void rightClickOn(int32_t p) {
        const PersonNode& n = t().person(p);
        c->Form_MouseDown(kRightButton, 0, n.left + 1, n.top + 1);
    }
};

TEST(TreeCommands, FirstPictureIsTheMostDescendantsLine) {
    Tree tr;
    EXPECT_TRUE(tr.c->shown());
    // Seven of the nine people: Flo and Fred are left out because their marriages are not on the
    // line shown.
    EXPECT_EQ(tr.t().treePersonCount, 7);
    EXPECT_EQ(tr.t().treeFamilyCount, 2);
    // Counts children within the family, not table entries: 2 is Bob, the second of Ann, Bob and
    // Eve.
    EXPECT_EQ(tr.t().family(1).continuingChild, 2);
    EXPECT_EQ(tr.c->caption(), "SMITH, John");
    EXPECT_FALSE(tr.c->goBackEnabled());
    EXPECT_TRUE(tr.c->upArrowEnabled());
    EXPECT_TRUE(tr.c->downArrowEnabled());
    EXPECT_EQ(tr.c->fontItemChecked(), 2);
    // A second showing changes nothing.
    const std::string before = tr.tables();
    // A different current person makes the second call meaningful: had it rebuilt the picture, Ann
    // would be at the top and the tables would differ.
    tr.s().store.CurrentIndividual = 3;
    tr.c->firstShowing(0);
    EXPECT_EQ(tr.tables(), before);
}

// Box edges count as hits. "SMITH, John" has 11 characters, so his box runs from x -55 to 55 and y
// 0 to 20, and the point (55, 20) is still inside it.
TEST(TreeCommands, ClickSelection) {
    Tree tr;
    const TreeState& t = tr.t();
    struct Case {
        double x, y;
        TreeHit expected;
    } const cases[] = {
        {-55, 0, {1, 0}},    // the top person's corner; no band above it
        {55, 20, {1, 1}},    // its bottom right corner is also the band's top
        {-20, 60, {0, 1}},   // in family 1's band between the boxes
        {-12, 80, {4, 1}},   // Bob, in his family's block
        {-40, 110, {6, 2}},  // Cat sticks out of family 2's row: still family 2
        {200, 500, {0, 0}},  // background
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::to_string(k.x) + "," + std::to_string(k.y));
        const TreeHit h = treeHit(t, k.x, k.y);
        EXPECT_EQ(h.person, k.expected.person);
        EXPECT_EQ(h.family, k.expected.family);
    }
    // familyHit looks at the band alone. Family 2's band starts at x -11, so -40 misses it, while
    // treeHit above still reports family 2 for the same point by way of Cat's box.
    EXPECT_EQ(familyHit(t, -40, 110), 0);
    // blockFamily goes from a table entry to the family whose block holds it. The top person
    // belongs to none, and entry 8 lies past the 7 in use; both give 0.
    EXPECT_EQ(blockFamily(t, 1), 0);
    EXPECT_EQ(blockFamily(t, 2), 1);
    EXPECT_EQ(blockFamily(t, 7), 2);
    EXPECT_EQ(blockFamily(t, 8), 0);
}

TEST(TreeCommands, PopUpMenuStates) {
    Tree tr;
    const PopUpMenu off;
    PopUpMenu personOnly = off;
    // These five items need nothing but a person, so they are on in every case that has one. The
    // other items depend on families and parents and are set by the helper below.
    personOnly.mnuSetTop = personOnly.mnuFindRel = personOnly.mnuCountDes = personOnly.mnuCreateHTML =
        personOnly.mnuTriangle = true;
    auto with = [&](bool descendants, bool parents, bool nextSpouse) {
        PopUpMenu m = personOnly;
        m.mnuShowDesEldest = m.mnuShowDesMostDes = descendants;
        m.mnuShowParents = parents;
        m.mnuNextSpouse = nextSpouse;
        return m;
    };
    struct Case {
        const char* who;
        int32_t p, f;
        PopUpMenu expected;
    } const cases[] = {
        {"top, with family and parents", 1, 0, with(true, true, false)},
        {"spouse of family 1", 2, 1, with(false, false, false)},
        {"child without family", 3, 1, with(false, false, false)},
        {"continuing child with two families", 4, 1, with(true, false, true)},
        {"child with a childless family", 5, 1, with(true, false, false)},
        {"spouse of the last family", 6, 2, with(false, false, false)},
        {"nobody", 0, 1, off},
        {"an entry not in use", 8, 0, off},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.who);
        EXPECT_EQ(setPopUpMenu(tr.t(), tr.s().store, k.p, k.f), k.expected);
    }
    // Two families but not the one continuing the line: the picture does not show its family.
    tr.t().family(1).continuingChild = 3;
    // Child 3 is Eve, so Bob still has two marriages but neither is in the picture, and there is
    // no shown spouse to replace.
    EXPECT_FALSE(setPopUpMenu(tr.t(), tr.s().store, 4, 1).mnuNextSpouse);
}

TEST(TreeCommands, LeftClickOpensTheBrowser) {
    Tree tr;
    Tovel1& s = tr.s();
    // The request goes with the call; nothing is left in the shared state.
    s.BrowserLoaded = true;
    tr.c->Form_MouseDown(kLeftButton, 0, -10, 85);
    EXPECT_EQ(tr.window.calls, std::vector<std::string>{"browser"});
    tr.c->Form_MouseDown(kLeftButton, 0, -20, 60);
    EXPECT_EQ(tr.window.requests, (std::vector<BrowserRequest>{BrowserRequest::page(RecordKind::Individual, 4),
                                                               BrowserRequest::page(RecordKind::Family, 1)}));
    EXPECT_EQ(s.BrowserRequest, BrowserView::None);
    EXPECT_TRUE(s.BrowserLoaded);

    tr.window.calls.clear();
    tr.c->Form_MouseDown(kLeftButton, 0, 200, 500);
    EXPECT_TRUE(tr.window.calls.empty());
}

TEST(TreeCommands, CtrlClickMarksBoxes) {
    Tree tr;
    using C = TreeCommands;
    tr.c->Form_MouseDown(kLeftButton, C::kCtrlMask, -10, 85);                   // Bob
    tr.c->Form_MouseDown(kLeftButton, C::kCtrlMask, -20, 60);                   // family 1's band
    tr.c->Form_MouseDown(kLeftButton, C::kCtrlMask | C::kShiftMask, -10, 85);   // erase Bob's
    tr.c->Form_MouseDown(kLeftButton, C::kShiftMask, -10, 85);                  // nothing
    tr.c->Form_MouseDown(kLeftButton, C::kCtrlMask | keys::kAltMask, -10, 85);  // nothing
    tr.c->Form_MouseDown(kLeftButton, C::kCtrlMask, 200, 500);                  // nothing hit
    const std::vector<TreeMark>& m = tr.c->view().marks;
    ASSERT_EQ(m.size(), 3u);
    EXPECT_EQ((std::vector<int32_t>{m[0].person, m[0].family, m[0].erase}), (std::vector<int32_t>{4, 0, 0}));
    EXPECT_EQ((std::vector<int32_t>{m[1].person, m[1].family, m[1].erase}), (std::vector<int32_t>{0, 1, 0}));
    EXPECT_EQ((std::vector<int32_t>{m[2].person, m[2].family, m[2].erase}), (std::vector<int32_t>{4, 0, 1}));
    EXPECT_TRUE(tr.window.calls.empty());

    // Painting again shows each box as last left, over the tree: Bob's was
    // erased, so only the band's shows; a repaint from the tables drops them.
    tr.canvas.ops.clear();
    tr.c->paint(tr.canvas);
    EXPECT_EQ(tr.canvas.with("box"), "box -62 20 68 100 0,0,128 w1 dotted\n");
    EXPECT_EQ(tr.c->view().marks.size(), 3u);
    tr.c->drawWholeTree();
    EXPECT_TRUE(tr.c->view().marks.empty());
}

TEST(TreeCommands, RightClickSelectsAndShowsThePopup) {
    Tree tr;
    tr.c->Form_MouseDown(kRightButton, 0, -40, 110);  // Cat, sticking out of her row
    EXPECT_EQ(tr.t().selectedPerson, 6);
    EXPECT_EQ(tr.t().selectedFamily, 2);
    EXPECT_EQ(tr.window.calls, std::vector<std::string>{"popup"});
    EXPECT_FALSE(tr.window.menu.mnuShowDesEldest);
    EXPECT_TRUE(tr.window.menu.mnuCountDes);

    tr.c->Form_MouseDown(kRightButton, 0, -20, 60);  // a band, no person: all off
    EXPECT_EQ(tr.t().selectedPerson, 0);
    EXPECT_EQ(tr.t().selectedFamily, 1);
    EXPECT_EQ(tr.window.menu, PopUpMenu{});

    tr.window.calls.clear();
    // A background click opens no popup but still clears the selection, so later menu commands
    // cannot act on the person chosen before.
    tr.c->Form_MouseDown(kRightButton, 0, 200, 500);
    EXPECT_TRUE(tr.window.calls.empty());
    EXPECT_EQ(tr.t().selectedPerson, 0);
    EXPECT_EQ(tr.t().selectedFamily, 0);
    // Person commands with nobody selected do nothing.
    tr.c->mnuCountDes_Click();
    tr.c->mnuShowDesEldest_Click();
    EXPECT_TRUE(tr.sink.messages.empty());
    EXPECT_FALSE(tr.c->goBackEnabled());
}

// Follows one saved picture through three commands. Each command that builds a new picture first
// keeps the current one, so going back returns to the picture just before the last command.
TEST(TreeCommands, ShowDescendantsAndGoBack) {
    Tree tr;
    const std::string most = tr.tables();
    tr.rightClickOn(1);
    tr.c->mnuShowDesEldest_Click();
    // The eldest line: Ann has no family, Bob's first family continues.
    EXPECT_EQ(tr.t().family(1).continuingChild, 2);
    EXPECT_TRUE(tr.c->goBackEnabled());
    // From Eve, the child whose marriage is childless: the eldest line shows it.
    tr.rightClickOn(5);
    tr.c->mnuShowDesEldest_Click();
    // Eve is the third child. The line now runs through her, and her marriage to Fred becomes the
    // second family although it has no children.
    EXPECT_EQ(tr.t().family(1).continuingChild, 3);
    EXPECT_EQ(tr.t().treeFamilyCount, 2);
    EXPECT_EQ(tr.t().family(2).family, tr.s().store.lookupFam(3));
    EXPECT_EQ(tr.t().family(2).childCount, 0);
    const std::string eldest = tr.tables();

    tr.rightClickOn(5);
    tr.c->mnuShowDesMostDes_Click();  // nothing below Eve has children: her own block ends it
    EXPECT_EQ(tr.t().treeFamilyCount, 1);

    EXPECT_TRUE(tr.c->Form_KeyDown(keys::kLeft, 0));
    EXPECT_EQ(tr.tables(), eldest);
    // Going back does not restore the old selection: it selects the top person and no family.
    EXPECT_EQ(tr.t().selectedPerson, 1);
    EXPECT_EQ(tr.t().selectedFamily, 0);
    // The copy stays: going back again gives the same picture.
    tr.c->Toolbar1_ButtonClick("GoBack");
    EXPECT_EQ(tr.tables(), eldest);
    EXPECT_TRUE(tr.c->goBackEnabled());
    // The copy is one deep. Going back twice gives the eldest line both times, and the first
    // picture is out of reach.
    EXPECT_NE(tr.tables(), most);
}

TEST(TreeCommands, KeysAndToolbar) {
    Tree tr;
    const std::string before = tr.tables();
    // Nothing saved yet: Left and GoBack do nothing.
    EXPECT_TRUE(tr.c->Form_KeyDown(keys::kLeft, 0));
    tr.c->Toolbar1_ButtonClick("GoBack");
    EXPECT_EQ(tr.tables(), before);
    EXPECT_EQ(tr.t().selectedPerson, 0);

    EXPECT_TRUE(tr.c->Form_KeyDown('F', TreeCommands::kCtrlMask));
    EXPECT_FALSE(tr.c->Form_KeyDown('F', 0));
    EXPECT_FALSE(tr.c->Form_KeyDown(keys::kRight, 0));
    tr.c->Toolbar1_ButtonClick("Find");
    EXPECT_TRUE(tr.c->Form_KeyDown(keys::kEscape, 0));
    tr.c->mnuFileExit_Click();
    // Ctrl+F and the Find button give the two finds, Escape and the exit item the two closes. A
    // plain F was refused and leaves no entry.
    EXPECT_EQ(tr.window.calls, (std::vector<std::string>{"find", "find", "close", "close"}));

    // DownArrow picks the continuing child of the first family.
    tr.c->Form_KeyDown(keys::kDown, 0);
    EXPECT_EQ(tr.t().selectedFamily, 1);
    EXPECT_EQ(tr.t().selectedPerson, 4);
    tr.c->Form_KeyDown(keys::kUp, 0);
    EXPECT_EQ(tr.t().selectedPerson, 1);
}

TEST(TreeCommands, DownArrowWithTheTopAlone) {
    StoreBuilder b;
    b.person(1, "Lone /Wolf/", "M");
    b.done();
    b.store.CurrentIndividual = 1;
    RecordingCanvas canvas;
    RecordingSink sink;
    // Built without a window, which this test can do because nothing in it opens one.
    TreeCommands c(b.state, sink, canvas);
    c.firstShowing(0);
    EXPECT_EQ(c.tree().treePersonCount, 1);
    EXPECT_FALSE(c.downArrowEnabled());
    EXPECT_FALSE(c.upArrowEnabled());
    // Called directly although the button is disabled: the command itself must cope with there
    // being no family below the top, and leaves the selection at 0.
    c.arrowClick(TreeButton::DownArrow);
    EXPECT_EQ(c.tree().selectedPerson, 0);
    EXPECT_EQ(c.tree().selectedFamily, 0);
}

// Bob has two marriages, so his ordinal goes from 1 to 2 and then wraps to 1.
TEST(TreeCommands, NextSpouseGoesRound) {
    Tree tr;
    tr.rightClickOn(4);
    tr.c->mnuNextSpouse_Click();
    EXPECT_EQ(tr.t().person(4).spouseFamilyOrdinal, 2);
    EXPECT_EQ(tr.t().family(2).family, tr.s().store.lookupFam(4));
    EXPECT_EQ(tr.t().person(6).label, "HART, Flo");
    // One fewer than before: Flo takes Cat's entry, and as that marriage is childless Dan's entry
    // goes.
    EXPECT_EQ(tr.t().treePersonCount, 6);
    EXPECT_TRUE(tr.c->goBackEnabled());
    // No new right click is needed: Bob is still the selected person after the picture has been
    // rebuilt.
    tr.c->mnuNextSpouse_Click();
    EXPECT_EQ(tr.t().person(4).spouseFamilyOrdinal, 1);
    EXPECT_EQ(tr.t().family(2).family, tr.s().store.lookupFam(2));
    EXPECT_EQ(tr.t().treePersonCount, 7);
}

TEST(TreeCommands, CountDescendents) {
    Tree tr;
    tr.rightClickOn(1);
    tr.c->mnuCountDes_Click();
    tr.rightClickOn(3);
    tr.c->mnuCountDes_Click();
    // The count follows the records, not the picture. For John the children are Ann, Bob, Eve and
    // Dan, and the spouses Mary, Cat, Flo and Fred, the last two not shown in the tree. Dan, a
    // grandchild, makes the depth 2.
    EXPECT_EQ(tr.sink.messages,
              (std::vector<std::string>{"Children: 4  Spouses: 4  maxGen: 2", "Children: 0  Spouses: 0  maxGen: 0"}));
    // Counting also makes the person counted the current one; the fixture had started with 1.
    EXPECT_EQ(tr.s().store.CurrentIndividual, 3);
}

// The popup's web page goes where the user chooses, for the person the menu
// was opened on, on the session's day; tovel.htm in the folder of the GEDCOM
// file is offered first (the current directory for a file without one), then
// the folder the last page went to.
TEST(TreeCommands, CreateHtmlWritesThePageOfThePersonUnderThePopup) {
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / ("tovel-tree-html-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const fs::path previous = fs::current_path();
    fs::current_path(dir);
    auto page = [&] {
        std::ifstream in(dir / "tovel.htm", std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };

    Tree tr;
    tr.s().todayOverride = DateParts{1, 6, 2024};
    tr.c->mnuCreateHTML_Click();  // nobody under the popup yet
    EXPECT_FALSE(fs::exists(dir / "tovel.htm"));

    tr.rightClickOn(4);
    tr.c->mnuCreateHTML_Click();
    RecordingSink quiet;
    const std::optional<std::string> expected =
        descendantsPage(tr.s().store, tr.t().person(4).individual, DateParts{1, 6, 2024}, quiet);
    ASSERT_TRUE(expected.has_value());
    EXPECT_NE(expected->find("Descendants of Bob /Smith/"), std::string::npos);
    EXPECT_EQ(page(), *expected);
    EXPECT_TRUE(tr.sink.messages.empty());
    // Where it went is said, with the offer to open it.
    const std::string written = (fs::current_path() / "tovel.htm").string();
    EXPECT_EQ(tr.sink.questions,
              std::vector<std::string>{"The page is written to " + written + ".\n\nOpen it in your web browser?"});
    EXPECT_EQ(tr.window.calls.back(), "open " + written);

    tr.window.calls.clear();
    tr.sink.answer = false;
    tr.c->mnuCreateHTML_Click();
    EXPECT_TRUE(tr.window.calls.empty());

    // A file in a folder of its own offers that folder; once a page went
    // elsewhere, that folder is offered, and kept in the settings.
    fs::create_directories(dir / "ged");
    fs::create_directories(dir / "pages");
    tr.s().store.CurrentFilePath = (dir / "ged" / "family.ged").string();
    tr.s().settings.dirPage.clear();
    tr.window.pageOffers.clear();
    tr.window.pageAnswer = (dir / "pages" / "bob.html").string();
    tr.c->mnuCreateHTML_Click();
    EXPECT_TRUE(fs::exists(dir / "pages" / "bob.html"));
    EXPECT_EQ(tr.s().settings.dirPage, (dir / "pages").string());
    tr.window.pageAnswer.emplace();  // cancelled: nothing written
    tr.c->mnuCreateHTML_Click();
    EXPECT_EQ(tr.window.pageOffers,
              (std::vector<std::string>{(dir / "ged" / "tovel.htm").string(), (dir / "pages" / "tovel.htm").string()}));
    EXPECT_FALSE(fs::exists(dir / "pages" / "tovel.htm"));
    EXPECT_EQ(tr.sink.questions.size(), 3u);

    fs::current_path(previous);
    fs::remove_all(dir);
}

TEST(TreeCommands, FindRelationshipMarksThenAnswers) {
    Tree tr;
    tr.rightClickOn(7);
    tr.c->mnuFindRel_Click();
    EXPECT_EQ(tr.s().RelationshipMark, tr.t().person(7).individual);
    EXPECT_TRUE(tr.c->findRelItem().checked());
    EXPECT_EQ(tr.c->findRelItem().caption(), "Find relationship (6)");
    EXPECT_TRUE(tr.window.calls.empty() || tr.window.calls.back() != "text");
    tr.rightClickOn(1);
    tr.c->mnuFindRel_Click();
    EXPECT_FALSE(tr.c->findRelItem().checked());
    EXPECT_EQ(tr.window.calls.back(), "text");
    EXPECT_EQ(tr.window.title, "Find relationship");
    EXPECT_NE(tr.window.text.find("grand father"), std::string::npos) << tr.window.text;
    // In the language the window speaks.
    tr.window.lang = "de";
    tr.c->mnuFindRel_Click();
    tr.rightClickOn(7);
    tr.c->mnuFindRel_Click();
    EXPECT_NE(tr.window.text.find("Enkel"), std::string::npos) << tr.window.text;
}

TEST(TreeCommands, ViewItemsStoreTheirSettingAndRedraw) {
    Tree tr;
    // Cleared before each paint so that ops holds exactly one picture; switching the dates on and
    // off again must then give the same calls.
    tr.canvas.ops.clear();
    tr.c->paint(tr.canvas);
    const std::vector<std::string> plain = tr.canvas.ops;
    tr.c->mnuViewDates_Click();
    EXPECT_TRUE(tr.c->view().options.dates);
    EXPECT_TRUE(tr.s().settings.ViewDates);
    tr.c->mnuViewDates_Click();
    EXPECT_FALSE(tr.s().settings.ViewDates);
    tr.canvas.ops.clear();
    tr.c->paint(tr.canvas);
    EXPECT_EQ(tr.canvas.ops, plain);

    // Pointers to members pair each menu item with the view option and the stored setting it must
    // switch, so one loop checks that the two stay in step. The options are not switched off
    // between items and add up.
    struct Item {
        void (TreeCommands::*click)();
        bool TreeViewOptions::*option;
        bool SettingsValues::*setting;
    } const items[] = {
        {&TreeCommands::mnuViewFamilySurnames_Click, &TreeViewOptions::familySurnames, &SettingsValues::ViewSurnames},
        {&TreeCommands::mnuViewDescendentMark_Click, &TreeViewOptions::descendentMark,
         &SettingsValues::ViewDescendentMark},
        {&TreeCommands::mnuViewBloodLine_Click, &TreeViewOptions::mainLine, &SettingsValues::ViewMainLine},
        {&TreeCommands::mnuViewNoSpouse_Click, &TreeViewOptions::noSpouse, &SettingsValues::ViewNoSpouse},
    };
    for (const Item& i : items) {
        ((*tr.c).*i.click)();
        EXPECT_TRUE(tr.c->view().options.*i.option);
        EXPECT_TRUE(tr.s().settings.*i.setting);
    }
    // The layout stays: only the picture changes.
    EXPECT_EQ(tr.t().person(6).left, -47);
}

// Turning the years on over a drawn tree, or changing the name settings,
// places the boxes again at once: neighbours' years keep apart, and every
// label, the kept view's too, follows the new name order.
TEST(TreeCommands, ViewAndNameSettingsLayTheTreeOutAgain) {
    Tree tr;
    tr.s().store.individuals.at(3).birthDate = "1872";
    tr.s().store.individuals.at(3).deathDate = "1922";
    tr.s().store.individuals.at(7).birthDate = "ABT 1876";
    // Between Ann and Bob: the gap, then also half the room Ann's years
    // ("1872-1922", wider than her name) take beyond it.
    const auto gap = [&tr] { return tr.t().person(4).left - (tr.t().person(3).left + tr.t().person(3).width); };
    EXPECT_EQ(gap(), 20);
    tr.c->mnuViewDates_Click();
    EXPECT_EQ(gap(), 20 + (110 - 30) / 2);
    tr.c->mnuViewDates_Click();
    EXPECT_EQ(gap(), 20);

    EXPECT_FALSE(tr.c->settingsChanged());  // nothing changed: nothing done
    tr.rightClickOn(4);
    tr.c->mnuShowDesEldest_Click();
    tr.s().settings.SurnamePosn = 1;
    tr.s().settings.SurnameStyle = 1;
    EXPECT_TRUE(tr.c->settingsChanged());
    EXPECT_EQ(tr.c->caption(), "John Smith");
    EXPECT_EQ(tr.t().person(2).label, "Mary Jones");
    EXPECT_EQ(tr.t().person(3).label, "Ann");
    tr.c->arrowClick(TreeButton::GoBack);
    for (int32_t p : {1, 2, 6}) EXPECT_EQ(tr.t().person(p).label.find(','), std::string::npos) << p;
    EXPECT_EQ(tr.t().person(2).width, 100);  // laid out for its new label
}

TEST(TreeCommands, FontItemsAndTheFontsButton) {
    Tree tr;
    // Menu items run against the sizes: the index is 4 minus FontSize, so item 0 is size 4 and the
    // starting size 2 is item 2.
    tr.c->mnuFontsSize_Click(0);
    EXPECT_EQ(tr.s().settings.FontSize, 4);
    EXPECT_EQ(tr.c->fontItemChecked(), 0);
    EXPECT_EQ(tr.t().generationGap, 125);
    EXPECT_EQ(tr.canvas.size, 12);
    // The button goes up one size at a time and starts again at 1 after 4, hence 4, 1, 2.
    tr.c->Toolbar1_ButtonClick("Fonts");
    EXPECT_EQ(tr.s().settings.FontSize, 1);
    EXPECT_EQ(tr.t().generationGap, 60);
    tr.c->Toolbar1_ButtonClick("Fonts");
    EXPECT_EQ(tr.s().settings.FontSize, 2);
    // By the same sum item 4 would mean size 0, which is out of range, so the setting is left
    // alone.
    tr.c->mnuFontsSize_Click(4);  // no such item
    EXPECT_EQ(tr.s().settings.FontSize, 2);
    // A stored setting may be out of range. The checked index is then 4 - 9 = -5, which matches no
    // item, and the next press of the button brings the size back to 1.
    tr.s().settings.FontSize = 9;
    EXPECT_EQ(tr.c->fontItemChecked(), -5);
    tr.c->Toolbar1_ButtonClick("Fonts");
    EXPECT_EQ(tr.s().settings.FontSize, 1);
}

TEST(TreeCommands, OptionsThenRepaint) {
    Tree tr;
    tr.c->Form_MouseDown(kLeftButton, TreeCommands::kCtrlMask, -10, 85);
    tr.c->mnuViewOptions_Click();
    EXPECT_EQ(tr.window.calls, std::vector<std::string>{"options"});
    // Returning from the options repaints the whole tree, and that drops the box marked on Bob.
    EXPECT_TRUE(tr.c->view().marks.empty());
}

TEST(TreeCommands, DescendantChart) {
    // Root's family has three children: A with two children (one of whom
    // has a child), B with none, C with one.
    StoreBuilder b;
    for (int i = 1; i <= 9; ++i) b.person(i);
    b.family(1, 1, 0, {2, 3, 4});
    b.family(2, 2, 0, {5, 6});
    b.family(3, 5, 0, {7});
    b.family(4, 4, 0, {8});
    RecordStore& s = b.done();
    TreeState t;
    // The lines to the children start at this height, the 30 in the expected points. Each child
    // then has a triangle below y 100 whose width is its share of the descendants and whose height
    // is its share of the deepest generation: A has 3 of 4, so 375 of 500 wide, and 2 of 2, so 800
    // high; C has 1 of 4, so 125 wide, and 1 of 2, so 400 high. Halves round away from zero:
    // -437.5 becomes -438.
    t.toolbarHeight = 30;
    // The chart needs no laid-out tree: the top entry with its person is enough, and the rest
    // comes from the records.
    t.persons[1].individual = 1;
    t.treePersonCount = 1;
    // Descendants 3, 0, 1 (sum 4); generations 2, 0, 1 (deepest 2); step 250.
    EXPECT_EQ(descendantChart(t, s, 1), (std::vector<ChartLine>{
                                            {0, 30, -250, 100},
                                            {-250, 100, -438, 900},
                                            {-438, 900, -63, 900},
                                            {-63, 900, -250, 100},
                                            {0, 30, 0, 100},
                                            {0, 100, 0, 100},
                                            {0, 100, 0, 100},
                                            {0, 100, 0, 100},
                                            {0, 30, 250, 100},
                                            {250, 100, 188, 500},
                                            {188, 500, 313, 500},
                                            {313, 500, 250, 100},
                                        }));

    // Nobody below any child: every triangle flat and without width.
    StoreBuilder flat;
    // With a single childless child both the sum of descendants and the deepest generation are 0,
    // so there is nothing to take a share of; the points must still come out at (0, 100).
    for (int i = 1; i <= 2; ++i) flat.person(i);
    flat.family(1, 1, 0, {2});
    RecordStore& fs = flat.done();
    EXPECT_EQ(descendantChart(t, fs, 1),
              (std::vector<ChartLine>{{0, 30, 0, 100}, {0, 100, 0, 100}, {0, 100, 0, 100}, {0, 100, 0, 100}}));
    // No family: nothing hangs.
    t.persons[1].individual = 2;
    EXPECT_TRUE(descendantChart(t, fs, 1).empty());
}

TEST(TreeCommands, TriangleDrawsOverTheTreeUntilGoBack) {
    Tree tr;
    const std::string before = tr.tables();
    tr.rightClickOn(1);
    tr.c->mnuTriangle_Click();
    EXPECT_TRUE(tr.c->chartShown());
    EXPECT_TRUE(tr.c->goBackEnabled());
    // The chart replaces the picture, not the tables, which is why going back can show the same
    // tree again.
    EXPECT_EQ(tr.tables(), before);
    tr.canvas.ops.clear();
    tr.c->paint(tr.canvas);
    EXPECT_EQ(tr.canvas.with("text"), "");
    EXPECT_EQ(tr.canvas.with("fill"), "fill -500 0 500 1000 255,255,255\n");
    // The background fill comes first, then the lines. The first starts at y 0 here, not at the 30
    // set in the chart test above.
    EXPECT_EQ(tr.canvas.ops[1], "line 0 0 -250 100 0,0,0 w1");
    // One fill, then for each of John's three children a connecting line and the three sides of a
    // triangle: 13 calls.
    EXPECT_EQ(tr.canvas.ops.size(), 1u + 3 * 4);
    tr.c->arrowClick(TreeButton::GoBack);
    EXPECT_FALSE(tr.c->chartShown());
    EXPECT_EQ(tr.tables(), before);
}

}  // namespace
