// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target: any bytes as a GEDCOM file load without a fault, and so
// does everything the windows compute from the store afterwards.
#include <algorithm>
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "browser/Browser.h"
#include "charts/Chart.h"
#include "find/FindWindowLogic.h"
#include "find/Queries.h"
#include "lineage/DescendentCounts.h"
#include "relationship/Relationship.h"
#include "reports/Statistics.h"
#include "session/KeyCodes.h"
#include "session/Requests.h"
#include "tree/TreeCommands.h"
#include "tree/TreeDrawing.h"
#include "tree/TreeLayout.h"
#include "tree/TreeState.h"
#include "webpage/DescendantsPage.h"

using namespace tovel;

namespace {

// Every row of the view asked for, as tovel-cli prints them: a list makes its
// rows only when asked for.
void everyRow(Tovel1& state, fuzz::QuietSink& sink, const BrowserRequest& request) {
    Browser browser(state, sink);
    browser.receive(request);
    browser.gridLoad();
    for (int32_t r = 0; r < browser.rowCount(); ++r) (void)browser.row(r);
}

void browse(Tovel1& state, fuzz::QuietSink& sink, int32_t a, int32_t b) {
    for (const char* kind : {"ALLINDS", "ALLFAMS", "ALLSOUR", "ALLNOTS", "ALLOCCU", "ALLBIRT", "ALLDEAT", "ALLMARR"}) {
        everyRow(state, sink, BrowserRequest::list(*browserViewNamed(kind)));
    }
    for (RecordKind kind : kRecordKinds) {
        for (int32_t n : {a, b}) {
            everyRow(state, sink, BrowserRequest::page(kind, pageRecord(kind, n)));
        }
    }
}

// The window's first picture, or the eldest line laid out; both as tovel-cli prints them.
void tree(Tovel1& state, int32_t person, bool eldest) {
    TreeState tree;
    fuzz::NullCanvas canvas;
    if (eldest) {
        tree.lineHeight = 14;
        prepareTree(tree, state, person, true);
        layoutManager(tree, state.store, canvas);
    } else {
        TreeView view;
        showFirstPicture(tree, state, view, canvas, person);
    }
    (void)treeTableLines(tree);
}

// The find window: a search for a word of a name, every question, and a
// picked result line.
void find(Tovel1& state, int32_t person, bool matchCase) {
    FindWindowLogic w(state);
    w.Form_Load();
    const std::string name = state.store.ind(person).name.str();
    w.Text1 = name.substr(0, name.find(' ')) + " " + state.store.ind(person).birthDate.str();
    w.Check1 = matchCase;
    w.Check4 = w.Check5 = true;
    w.Command1_Click();
    w.Combo1_Click(1);
    w.Combo1_Click(static_cast<int32_t>(w.Combo1Lines().size()) - 1);
    for (int32_t q = 0; q < kQuestionCount; ++q) {
        w.Combo2ListIndex = q;
        w.Combo2_Click();
        if (questionTakesN(q)) {
            w.Text2 = q % 2 ? "0" : "1";
            w.Command5_Click();
        }
    }
}

// The tree window from its first picture, then commands picked by the
// script's bytes: a right click on an entry and a popup item, or an arrow.
void treeWindow(Tovel1& state, fuzz::QuietSink& sink, int32_t person, const uint8_t* script, size_t n) {
    fuzz::NullCanvas canvas;
    state.store.CurrentIndividual = person;
    TreeCommands w(state, sink, canvas);
    w.firstShowing(0);
    for (size_t i = 0; i + 1 < n; i += 2) {
        const TreeState& t = w.tree();
        const PersonNode& p = t.person(1 + script[i] % std::max(t.treePersonCount, 1));
        w.Form_MouseDown(kRightButton, 0, p.left + 1, p.top + 1);
        switch (script[i + 1] % 13) {
            case 0: w.mnuShowDesEldest_Click(); break;
            case 1: w.mnuShowDesMostDes_Click(); break;
            case 2: w.mnuNextSpouse_Click(); break;
            case 3: w.mnuCountDes_Click(); break;
            case 4: w.mnuTriangle_Click(); break;
            case 5: w.mnuFindRel_Click(); break;
            case 6: w.mnuShowParents_Click(); break;
            case 7: w.mnuSetTop_Click(); break;
            case 8: w.arrowClick(TreeButton::UpArrow); break;
            case 9: w.arrowClick(TreeButton::DownArrow); break;
            case 10: w.Toolbar1_ButtonClick("GoBack"); break;
            case 11: w.Form_MouseDown(kLeftButton, TreeCommands::kCtrlMask, p.left + 1, p.top + 1); break;
            default: w.mnuViewNoSpouse_Click(); break;
        }
        w.paint(canvas);
    }
}

// The browser as a user works it: a list, then links followed, history
// walked and keys pressed as the script's bytes say.
void browserWalk(Tovel1& state, fuzz::QuietSink& sink, const uint8_t* script, size_t n) {
    Browser b(state, sink);
    b.receive(BrowserRequest::list(BrowserView::AllIndividuals));
    b.gridLoad();
    static const char* const kButtons[] = {"Back", "Forward", "Next", "Previous", "ListAll", "FamTree", "Find"};
    static const int kKeys[] = {keys::kLeft, keys::kRight, keys::kUp, keys::kDown, keys::kReturn, keys::kEscape, 'L'};
    for (size_t i = 0; i + 1 < n; i += 2) {
        switch (script[i] % 3) {
            case 0: b.Grid1_Click(script[i + 1] % 24); break;
            case 1: b.Toolbar1_ButtonClick(kButtons[script[i + 1] % 7]); break;
            default: b.Form_KeyDown(kKeys[script[i + 1] % 7], script[i + 1] / 7 % 8); break;
        }
    }
}

// The find window's buttons and keys, and the questions asked with an N the
// script gives (a number or a few bytes of text).
void findWindow(Tovel1& state, const uint8_t* script, size_t n) {
    FindWindowLogic w(state);
    w.Form_Load();
    static const int kKeys[] = {keys::kReturn, keys::kEscape, 'a', '1', 8};
    for (size_t i = 0; i + 1 < n; i += 2) {
        switch (script[i] % 6) {
            case 0: w.Command2_Click(); break;
            case 1: w.Command4_Click(); break;
            case 2: w.Form_KeyPress(kKeys[script[i + 1] % 5]); break;
            case 3: w.Toolbar1_ButtonClick(script[i + 1] % 2 ? "Top" : "Other"); break;
            case 4: w.Combo1_Click(script[i + 1] % 8); break;
            default:
                w.Combo2ListIndex = script[i + 1] % kQuestionCount;
                w.Combo2_Click();
                w.Text2 = script[i + 1] & 1
                              ? std::to_string(static_cast<int>(script[i + 1]) - 128)
                              : std::string(reinterpret_cast<const char*>(script), std::min<size_t>(n, 4));
                w.Command5_Click();
                break;
        }
    }
}

// Every kind of chart of the person, its relationship lines in the language
// the input picks (the words decode names into UTF-8 for de and fr).
void charts(const RecordStore& store, int32_t person, int32_t other, const char* lang, uint8_t pick) {
    ChartOptions options;
    options.language = lang;
    options.up = 1 + pick % ChartOptions::kMaxGenerations;
    options.down = 1 + pick / 16 % ChartOptions::kMaxGenerations;
    options.ahnentafel = pick & 1;
    options.fullCircle = pick & 2;
    options.fanColours = pick & 4 ? FanColours::ByGrandparent : FanColours::ByGeneration;
    for (ChartKind kind : {ChartKind::Ancestors, ChartKind::Hourglass, ChartKind::Fan, ChartKind::Relationship}) {
        const Chart chart = buildChart(store, kind, person, options, other);
        (void)chartLines(chart, store);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Tovel1 state;
    state.todayOverride = DateParts{1, 6, 2024};
    // Every other input read whole: spouse families and children beyond
    // their slots are then kept, and every subsystem meets them.
    state.store.wholeFile = size % 2 == 1;
    fuzz::loadBytes(state.store, data, size);
    const RecordStore& s = state.store;
    fuzz::QuietSink sink;

    // Two people the input picks with its last bytes, besides the first and the last.
    const int32_t n = s.IndividualCount;
    const int32_t a = n > 0 && size > 0 ? 1 + data[size - 1] % n : 0;
    const int32_t b = n > 0 && size > 1 ? 1 + data[size - 2] % n : 0;

    browse(state, sink, a, n);
    (void)countDescendentsMessage(state.store, a);
    const int32_t top = personWithMostDescendants(state.store);
    tree(state, top, false);
    tree(state, a, false);
    tree(state, b, true);
    // The answer in each language: German and French decode the names from
    // the file's character set.
    static const char* const kLangs[] = {"en", "de", "fr"};
    const char* lang = kLangs[size % 3];
    for (auto [x, y] : {std::pair{1, n}, std::pair{a, b}, std::pair{top, a}}) {
        for (const char* l : kLangs) (void)relationshipText(s, x, y, state.LineBreak, l);
        FindRelationshipItem item;
        item.mnuFindRel_Click(state, y, lang);
        item.mnuFindRel_Click(state, x, lang);
    }
    charts(s, a, b, lang, size > 2 ? data[size - 3] : 0);
    ReportWindow window;
    for (const char* kind : {"Basic", "GivenNames", "ChildNaming", "GedcomIntegrity"})
        statistics(kind, state, sink, window);
    for (int32_t p : {a, top}) (void)descendantsPage(state.store, p, *state.todayOverride, sink);
    find(state, b, size % 2 == 0);
    // The last bytes of the input, read as a script for the tree window.
    const size_t scriptLength = std::min<size_t>(size, 12);
    treeWindow(state, sink, a, data + size - scriptLength, scriptLength);
    browserWalk(state, sink, data + size - scriptLength, scriptLength);
    findWindow(state, data + size - scriptLength, scriptLength);
    return 0;
}
