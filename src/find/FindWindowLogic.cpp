// SPDX-License-Identifier: GPL-3.0-or-later
#include "find/FindWindowLogic.h"

#include "find/Queries.h"
#include "session/KeyCodes.h"

namespace tovel {

namespace {

// The characters of the window's key table. Ctrl+C is not among them: in
// the text boxes it copies, as everywhere; Match case has its Alt+C.
constexpr int kCtrlF = 6;
constexpr int kCtrlI = 9;
constexpr int kCtrlQ = 17;
constexpr int kCtrlY = 25;

// Holds the window's busy pointer for a scope.
class Busy {
public:
    explicit Busy(FindWindow& w) : w_(w) { w_.busyBegins(); }
    ~Busy() { w_.busyEnds(); }
    // A copy would call busyEnds a second time for one busyBegins, so the pair is kept to one
    // object and its scope.
    Busy(const Busy&) = delete;
    Busy& operator=(const Busy&) = delete;

private:
    FindWindow& w_;
};

}  // namespace

// Without a window the calls go to noWindow_, whose defaults do nothing, so window_ is never null
// and no handler has to test it.
FindWindowLogic::FindWindowLogic(Tovel1& state, FindWindow* window)
    : state_(state), window_(window ? window : &noWindow_) {}

void FindWindowLogic::Form_Load() {
    ignore_ = true;
    Combo2ListIndex = 0;
    ignore_ = false;
    Text2Enabled = false;
    window_->controlsChanged();
    // The results of the last search outlive the window.
    if (state_.FoundTotal > 0) showResults();
}

void FindWindowLogic::showResults() {
    // The qualified name is needed: inside the class, plain showResults would find this member and
    // not the free function.
    FindResults r = tovel::showResults(state_, matched_);
    label2_ = std::move(r.caption);
    // While the window rebuilds Combo1 it may change the selection; with ignore_ set, a click
    // handler called from there returns at once and opens no record.
    ignore_ = true;
    lines_ = std::move(r.lines);
    window_->resultsChanged();
    ignore_ = false;
}

void FindWindowLogic::showPicked(const std::optional<BrowserRequest>& request) {
    if (request) window_->showBrowser(*request);
}

void FindWindowLogic::Command1_Click() {
    {
        // The inner block ends the busy state before showPicked can open the browser.
        Busy busy(*window_);
        SearchKinds kinds = {Check2, Check3, Check4, Check5};
        matched_ = runSearch(state_, Text1, kinds, matchOptions());
        showResults();
    }
    showPicked(openOnlyResult(state_));
}

MatchOptions FindWindowLogic::matchOptions() const {
    MatchOptions o;
    o.matchCase = Check1;
    o.fold = Check6;
    // An index other than 1 or 2, also -1 for no choice, means names are matched as spelled.
    o.sounds = Combo3ListIndex == 1   ? SoundsLike::DaitchMokotoff
               : Combo3ListIndex == 2 ? SoundsLike::Soundex
                                      : SoundsLike::Off;
    return o;
}

void FindWindowLogic::Command2_Click() { window_->hideWindow(); }

void FindWindowLogic::Combo1_Click(int32_t line) {
    if (ignore_) return;
    showPicked(openResultLine(state_, lines_, line));
}

void FindWindowLogic::Combo2_Click() {
    if (ignore_) return;
    const int32_t q = Combo2ListIndex;
    if (q < 0 || q >= kQuestionCount) return;
    matched_ = 0;
    state_.FoundIndividuals.count = 0;
    state_.FoundFamilies.count = 0;
    // A question that needs N only enables Text2 and moves the focus there; it runs later, from
    // Command5_Click.
    if (questionTakesN(q)) {
        Text2Enabled = true;
        window_->controlsChanged();
        window_->focusText2();
        return;
    }
    if (q == kMostDescendentsQuestion) {
        Command5_Click();
    } else {
        runQuestion(state_, q);
        if (q <= 3) {
            Text2Enabled = false;
            window_->controlsChanged();
        }
    }
    finishQuestion();
}

void FindWindowLogic::finishQuestion() {
    state_.FoundSources.count = 0;
    state_.FoundNotes.count = 0;
    state_.FoundPosition = 1;
    showResults();
    if (state_.FoundTotal != 1) return;
    // A question fills the individuals or the families only.
    showPicked(openOnlyResult(state_));
}

void FindWindowLogic::Command5_Click() {
    const int32_t q = Combo2ListIndex;
    // Only questions 4 to 8 run here; the others go back to Combo2_Click, which runs them without
    // N.
    if (q != 4 && q != 5 && q != 6 && q != 7 && q != 8) return Combo2_Click();
    // Leaving before anything is changed keeps the earlier results on show when N is not a number.
    if ((q == 4 || q == 5 || q == 6) && !isNumberText(Text2)) return;
    // "Go >>" leaves FoundPosition and the browser alone.
    Busy busy(*window_);
    matched_ = 0;
    const double n = questionParameter(Text2);
    switch (q) {
        case 4: familiesWithChildren(state_, n, true); break;
        case 5: familiesWithChildren(state_, n, false); break;
        case 6: peopleMarriedMoreThan(state_, n); break;
        case 7: personWithMostDescendents(state_); break;
        case 8: peopleWithMoreDescendents(state_, n); break;
        default: break;
    }
    showResults();
}

void FindWindowLogic::Command4_Click() {
    // The caption itself holds the state: from "&More >>>" at height 4230 a click gives "<<<
    // &Less" at 4965, and the next one goes back. A translated text stored in Command4Caption
    // would not compare equal.
    if (Command4Caption == kMoreCaption) {
        Command4Caption = kLessCaption;
        windowHeight = kMoreHeight;
    } else {
        Command4Caption = kMoreCaption;
        windowHeight = kLessHeight;
    }
    window_->controlsChanged();
}

bool FindWindowLogic::Form_KeyPress(int keyAscii) {
    switch (keyAscii) {
        case keys::kReturn:
        case kCtrlF: Command1_Click(); return true;
        // The two toggles break out to report the changed check box below, while the search and
        // hide keys return directly, as their handlers call the window themselves.
        case kCtrlI: Check2 = !Check2; break;
        case kCtrlY: Check3 = !Check3; break;
        case keys::kEscape:
        case kCtrlQ: Command2_Click(); return true;
        default: return false;
    }
    window_->controlsChanged();
    return true;
}

void FindWindowLogic::Toolbar1_ButtonClick(const std::string& key) {
    if (key != "Top") return;
    // The window is told first, from the old value: with FindOnTop false it gets true, then the
    // flag becomes true. Flipping the flag first would send the opposite.
    window_->setTopmost(!state_.FindOnTop);
    state_.FindOnTop = !state_.FindOnTop;
}

}  // namespace tovel
