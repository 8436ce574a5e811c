// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

#include "RecordingSink.h"
#include "TempGedcom.h"
#include "browser/Browser.h"
#include "session/MessageSink.h"
#include "session/Tovel1.h"

namespace tovel::test {

// The view and the opener by the names the history and the windows use;
// any other name is the browser asked for nothing, or by nobody it knows.
inline BrowserView viewNamed(const std::string& name) { return browserViewNamed(name).value_or(BrowserView::None); }
inline Opener openerNamed(const std::string& name) {
    return name == "frmTovel" ? Opener::MainWindow : name == "frmFind" ? Opener::FindWindow : Opener::None;
}

struct RecordingWindow : BrowserWindow {
    int loads = 0, texts = 0, finds = 0, trees = 0, hides = 0;
    std::vector<bool> topmost;
    std::string longText;
    int32_t treeFrom = -1;
    void gridLoaded() override { ++loads; }
    void showLongText(const std::string& text) override {
        ++texts;
        longText = text;
    }
    void showFind() override { ++finds; }
    void showTree(int32_t individual) override {
        ++trees;
        treeFrom = individual;
    }
    void hideWindow() override { ++hides; }
    void setTopmost(bool on) override { topmost.push_back(on); }
};

// History entries written short, nearest last: "*IND1" for a page with its
// record, "*ALLINDS" for a list.
inline std::string entryText(const BrowserRequest& r) {
    return "*" + std::string(browserViewName(r.view)) + (r.record ? std::to_string(*r.record) : "");
}
inline std::string historyText(const Browser::History& h) {
    std::string s;
    for (const BrowserRequest& r : h) s += entryText(r);
    return s;
}
inline std::string entryText(const std::optional<BrowserRequest>& r) { return r ? entryText(*r) : ""; }

// The caption and rows as tovel-cli frames them.
inline std::string render(const Browser& b) {
    std::string s = b.caption() + "\n";
    for (int32_t i = 0; i < b.rowCount(); ++i) {
        const GridRow r = b.row(i);
        s += r[0] + "\t" + r[1] + "\t" + r[2] + "\n";
    }
    return s;
}

// A small family: John (I7) and Mary (I3) with their daughter Ann (I9) in
// F3; Mary also in F5 without a husband; one source and one note.
inline const std::vector<std::string> kFamilyLines = {
    "0 HEAD",
    "0 @I7@ INDI",
    "1 NAME John William /Smith/",
    "1 SEX M",
    "1 OCCU Farmer",
    "1 BIRT",
    "2 DATE 10 MAR 1850",
    "2 PLAC York",
    "1 DEAT",
    "2 DATE 9 MAR 1890",
    "2 PLAC Leeds",
    "1 FAMS @F3@",
    "1 FAMS @F99@",
    "1 FAMC @F5@",
    "1 NOTE Born at sea",
    "0 @I3@ INDI",
    "1 NAME Mary /Jones/",
    "1 SEX F",
    "1 BIRT",
    "2 DATE ABT 1850",
    "1 NOTE @N12@",
    "0 @I9@ INDI",
    "1 NAME Ann Eliza /Smith/",
    "1 FAMC @F3@",
    "0 @F3@ FAM",
    "1 HUSB @I7@",
    "1 WIFE @I3@",
    "1 CHIL @I9@",
    "1 MARR",
    "2 DATE 1875",
    "2 PLAC York",
    "0 @F5@ FAM",
    "1 WIFE @I3@",
    "1 DIV",
    "0 @S7@ SOUR",
    "1 TITL Parish register",
    "1 AUTH Clerk",
    "1 PUBL 1900",
    "1 NOTE Kept at York",
    "0 @N12@ NOTE First",
    "1 CONT Second",
    "0 TRLR",
};

inline void loadFamily(Tovel1& state) {
    loadText(state.store, TempGedcom::lines(kFamilyLines));
    state.todayOverride = DateParts{1, 7, 2024};
}

}  // namespace tovel::test
