// SPDX-License-Identifier: GPL-3.0-or-later
// History, stepping, links, toolbar and keys of the browser.
#include <gtest/gtest.h>

#include "BrowserTestSupport.h"

using namespace tovel;
using namespace tovel::test;

namespace {

// A browser opened by the main window on the small family.
struct Session {
    // The browser below is built on references to these three, so they must stay declared before
    // it: members are constructed in this order and destroyed in reverse, which keeps the state,
    // sink and window alive for as long as the browser.
    Tovel1 state;
    RecordingSink sink;
    RecordingWindow window;
    Browser b{state, sink, &window};

    // Pass false for a store that starts without the small family, for tests that fill it with
    // their own numbered records.
    explicit Session(bool family = true) {
        if (family) loadFamily(state);
    }
    // Opening takes two steps, as the test of activation shows: receive() hands over the request,
    // and the Form_Activate() after it loads the page.
    void open(const std::string& request, int32_t value = 0, const std::string& opener = "frmTovel") {
        const BrowserView view = viewNamed(request);
        // A list view has no record of its own, so its value is dropped here; table-driven tests
        // may pass any number with a list, as ArrowsFollowTheView does with 1.
        b.receive({view, isPageView(view) ? std::optional<int32_t>(value) : std::nullopt, openerNamed(opener)});
        b.Form_Activate();
    }
    // The first row whose label matches exactly, or -1. Spaces count: the tests look up "Note " on
    // an individual's page but "Note" on a source or note page.
    int rowOf(const std::string& label) const {
        for (int32_t i = 0; i < b.rowCount(); ++i)
            if (b.cell(i, 0) == label) return static_cast<int>(i);
        return -1;
    }
    // A label that is not on the page reaches Grid1_Click as row -1.
    void click(const std::string& label) { b.Grid1_Click(rowOf(label)); }
};

// The pending request is used up by the first activation. Changing the current individual to 2 and
// activating again must neither follow the store nor count a second load.
TEST(BrowserActivation, LoadsOncePerOpening) {
    Session t;
    t.open("IND", 1);
    EXPECT_TRUE(t.state.BrowserLoaded);
    EXPECT_EQ(t.b.caption(), "SMITH, J. W. (1)");
    t.state.store.CurrentIndividual = 2;
    t.b.Form_Activate();  // merely brought to the front
    EXPECT_EQ(t.b.caption(), "SMITH, J. W. (1)");
    EXPECT_EQ(t.window.loads, 1);
}

// Follows one link and returns. In the history texts an entry is a star, the view's name and, for
// a record page, its number: leaving individual 1 for family 1 gives "*IND1" behind and "*FAM1" as
// current.
TEST(BrowserHistory, BackAndForwardOverALink) {
    Session t;
    t.open("IND", 1);
    t.click("Fams 1");
    EXPECT_EQ(t.b.caption(), "Family (1)");
    EXPECT_EQ(historyText(t.b.backList()), "*IND1");
    EXPECT_EQ(entryText(t.b.currentEntry()), "*FAM1");

    t.b.Toolbar1_ButtonClick("Back");
    EXPECT_EQ(t.b.caption(), "SMITH, J. W. (1)");
    // Going back restores more than the caption: the shared request must name the view again,
    // since other parts of the state are read through it.
    EXPECT_EQ(t.state.BrowserRequest, BrowserView::Individual);
    EXPECT_EQ(historyText(t.b.backList()), "");
    // The page just left moves to the other list, so with a single link followed exactly one of
    // the two arrows is enabled after each move.
    EXPECT_EQ(historyText(t.b.forwardList()), "*FAM1");
    EXPECT_FALSE(t.b.arrows().Back);
    EXPECT_TRUE(t.b.arrows().Forward);

    t.b.Toolbar1_ButtonClick("Forward");
    EXPECT_EQ(t.b.caption(), "Family (1)");
    EXPECT_EQ(t.state.store.CurrentFamily, 1);
    EXPECT_EQ(historyText(t.b.backList()), "*IND1");
    EXPECT_EQ(historyText(t.b.forwardList()), "");
    EXPECT_TRUE(t.b.arrows().Back);
    EXPECT_FALSE(t.b.arrows().Forward);
}

// Following a link does not cut off the forward list. After A, B and Back, the list ahead holds B;
// the link to C leaves it there, so Forward goes from C to B and the list behind becomes A, C.
// Back from there gives C, not A.
TEST(BrowserHistory, ANewLinkAfterBackKeepsTheForwardList) {
    Session t;
    t.open("IND", 1);   // A
    t.click("Fams 1");  // B
    t.b.moveBackForward(BrowserButton::Back);
    t.click("Famc");  // C
    EXPECT_EQ(t.b.caption(), "Family (2)");
    EXPECT_TRUE(t.b.arrows().Forward);
    t.b.moveBackForward(BrowserButton::Forward);
    EXPECT_EQ(t.b.caption(), "Family (1)");
    EXPECT_EQ(historyText(t.b.backList()), "*IND1*FAM2");
    t.b.moveBackForward(BrowserButton::Back);
    EXPECT_EQ(t.b.caption(), "Family (2)");
}

// Lists enter the history like pages but without a record number, hence "*IND2*ALLINDS". Going
// back has to restore the request and refill the grid as well as the caption.
TEST(BrowserHistory, ListViewsComeBack) {
    Session t;
    t.open("IND", 2);
    t.b.Toolbar1_ButtonClick("ListAll");
    EXPECT_EQ(t.b.caption(), "All individuals");
    t.b.Toolbar1_ButtonClick("ListAll");
    EXPECT_EQ(t.b.caption(), "All families");
    EXPECT_EQ(historyText(t.b.backList()), "*IND2*ALLINDS");

    t.b.moveBackForward(BrowserButton::Back);
    EXPECT_EQ(t.b.caption(), "All individuals");
    EXPECT_EQ(t.state.BrowserRequest, BrowserView::AllIndividuals);
    // A header row and the three individuals of the small family.
    EXPECT_EQ(t.b.rowCount(), 4);
    t.b.moveBackForward(BrowserButton::Back);
    EXPECT_EQ(t.b.caption(), "JONES, M. (2)");
    t.b.moveBackForward(BrowserButton::Forward);
    t.b.moveBackForward(BrowserButton::Forward);
    EXPECT_EQ(t.b.caption(), "All families");
    EXPECT_EQ(historyText(t.b.forwardList()), "");
}

// Indexes must come back from the history unshortened, both a four-digit one and the highest the
// limit allows. The occupation list is opened in between just to push the individual's page, so
// that one Back has to rebuild it from its entry.
TEST(BrowserHistory, FiveDigitIndexesSurvive) {
    Session t(false);
    for (int32_t i = 1; i <= kMaxIndividuals; ++i) t.state.store.addIndividual(i);
    for (int32_t i : {1234, kMaxIndividuals}) {
        t.open("IND", i);
        t.open("ALLOCCU");
        t.b.moveBackForward(BrowserButton::Back);
        EXPECT_EQ(t.state.store.CurrentIndividual, i);
        // The people added above have no name, so the caption shows a question mark before the
        // index.
        EXPECT_EQ(t.b.caption(), "? (" + std::to_string(i) + ")");
    }
}

// A store read whole numbers its records beyond any fixed width: Back and
// Forward return to each page as it was, however long its number.
TEST(BrowserHistory, RecordsBeyondFiveDigitsComeBackInAStoreReadWhole) {
    // One digit more than the five of the test above, so an entry cut or padded to five digits
    // would bring back another record.
    constexpr int32_t kPeople = 123456;
    std::string file = "0 HEAD\r\n";
    for (int32_t i = 1; i <= kPeople; ++i) file += "0 @I" + std::to_string(i) + "@ INDI\r\n";
    file += "0 TRLR\r\n";
    Session t(false);
    // The flag goes in before the text is loaded, because it governs how the store takes in the
    // file; the count checked next shows that nobody was left out.
    t.state.store.wholeFile = true;
    loadText(t.state.store, file);
    ASSERT_EQ(t.state.store.IndividualCount, kPeople);
    // Three openings in a row push two entries: 5 and 123456 lie behind while 7 is current. The
    // short number beside the long one shows that neither depends on the other's width.
    for (int32_t i : {5, kPeople, 7}) t.open("IND", i);
    EXPECT_EQ(historyText(t.b.backList()), "*IND5*IND123456");

    t.b.moveBackForward(BrowserButton::Back);
    EXPECT_EQ(t.b.caption(), "? (123456)");
    t.b.moveBackForward(BrowserButton::Back);
    EXPECT_EQ(t.b.caption(), "? (5)");
    EXPECT_EQ(t.state.BrowserRequest, BrowserView::Individual);
    EXPECT_EQ(t.state.store.CurrentIndividual, 5);
    // The entry that Forward takes next stands last. Back from 7 put 7 there first, Back from
    // 123456 put that after it, and so Forward returns to 123456 before 7.
    EXPECT_EQ(historyText(t.b.forwardList()), "*IND7*IND123456");

    t.b.moveBackForward(BrowserButton::Forward);
    EXPECT_EQ(t.b.caption(), "? (123456)");
    EXPECT_EQ(t.state.store.CurrentIndividual, kPeople);
}

// With both lists empty, Back and Forward must leave the page, its history entry and the load
// count alone. The caption shows the source's identifier from the file, S7, while the entry holds
// its index in the store, 1.
TEST(BrowserHistory, BackWithNothingBehindKeepsTheView) {
    Session t;
    t.open("SOU", 1);
    t.b.moveBackForward(BrowserButton::Back);
    t.b.moveBackForward(BrowserButton::Forward);
    EXPECT_EQ(t.b.caption(), "Source (S7)");
    EXPECT_EQ(entryText(t.b.currentEntry()), "*SOU1");
    EXPECT_EQ(t.window.loads, 1);
}

// For a browser opened by the main window, Next and Previous move by one record within the kind
// shown and stop at the ends of the store. From individual 1 Next gives 2, from 3 it gives 3
// again. Lists do not step at all.
TEST(BrowserStepping, MainWindowWalksTheStore) {
    struct Case {
        const char* kind;
        int32_t from;
        const char* action;
        int32_t to;  // 0: nothing loaded
    } cases[] = {
        {"IND", 1, "Next", 2},     {"IND", 3, "Next", 3},         {"IND", 1, "Previous", 1}, {"IND", 3, "Previous", 2},
        {"FAM", 2, "Next", 2},     {"FAM", 2, "Previous", 1},     {"SOU", 1, "Next", 1},     {"NOT", 1, "Previous", 1},
        {"ALLINDS", 0, "Next", 0}, {"ALLFAMS", 0, "Previous", 0},
    };
    for (const auto& c : cases) {
        Session t;
        t.open(c.kind, c.from);
        // Taken before the step, because the step pushes this entry onto the list behind, where it
        // is compared below.
        const std::string before = entryText(t.b.currentEntry());
        // The name is looked up and the result used without a check, so an action in the table has
        // to be a known button name.
        t.b.moveBackForward(*browserButtonNamed(c.action));
        if (c.to == 0) {
            EXPECT_EQ(t.window.loads, 1) << c.kind << " " << c.action;
            continue;
        }
        // The end of the store reloads the same page, and so pushes it again.
        EXPECT_EQ(entryText(t.b.currentEntry()), "*" + std::string(c.kind) + std::to_string(c.to))
            << c.kind << " " << c.from << " " << c.action;
        EXPECT_EQ(historyText(t.b.backList()), before);
    }
}

// An individual opened from the tree has a following record in the store, yet neither the button
// nor key 39, which steps when the main window is the opener, may move to it.
TEST(BrowserStepping, OtherOpenersDoNotStep) {
    Session t;
    t.open("IND", 1, "frmTree");
    t.b.moveBackForward(BrowserButton::Next);
    t.b.Form_KeyDown(39, 0);
    EXPECT_EQ(t.b.caption(), "SMITH, J. W. (1)");
    EXPECT_EQ(t.window.loads, 1);
}

// Opened from the search window, the browser steps through the found records in the order
// individuals, families, sources, notes. Entries count from 1, and FoundPosition is a place within
// the current kind's results, so it is 1 on each of the three pages here.
TEST(BrowserStepping, FindResultsAcrossKinds) {
    Session t;
    Tovel1& st = t.state;
    st.FoundIndividuals.entries[1] = 3;
    st.FoundIndividuals.count = 1;
    st.FoundFamilies.entries[1] = 2;
    st.FoundFamilies.count = 1;
    st.FoundNotes.entries[1] = 1;
    st.FoundNotes.count = 1;
    st.FoundPosition = 1;
    t.open("IND", 3, "frmFind");

    t.b.moveBackForward(BrowserButton::Next);
    EXPECT_EQ(t.b.caption(), "Family (2)");
    t.b.moveBackForward(BrowserButton::Next);  // no sources found: straight to the note
    EXPECT_EQ(t.b.caption(), "Note 1");
    EXPECT_EQ(st.FoundPosition, 1);
    t.b.moveBackForward(BrowserButton::Next);  // past the end: the page stays
    EXPECT_EQ(t.b.caption(), "Note 1");
    EXPECT_EQ(st.BrowserRequest, BrowserView::Note);
    EXPECT_EQ(st.FoundPosition, 1);
    t.b.moveBackForward(BrowserButton::Previous);
    EXPECT_EQ(t.b.caption(), "Family (2)");
    t.b.moveBackForward(BrowserButton::Previous);
    EXPECT_EQ(t.b.caption(), "SMITH, A. E. (3)");
    t.b.moveBackForward(BrowserButton::Previous);  // before the first: the page stays
    EXPECT_EQ(t.b.caption(), "SMITH, A. E. (3)");
    EXPECT_EQ(st.FoundPosition, 1);
    // The opening and four successful steps: family, note, family, individual. The two steps
    // beyond the ends load nothing.
    EXPECT_EQ(t.window.loads, 5);
}

// Differs from the test above in that no later kind has results. Next then runs through to the
// notes, the last kind, and stops there with position 0 while the page still shows individual 2.
// Request and page disagree until Previous brings back individual position 2.
TEST(BrowserStepping, PastTheLastOfOnlyIndividuals) {
    Session t;
    Tovel1& st = t.state;
    st.FoundIndividuals.entries[1] = 1;
    st.FoundIndividuals.entries[2] = 2;
    st.FoundIndividuals.count = 2;
    st.FoundPosition = 2;
    t.open("IND", 2, "frmFind");
    t.b.moveBackForward(BrowserButton::Next);
    EXPECT_EQ(t.b.caption(), "JONES, M. (2)");
    EXPECT_EQ(st.BrowserRequest, BrowserView::Note);
    EXPECT_EQ(st.FoundPosition, 0);
    // The arrows follow the request, now a note, rather than the individual still on display, so
    // the family tree button is off.
    EXPECT_FALSE(t.b.arrows().FamTree);
    t.b.moveBackForward(BrowserButton::Previous);
    EXPECT_EQ(t.b.caption(), "JONES, M. (2)");
    EXPECT_EQ(st.BrowserRequest, BrowserView::Individual);
    EXPECT_EQ(st.FoundPosition, 2);
    // The opening and the step back; the step past the end changed the request without loading a
    // page.
    EXPECT_EQ(t.window.loads, 2);
}

// One click per case on a fresh session. The outcome is read in three places: the caption tells
// whether another page opened, the sink whether a box was shown, the window whether the text
// viewer was used. A click that should do nothing leaves all three as they were.
TEST(BrowserLinks, RowClicks) {
    struct Case {
        const char* name;
        const char* request;
        int32_t value;
        int row;  // -1: by label
        const char* label;
        const char* caption;  // after the click
        const char* message;  // "" for none
        int texts;            // text viewer showings
    } cases[] = {
        {"Fams opens the family", "IND", 1, -1, "Fams 1", "Family (1)", "", 0},
        {"Famc opens the parents", "IND", 3, -1, "Famc", "Family (1)", "", 0},
        {"unresolved Fams does nothing", "IND", 1, -1, "Fams 2", "SMITH, J. W. (1)", "", 0},
        {"short value in a box", "IND", 1, -1, "Birth place", "SMITH, J. W. (1)", "York", 0},
        {"header row in a box", "IND", 1, 0, "", "SMITH, J. W. (1)", "Details", 0},
        {"note text in the viewer", "IND", 1, -1, "Note ", "SMITH, J. W. (1)", "", 1},
        {"note pointer opens the note", "IND", 2, -1, "Note ", "Note 1", "", 0},
        {"husband link", "FAM", 1, -1, "Husband", "SMITH, J. W. (1)", "", 0},
        {"child link", "FAM", 1, -1, "Child 1", "SMITH, A. E. (3)", "", 0},
        {"missing husband does nothing", "FAM", 2, -1, "Husband", "Family (2)", "", 0},
        {"other family row in a box", "FAM", 1, -1, "Marr. place", "Family (1)", "York", 0},
        {"source note in a box", "SOU", 1, -1, "Note", "Source (S7)", "Kept at York", 0},
        {"other source row does nothing", "SOU", 1, -1, "Title", "Source (S7)", "", 0},
        {"note text in a box", "NOT", 1, -1, "Note", "Note 1", "First\r\nSecond", 0},
        {"individual list row", "ALLBIRT", 0, 3, "", "SMITH, A. E. (3)", "", 0},
        {"individual list header", "ALLINDS", 0, 0, "", "All individuals", "", 0},
        {"family list row", "ALLMARR", 0, 2, "", "Family (2)", "", 0},
        {"source list row", "ALLSOUR", 0, 1, "", "Source (S7)", "", 0},
        {"source list header opens source 0", "ALLSOUR", 0, 0, "", "Source (S0)", "", 0},
        {"note list row in a box", "ALLNOTS", 0, 1, "", "All notes", "First\r\nSecond", 0},
        {"row outside the grid", "ALLINDS", 0, 99, "", "All individuals", "", 0},
    };
    for (const auto& c : cases) {
        Session t;
        t.open(c.request, c.value);
        // A row number in the table wins, which reaches headers and rows outside the grid; -1 has
        // the row found by its label.
        t.b.Grid1_Click(c.row >= 0 ? c.row : t.rowOf(c.label));
        EXPECT_EQ(t.b.caption(), c.caption) << c.name;
        // Compares the whole list of messages, so a second box fails the case as much as a wrong
        // text does.
        EXPECT_EQ(t.sink.messages,
                  std::string(c.message).empty() ? std::vector<std::string>{} : std::vector<std::string>{c.message})
            << c.name;
        EXPECT_EQ(t.window.texts, c.texts) << c.name;
    }
}

// Every row of every list and page clicked, each on a fresh browser: what it
// opens ("FAM 2": the family page of family 2), shows ("text": the row's own
// text in a box, "box:" another text, "viewer") or only makes current, and
// that a row which opens a page carries that page as its link.
TEST(BrowserLinks, EveryRowOfEveryView) {
    const std::vector<std::string> personList = {"-", "IND 1", "IND 2", "IND 3"};
    const std::vector<std::string> familyList = {"-", "FAM 1", "FAM 2"};
    const std::vector<std::string> eightTexts(8, "text");
    // Joins the eight leading rows common to the individual pages with the rows that differ. Both
    // lists are taken by value, so extending the head leaves eightTexts as it was for the next
    // case.
    const auto page = [](std::vector<std::string> head, std::vector<std::string> tail) {
        head.insert(head.end(), tail.begin(), tail.end());
        return head;
    };
    struct Case {
        const char* view;
        int32_t value;
        std::vector<std::string> rows;
    } const cases[] = {
        {"ALLINDS", 0, personList},
        {"ALLOCCU", 0, personList},
        {"ALLBIRT", 0, personList},
        {"ALLDEAT", 0, personList},
        {"ALLFAMS", 0, familyList},
        {"ALLMARR", 0, familyList},
        {"ALLSOUR", 0, {"SOU 0", "SOU 1"}},
        {"ALLNOTS", 0, {"box:", "text"}},
        // No., Name ... Death date, then Fams, Famc, Age and Note.
        {"IND", 1, page(eightTexts, {"FAM 1", "-", "FAM 2", "text", "viewer", "text"})},
        {"IND", 2, page(eightTexts, {"text", "NOT 1"})},
        {"IND", 3, page(eightTexts, {"FAM 1", "text"})},
        {"FAM", 1, {"text", "text", "IND 1", "IND 2", "IND 3", "text", "text", "text"}},
        {"FAM", 2, {"text", "text", "individual 0", "IND 2", "text", "text", "text"}},
        {"SOU", 1, {"-", "-", "-", "-", "-", "text"}},
        {"NOT", 1, {"-", "-", "text"}},
    };
    // A number that is no individual of the small family, so that a click which sets the current
    // individual, even to 0, shows up as a change.
    constexpr int32_t kUntouched = 99;
    for (const Case& c : cases) {
        Session probe;
        probe.open(c.view, c.value);
        // Must stop the test when it fails: the loop below uses the grid's row number as an index
        // into the expected rows.
        ASSERT_EQ(probe.b.rowCount(), static_cast<int32_t>(c.rows.size())) << c.view << " " << c.value;
        for (int32_t r = 0; r < probe.b.rowCount(); ++r) {
            const std::string where = std::string(c.view) + " " + std::to_string(c.value) + " row " + std::to_string(r);
            Session t;
            // An individual page makes its own individual current.
            t.state.store.CurrentIndividual = kUntouched;
            t.open(c.view, c.value);
            // Read again after opening, since an individual page has by then replaced 99 with its
            // own number. On family 2 it is still 99, and clicking the missing husband gives
            // "individual 0".
            const int32_t individual = t.state.store.CurrentIndividual;
            // The row's text and link are read before the click, because a click that opens a page
            // fills the grid anew.
            const std::string text = t.b.cell(r, GridColumn::Text);
            const std::optional<BrowserRequest> link = t.b.link(r);
            t.b.Grid1_Click(r);
            std::string got;
            // Opening the view counted as the first load, so a higher count means that the click
            // opened a page.
            if (t.window.loads > 1) {
                const BrowserView view = t.state.BrowserRequest;
                // The table of record kinds holds a pointer to the store's member for the current
                // record of that kind; applied to this store, it gives the record the click made
                // current, such as 2 for "FAM 2".
                const int32_t record = t.state.store.*kindInfo(*recordKindOf(view)).current;
                got = std::string(browserViewName(view)) + " " + std::to_string(record);
                ASSERT_TRUE(link) << where;
                EXPECT_EQ(link->view, view) << where;
                EXPECT_EQ(link->record, record) << where;
                // A link names no opener, unlike the requests that open() sends.
                EXPECT_FALSE(link->opener) << where;
            } else {
                // A row that opens nothing has either no link or one to record 0, as the missing
                // husband may. Record 0 alone does not rule out a page: the header of the source
                // list opens source 0 and takes the branch above.
                EXPECT_TRUE(!link || link->record == 0) << where;
                if (t.state.store.CurrentIndividual != individual)
                    got = "individual " + std::to_string(t.state.store.CurrentIndividual);
            }
            // Effects are appended one after another, so a row that both opens a page and shows a
            // box yields a joined text that matches no expected entry.
            for (const std::string& m : t.sink.messages) got += m == text ? "text" : "box:" + m;
            if (t.window.texts > 0) got += "viewer";
            EXPECT_EQ(got.empty() ? "-" : got, c.rows[static_cast<size_t>(r)]) << where;
        }
    }
}

// The limit for a box is 100 characters: an occupation of 100 is shown in one, 101 goes to the
// viewer. An individual's own note goes to the viewer whatever its length, even a single
// character.
TEST(BrowserLinks, LongValuesGoToTheTextViewer) {
    struct Case {
        const char* label;
        size_t length;
        bool viewer;
    } cases[] = {
        {"Occ", 100, false},
        {"Occ", 101, true},
        {"Note ", 1, true},
    };
    for (const auto& c : cases) {
        Session t;
        IndividualRecord& r = t.state.store.individuals.at(1);
        // Both fields get the case's length, so the label alone decides which of them is tested.
        r.more().occupation = std::string(c.length, 'o');
        r.more().note = std::string(c.length, 'n');
        t.state.TextWindowTitle = "earlier title";
        t.open("IND", 1);
        t.click(c.label);
        const std::string value = (c.label == std::string("Occ") ? r.occupation() : r.note()).str();
        EXPECT_EQ(t.window.texts, c.viewer ? 1 : 0) << c.label << c.length;
        EXPECT_EQ(t.sink.messages.size(), c.viewer ? 0u : 1u) << c.label << c.length;
        if (c.viewer) {
            EXPECT_EQ(t.window.longText, value);
        }
        // Showing a value in the viewer passes on its text but must leave the shared window title
        // untouched.
        EXPECT_EQ(t.state.TextWindowTitle, "earlier title");
    }
}

TEST(BrowserLinks, NotePointerToAMissingNoteShowsNothing) {
    Session t;
    t.state.store.individuals.at(2).more().note = "@N99@";
    t.open("IND", 2);
    t.click("Note ");
    EXPECT_EQ(t.b.caption(), "JONES, M. (2)");
    // The sum is the one load from opening the page; neither a note page nor the viewer may add to
    // it.
    EXPECT_EQ(t.window.texts + t.window.loads, 1);
    EXPECT_TRUE(t.sink.messages.empty());
}

// A click on an empty husband row still has an effect: the current individual becomes 0 while the
// family page stays. Code that reads the current individual afterwards must be ready for 0.
TEST(BrowserLinks, MissingPartnerClearsTheCurrentIndividual) {
    Session t;
    t.state.store.CurrentIndividual = 3;
    t.open("FAM", 2);
    t.click("Husband");
    EXPECT_EQ(t.state.store.CurrentIndividual, 0);
    EXPECT_EQ(t.state.BrowserRequest, BrowserView::Family);
}

// The arrows depend on the kind of view, not on the position in it: individual 1 is the first in
// the store and Previous is enabled all the same. Back and Forward are off because nothing has
// been visited before.
TEST(BrowserToolbar, ArrowsFollowTheView) {
    struct Case {
        const char* request;
        bool famTree, steps;
    } cases[] = {
        {"IND", true, true},  {"FAM", true, true},       {"SOU", false, true},
        {"NOT", false, true}, {"ALLINDS", false, false}, {"ALLMARR", false, false},
    };
    for (const auto& c : cases) {
        Session t;
        t.open(c.request, 1);
        EXPECT_EQ(t.b.arrows().FamTree, c.famTree) << c.request;
        EXPECT_EQ(t.b.arrows().Previous, c.steps) << c.request;
        EXPECT_EQ(t.b.arrows().Next, c.steps) << c.request;
        EXPECT_FALSE(t.b.arrows().Back);
        EXPECT_FALSE(t.b.arrows().Forward);
    }
}

TEST(BrowserToolbar, FamTreeFindAndTop) {
    Session t;
    t.open("FAM", 1);
    // Set to someone other than the husband, so that the starting person is seen to come from the
    // family page and not from the current individual.
    t.state.store.CurrentIndividual = 3;
    t.b.Toolbar1_ButtonClick("FamTree");
    EXPECT_EQ(t.window.treeFrom, 1);  // the husband
    EXPECT_EQ(t.window.trees, 1);
    // The tree window makes it current as it takes it.
    EXPECT_EQ(t.state.store.CurrentIndividual, 3);

    t.open("FAM", 2);  // no husband
    t.b.Toolbar1_ButtonClick("FamTree");
    // Without a husband the tree is still requested, starting from 0; from a list, further down,
    // no request is made and the count stays at 3.
    EXPECT_EQ(t.window.treeFrom, 0);
    EXPECT_EQ(t.window.trees, 2);

    t.open("IND", 2);
    t.b.Toolbar1_ButtonClick("FamTree");
    EXPECT_EQ(t.window.treeFrom, 2);
    EXPECT_EQ(t.window.trees, 3);

    t.open("ALLINDS");
    t.b.Toolbar1_ButtonClick("FamTree");
    EXPECT_EQ(t.window.trees, 3);

    t.b.Toolbar1_ButtonClick("Find");
    t.b.Toolbar1_ButtonClick("NoSuchKey");
    // The unknown key is ignored, which leaves the single search asked for by the key before it.
    EXPECT_EQ(t.window.finds, 1);

    t.b.Toolbar1_ButtonClick("Top");
    t.b.Toolbar1_ButtonClick("Top");
    t.b.Toolbar1_ButtonClick("Top");
    // The button is a toggle, and the window is told of every change: on, off, on. The shared
    // state ends with the last value.
    EXPECT_EQ(t.window.topmost, (std::vector<bool>{true, false, true}));
    EXPECT_TRUE(t.state.BrowserOnTop);
}

// From a page the button gives the individuals, then it alternates between families and
// individuals; any other list, such as the sources, leads back to the individuals. It also makes
// the main window the opener, even when the browser was opened by the search window.
TEST(BrowserToolbar, ListAllCyclesAsTheMainWindow) {
    Session t;
    t.open("IND", 1, "frmFind");
    t.b.Toolbar1_ButtonClick("ListAll");
    EXPECT_EQ(t.state.BrowserRequest, BrowserView::AllIndividuals);
    EXPECT_EQ(t.state.BrowserOpener, Opener::MainWindow);
    EXPECT_TRUE(t.state.BrowserLoaded);
    for (const char* next : {"ALLFAMS", "ALLINDS"}) {
        t.b.Toolbar1_ButtonClick("ListAll");
        EXPECT_EQ(t.state.BrowserRequest, viewNamed(next));
    }
    t.open("ALLSOUR");
    t.b.Toolbar1_ButtonClick("ListAll");
    EXPECT_EQ(t.b.caption(), "All individuals");
}

// Modifiers are judged key by key. 27 hides with or without Shift and 39 steps with or without
// Ctrl, while 70 (find) and 76 (list all) need Ctrl alone: adding Shift or leaving Ctrl out does
// nothing.
TEST(BrowserKeys, KeyTable) {
    constexpr int kCtrl = Browser::kCtrlMask, kShift = Browser::kShiftMask;
    struct Case {
        int key, shift;
        const char* caption;
        int hides, finds;
    } cases[] = {
        {27, 0, "SMITH, J. W. (1)", 1, 0},     {27, kShift, "SMITH, J. W. (1)", 1, 0},
        {39, 0, "JONES, M. (2)", 0, 0},        {39, kCtrl, "JONES, M. (2)", 0, 0},
        {37, 0, "SMITH, J. W. (1)", 0, 0},     {70, kCtrl, "SMITH, J. W. (1)", 0, 1},
        {70, 0, "SMITH, J. W. (1)", 0, 0},     {70, kCtrl | kShift, "SMITH, J. W. (1)", 0, 0},
        {76, kCtrl, "All individuals", 0, 0},  {76, kCtrl | kShift, "SMITH, J. W. (1)", 0, 0},
        {65, kCtrl, "SMITH, J. W. (1)", 0, 0},
    };
    for (const auto& c : cases) {
        Session t;
        t.open("IND", 1);
        t.b.Form_KeyDown(c.key, c.shift);
        EXPECT_EQ(t.b.caption(), c.caption) << c.key << "/" << c.shift;
        EXPECT_EQ(t.window.hides, c.hides) << c.key << "/" << c.shift;
        EXPECT_EQ(t.window.finds, c.finds) << c.key << "/" << c.shift;
    }
}

// The stepping keys obey the same rule as the buttons: on a list there is no record to step from,
// so the load count stays at the one from opening.
TEST(BrowserKeys, ArrowsIgnoreLists) {
    Session t;
    t.open("ALLINDS");
    t.b.Form_KeyDown(39, 0);
    t.b.Form_KeyDown(37, 0);
    EXPECT_EQ(t.window.loads, 1);
}

}  // namespace
