// SPDX-License-Identifier: GPL-3.0-or-later
// The find window's handlers without its widgets.
#include "find/FindWindowLogic.h"

#include <gtest/gtest.h>

#include "../browser/BrowserTestSupport.h"
#include "FindTestSupport.h"

using namespace tovel;
using namespace tovel::test;

namespace {

// The find window's logic, its requests going on to a browser as the window
// hub's route does.
struct Window {
    Tovel1 state;
    RecordingSink sink;
    Browser browser{state, sink};
    RecordingFindWindow events;
    FindWindowLogic f{state, &events};
    Window() {
        loadFamily(state);
        events.browser = &browser;
        f.Form_Load();
    }
    void pick(int32_t q) {
        f.Combo2ListIndex = q;
        f.Combo2_Click();
    }
};

TEST(FindWindow, CreatedWithDefaultsAndTheLastResults) {
    Window t;
    EXPECT_EQ(t.f.Combo2ListIndex, 0);
    EXPECT_FALSE(t.f.Text2Enabled);
    EXPECT_EQ(t.f.Label2Caption(), "Results");
    EXPECT_TRUE(t.f.Combo1Lines().empty());
    // Check2 stands for individuals, Check3 for families, Check5 for notes and Check1 for matching
    // the case, as the later tests show.
    EXPECT_TRUE(t.f.Check2 && t.f.Check3 && !t.f.Check4 && !t.f.Check5 && !t.f.Check1);
    EXPECT_EQ(t.f.Command4Caption, "&More >>>");
    EXPECT_EQ(t.f.windowHeight, 4230);

    t.f.Text1 = "smith";
    t.f.Command1_Click();
    // The two busy events must come in pairs, or the window would stay busy after a search.
    EXPECT_EQ(t.events.busy, 1);
    EXPECT_EQ(t.events.unbusy, 1);
    const std::string shown = render(t.f);
    EXPECT_EQ(shown,
              "Results (3 items found)\n-------INDIVIDUALS-------\nI001. SMITH, John William\nI003. SMITH, Ann Eliza\n"
              "-------FAMILIES-------\nF1. SMITH, John William & JONES, Mary\n");

    // A window made afresh shows them again, and starts with its defaults.
    FindWindowLogic again(t.state);
    // The lists live in the shared state, so a second logic object can rebuild the same lines,
    // while the search text belongs to the window and starts empty.
    again.Form_Load();
    EXPECT_EQ(render(again), shown);
    EXPECT_EQ(again.Text1, "");
}

TEST(FindWindow, SearchWithOneResultOpensIt) {
    Window t;
    t.f.Text1 = "  FARMER  ";
    t.f.Check1 = true;
    t.f.Command1_Click();
    EXPECT_EQ(t.state.FoundTotal, 0);
    EXPECT_EQ(t.events.browsers, 0);
    EXPECT_EQ(render(t.f), "Results (no items found)\n-------NO RECORDS-------\n");

    t.f.Check1 = false;
    t.f.Command1_Click();
    EXPECT_EQ(t.events.browsers, 1);
    EXPECT_EQ(t.state.BrowserRequest, BrowserView::Individual);
    EXPECT_EQ(t.state.store.CurrentIndividual, 1);
    EXPECT_EQ(t.state.BrowserOpener, Opener::FindWindow);
    EXPECT_FALSE(t.state.BrowserLoaded);
    EXPECT_EQ(t.state.FoundPosition, 1);

    // Then the browser's Next walks past it.
    Browser& b = t.browser;
    b.Form_Activate();
    b.moveBackForward(BrowserButton::Next);
    EXPECT_EQ(t.state.BrowserRequest, BrowserView::Note);
    EXPECT_EQ(b.caption(), "SMITH, J. W. (1)");
}

TEST(FindWindow, PickingResultLines) {
    Window t;
    t.f.Check5 = true;
    t.f.Text1 = "e";  // every individual and note, both families
    t.f.Command1_Click();
    ASSERT_EQ(t.f.Combo1Lines().size(), 9u);
    EXPECT_EQ(t.events.browsers, 0);
    t.f.Combo1_Click(0);
    EXPECT_EQ(t.events.browsers, 0);
    t.f.Combo1_Click(6);
    EXPECT_EQ(t.events.browsers, 1);
    EXPECT_EQ(t.state.BrowserRequest, BrowserView::Family);
    EXPECT_EQ(t.state.store.CurrentFamily, 2);
    EXPECT_EQ(t.state.FoundPosition, 2);
    t.f.Combo1_Click(8);
    EXPECT_EQ(t.state.BrowserRequest, BrowserView::Note);
    EXPECT_EQ(t.state.FoundPosition, 1);
}

TEST(FindWindow, KeyTable) {
    Window t;
    struct Case {
        int key;
        bool consumed;
    } const cases[] = {{9, true}, {25, true}, {3, false}, {65, false}, {8, false}, {0, false}};
    for (const auto& c : cases) EXPECT_EQ(t.f.Form_KeyPress(c.key), c.consumed) << c.key;
    EXPECT_FALSE(t.f.Check2);
    EXPECT_FALSE(t.f.Check3);
    // Ctrl+C is left to the text box, to copy.
    EXPECT_FALSE(t.f.Check1);

    t.f.Check1 = t.f.Check2 = true;
    // Now individuals only, with the case matched.
    t.f.Text1 = "York";
    EXPECT_TRUE(t.f.Form_KeyPress(13));
    EXPECT_EQ(t.f.Label2Caption(), "Results (1 item found)");
    t.f.Text1 = "leeds";
    EXPECT_TRUE(t.f.Form_KeyPress(6));
    EXPECT_EQ(t.f.Label2Caption(), "Results (no items found)");
    EXPECT_TRUE(t.f.Form_KeyPress(27));
    EXPECT_TRUE(t.f.Form_KeyPress(17));
    EXPECT_EQ(t.events.hides, 2);
    t.f.Command2_Click();
    EXPECT_EQ(t.events.hides, 3);
}

TEST(FindWindow, MoreAndLessAndTop) {
    Window t;
    t.f.Command4_Click();
    EXPECT_EQ(t.f.Command4Caption, "<<< &Less");
    EXPECT_EQ(t.f.windowHeight, 4965);
    t.f.Command4_Click();
    EXPECT_EQ(t.f.Command4Caption, "&More >>>");
    EXPECT_EQ(t.f.windowHeight, 4230);

    t.f.Toolbar1_ButtonClick("Top");
    // An unknown button changes nothing and sends no event, which is why the recorded list below
    // holds just two entries.
    t.f.Toolbar1_ButtonClick("Other");
    EXPECT_TRUE(t.state.FindOnTop);
    // The switch outlives the window.
    FindWindowLogic again(t.state, &t.events);
    // This window flips the value it finds in the shared state, so its first press switches the
    // setting off, not on.
    again.Toolbar1_ButtonClick("Top");
    EXPECT_FALSE(t.state.FindOnTop);
    EXPECT_EQ(t.events.topmost, (std::vector<bool>{true, false}));
}

TEST(FindWindow, QuestionsWithN) {
    Window t;
    t.f.Text1 = "smith";
    t.f.Command1_Click();
    const std::string before = render(t.f);
    t.state.FoundPosition = 2;

    // Picking it empties the two lists but leaves the lines on screen.
    t.pick(4);
    EXPECT_TRUE(t.f.Text2Enabled);
    EXPECT_EQ(t.events.focus, 1);
    EXPECT_EQ(t.state.FoundIndividuals.count, 0);
    EXPECT_EQ(t.state.FoundFamilies.count, 0);
    EXPECT_EQ(render(t.f), before);

    t.f.Text2 = "x";
    t.f.Command5_Click();
    EXPECT_EQ(render(t.f), before);
    t.f.Text2 = "0";
    t.f.Command5_Click();
    EXPECT_EQ(render(t.f), "Results (1 item found)\n-------FAMILIES-------\nF1. SMITH, John William & JONES, Mary\n");
    // One result from "Go >>" is not opened, and the position stays.
    EXPECT_EQ(t.events.browsers, 0);
    EXPECT_EQ(t.state.FoundPosition, 2);

    t.pick(5);
    t.f.Command5_Click();  // still "0": no family has fewer
    EXPECT_EQ(render(t.f), "Results (no items found)\n-------NO RECORDS-------\n");
    t.f.Text2 = " 1.4 ";
    t.f.Command5_Click();
    EXPECT_EQ(render(t.f), "Results (1 item found)\n-------FAMILIES-------\nF2. ? & JONES, Mary\n");

    t.pick(6);
    t.f.Text2 = "0";
    t.f.Command5_Click();
    t.f.Command5_Click();
    EXPECT_EQ(render(t.f), "Results (1 item found)\n-------INDIVIDUALS-------\nI001. SMITH, John William\n");

    // Questions 0 to 3 disable Text2 again; the others leave it.
    t.pick(9);
    EXPECT_TRUE(t.f.Text2Enabled);
    t.pick(3);
    EXPECT_FALSE(t.f.Text2Enabled);
}

TEST(FindWindow, QuestionsOnPickingAndGo) {
    Window t;
    t.state.FoundSources.count = 1;
    t.state.FoundNotes.count = 1;
    t.state.FoundPosition = 5;
    t.pick(2);  // only John has an age at death
    EXPECT_EQ(render(t.f), "Results (1 item found)\n-------INDIVIDUALS-------\nI001. SMITH, John William\n");
    EXPECT_EQ(t.state.FoundSources.count, 0);
    EXPECT_EQ(t.state.FoundNotes.count, 0);
    EXPECT_EQ(t.state.FoundPosition, 1);
    EXPECT_EQ(t.events.browsers, 1);
    EXPECT_EQ(t.state.BrowserRequest, BrowserView::Individual);
    EXPECT_EQ(t.state.BrowserOpener, Opener::FindWindow);

    // A family result opens the family.
    t.state.store.CurrentFamily = 2;
    t.pick(9);  // no couple with two birth dates: the current family
    EXPECT_EQ(t.events.browsers, 2);
    EXPECT_EQ(t.state.BrowserRequest, BrowserView::Family);
    EXPECT_EQ(t.state.store.CurrentFamily, 2);

    // "Go >>" runs the picked question again, and opens as picking does.
    t.f.Command5_Click();
    EXPECT_EQ(t.events.browsers, 3);

    t.pick(13);
    EXPECT_EQ(render(t.f), "Results (no items found)\n-------NO RECORDS-------\n");
    EXPECT_EQ(t.state.FoundTotal, 0);
    // An index outside the list does nothing.
    t.f.Combo2ListIndex = 99;
    t.f.Combo2_Click();
    t.f.Command5_Click();
    EXPECT_EQ(t.events.browsers, 3);
}

}  // namespace
