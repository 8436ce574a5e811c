// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "find/Search.h"
#include "records/Tr.h"
#include "session/Tovel1.h"

namespace tovel {

// What the find window's logic asks of the window that shows it. Every call
// has a default that does nothing, so the CLI and tests listen only to what
// they need.
class FindWindow {
public:
    virtual ~FindWindow() = default;
    // Label2 and Combo1 have been rebuilt (Combo1 on line 0).
    virtual void resultsChanged() {}
    // A check box, Text2's enabled state or Command4's caption and the
    // window height changed.
    virtual void controlsChanged() {}
    // The record browser, loading the request (a picked result's page).
    virtual void showBrowser(const BrowserRequest& /*request*/) {}
    virtual void hideWindow() {}
    virtual void focusText2() {}
    virtual void setTopmost(bool /*on*/) {}
    // Around a search or a "Go >>".
    virtual void busyBegins() {}
    virtual void busyEnds() {}
};

// The find window without its widgets: the state of its controls, the text
// search, the record questions and the opening of results. frmFind holds one
// and shows what it holds; tovel-cli drives the same object.
class FindWindowLogic {
public:
    static constexpr int32_t kLessHeight = 4230;  // twips, the questions hidden
    static constexpr int32_t kMoreHeight = 4965;
    static constexpr const char* kMoreCaption = TOVEL_TR("Tovel", "&More >>>");
    static constexpr const char* kLessCaption = TOVEL_TR("Tovel", "<<< &Less");

    FindWindowLogic(Tovel1& state, FindWindow* window = nullptr);

    void Form_Load();
    void Command1_Click();
    void Command2_Click();
    void Combo1_Click(int32_t line);
    // The question now picked in Combo2 (Combo2ListIndex).
    void Combo2_Click();
    void Command5_Click();
    void Command4_Click();
    // True when the key was one of the window's own and is consumed.
    bool Form_KeyPress(int keyAscii);
    void Toolbar1_ButtonClick(const std::string& key);

    // The controls' values; the window writes what the user types and
    // picks, and shows what the handlers set.
    std::string Text1;    // the find text
    bool Check1 = false;  // "Match &case"
    bool Check6 = true;   // "Ignore &accents": letters folded to their ASCII forms
    // Combo3, how names are matched: the spelling typed, or as they sound.
    static constexpr const char* kSoundsLikeItems[] = {TOVEL_TR("Tovel", "As spelled"), "Daitch-Mokotoff", "Soundex"};
    int32_t Combo3ListIndex = 0;
    bool Check2 = true;   // "&Individual"
    bool Check3 = true;   // "Famil&y"
    bool Check4 = false;  // "Sources"
    bool Check5 = false;  // "Note"
    std::string Text2;    // N
    bool Text2Enabled = true;
    int32_t Combo2ListIndex = -1;
    std::string Command4Caption = kMoreCaption;
    int32_t windowHeight = kLessHeight;

    const std::string& Label2Caption() const { return label2_; }
    const std::vector<ResultLine>& Combo1Lines() const { return lines_; }
    // Set while the window itself changes a list's selection.
    bool ignoreClicks() const { return ignore_; }

private:
    void showResults();
    void finishQuestion();
    MatchOptions matchOptions() const;
    // A picked result shown in the browser, when there is one.
    void showPicked(const std::optional<BrowserRequest>& request);

    Tovel1& state_;
    FindWindow* window_;
    FindWindow noWindow_;
    std::string label2_ = TOVEL_TR("Tovel", "Results");
    // Every record the last search matched, also beyond the lists' capacity;
    // 0 after a question.
    int32_t matched_ = 0;
    std::vector<ResultLine> lines_;
    bool ignore_ = false;
};

}  // namespace tovel
