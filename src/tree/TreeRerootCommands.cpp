// SPDX-License-Identifier: GPL-3.0-or-later
// The tree window's commands that re-root the picture and save or open the
// view; the work is in TreeReroot and TreeViewFile.
#include "tree/TreeCommands.h"
#include "tree/TreeReroot.h"
#include "tree/TreeViewFile.h"

namespace tovel {

void TreeCommands::mnuShowParents_Click() {
    if (showParents(tree_, state_, sink_)) layoutAndDraw();
}

void TreeCommands::mnuSetTop_Click() {
    if (setTop(tree_, state_)) layoutAndDraw();
}

void TreeCommands::mnuFileSave_Click() { treeSaveToFile(tree_, state_, kTreeViewFileName, sink_); }

void TreeCommands::mnuFileOpen_Click() {
    // The positions come from the file: drawn as they stand, not laid out.
    if (treeReadFromFile(tree_, state_, kTreeViewFileName, sink_)) drawWholeTree();
}

}  // namespace tovel
