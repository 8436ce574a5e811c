// libFuzzer target: any saved tree view read into the tree window of a
// small family, then drawn and worked on, without a fault.
#include <cstdint>
#include <string>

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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Tovel1 state;
    fuzz::loadBytes(state.store, reinterpret_cast<const uint8_t*>(kFamily), sizeof kFamily - 1);
    state.store.CurrentIndividual = 1;
    fuzz::QuietSink sink;
    fuzz::NullCanvas canvas;
    TreeCommands w(state, sink, canvas);
    w.firstShowing(0);
    if (!treeViewFromText(w.tree(), state, std::string(reinterpret_cast<const char*>(data), size))) return 0;
    // What the window does with a view it has read: draw it, then take
    // commands on its entries, as they stand in the file.
    w.drawWholeTree();
    w.paint(canvas);
    const TreeState& t = w.tree();
    for (int32_t p = 1; p <= t.treePersonCount && p <= 8; ++p) {
        const PersonNode& n = t.person(p);
        w.Form_MouseDown(kRightButton, 0, n.left + 1, n.top + 1);
        w.Form_MouseDown(kLeftButton, TreeCommands::kCtrlMask, n.left + 1, n.top + 1);
        w.mnuCountDes_Click();
        w.mnuTriangle_Click();
        w.paint(canvas);
    }
    (void)treeViewText(w.tree(), state.store.CurrentFilePath);
    w.arrowClick(TreeButton::UpArrow);
    w.mnuNextSpouse_Click();
    w.mnuShowParents_Click();
    w.Toolbar1_ButtonClick("GoBack");
    w.paint(canvas);
    return 0;
}
