// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target: any saved tree view read into the tree window of a
// small family, then drawn and worked on, without a fault.
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzSupport.h"
#include "tree/TreeCommands.h"
#include "tree/TreeViewFile.h"

using namespace tovel;

namespace {

const char kFamily[] =
    "0 HEAD\r\n0 @I1@ INDI\r\n1 NAME John /Smith/\r\n1 SEX M\r\n1 BIRT\r\n2 DATE 1 JAN 1850\r\n1 FAMS @F1@\r\n"
    "1 FAMS @F2@\r\n0 @I2@ INDI\r\n1 NAME Mary /Jones/\r\n1 SEX F\r\n1 FAMS @F1@\r\n0 @I3@ INDI\r\n"
    "1 NAME Tom /Smith/\r\n1 FAMC @F1@\r\n1 FAMS @F3@\r\n0 @I4@ INDI\r\n1 NAME Ann /Smith/\r\n1 FAMC @F1@\r\n"
    "0 @I5@ INDI\r\n1 NAME Kate /Brown/\r\n1 FAMS @F3@\r\n0 @I6@ INDI\r\n1 NAME Sam /Smith/\r\n1 FAMC @F3@\r\n"
    "0 @F1@ FAM\r\n1 HUSB @I1@\r\n1 WIFE @I2@\r\n1 CHIL @I3@\r\n1 CHIL @I4@\r\n0 @F2@ FAM\r\n1 HUSB @I1@\r\n"
    "0 @F3@ FAM\r\n1 HUSB @I3@\r\n1 WIFE @I5@\r\n1 CHIL @I6@\r\n0 TRLR\r\n";

// Input: a GEDCOM file, the separator, then the view; without the
// separator, the view alone against the small family above.
constexpr std::string_view kSeparator = "\n%%VIEW%%\n";

// A point just inside an entry's box, in wide numbers: a box at the edge of
// 32 bits must not overflow here.
double inside(int32_t at) { return static_cast<double>(at) + 1; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const size_t cut = input.find(kSeparator);
    const std::string_view gedcom =
        cut == std::string_view::npos ? std::string_view(kFamily, sizeof kFamily - 1) : input.substr(0, cut);
    const std::string view(cut == std::string_view::npos ? input : input.substr(cut + kSeparator.size()));
    Tovel1 state;
    fuzz::loadBytes(state.store, reinterpret_cast<const uint8_t*>(gedcom.data()), gedcom.size());
    state.store.CurrentIndividual = 1;
    fuzz::QuietSink sink;
    fuzz::NullCanvas canvas;
    TreeCommands w(state, sink, canvas);
    w.firstShowing(0);
    if (!treeViewFromText(w.tree(), state, view)) return 0;
    // What the window does with a view it has read: draw it, then take
    // commands on its entries, as they stand in the file.
    w.drawWholeTree();
    w.paint(canvas);
    const TreeState& t = w.tree();
    for (int32_t p = 1; p <= t.treePersonCount && p <= 8; ++p) {
        const PersonNode& n = t.person(p);
        w.Form_MouseDown(kRightButton, 0, inside(n.left), inside(n.top));
        w.Form_MouseDown(kLeftButton, TreeCommands::kCtrlMask, inside(n.left), inside(n.top));
        w.mnuCountDes_Click();
        w.mnuTriangle_Click();
        w.paint(canvas);
    }
    // The View menu's toggles and font sizes redraw the view read.
    w.mnuViewDates_Click();
    w.mnuViewFamilySurnames_Click();
    w.mnuViewDescendentMark_Click();
    w.mnuViewBloodLine_Click();
    w.mnuViewNoSpouse_Click();
    for (int32_t size = 0; size < 4; ++size) {
        w.mnuFontsSize_Click(size);
        w.paint(canvas);
    }
    // Saved and opened again, the view reads back.
    const std::string saved = treeViewText(w.tree(), state.store.CurrentFilePath);
    TreeState again;
    if (treeViewFromText(again, state, saved)) (void)treeViewText(again, state.store.CurrentFilePath);
    w.arrowClick(TreeButton::UpArrow);
    w.mnuNextSpouse_Click();
    w.mnuShowParents_Click();
    w.Toolbar1_ButtonClick("GoBack");
    w.paint(canvas);
    return 0;
}
