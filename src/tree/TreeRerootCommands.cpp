// SPDX-License-Identifier: GPL-3.0-or-later
// The tree window's commands that re-root the picture and save or open the
// view; the work is in TreeReroot and TreeViewFile.
#include "tree/TreeCommands.h"
#include "tree/TreeReroot.h"
#include "tree/TreeViewFile.h"

#include <filesystem>

namespace tovel {

void TreeCommands::mnuShowParents_Click() {
    if (showParents(tree_, state_, sink_)) layoutAndDraw();
}

void TreeCommands::mnuSetTop_Click() {
    if (setTop(tree_, state_)) layoutAndDraw();
}

void TreeCommands::mnuFileSave_Click() {
    const std::string folder = treeViewFolder();
    const std::string path = treeViewPlace(state_.store.CurrentFilePath, folder);
    // A missing folder fails the write, which then says so.
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (treeSaveToFile(tree_, state_, path, sink_)) sink_.message(viewSaved(path));
}

void TreeCommands::mnuFileOpen_Click() {
    // The positions come from the file: drawn as they stand, not laid out.
    if (treeReadFromFile(tree_, state_, treeViewPlace(state_.store.CurrentFilePath, treeViewFolder()), sink_))
        drawWholeTree();
}

}  // namespace tovel
