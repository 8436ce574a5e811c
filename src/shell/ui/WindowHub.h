// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "browser/ui/frmList.h"
#include "find/ui/frmFind.h"
#include "session/MessageSink.h"
#include "session/Tovel1.h"
#include "session/WindowRouter.h"
#include "tree/ui/frmTree.h"
#include "viewer/ui/frmText.h"

namespace tovel {

// The one owner of every window the main window can open. Each window has
// its host here (at most one window of a kind); the hub creates them on
// demand, answers what each asks of the others (the browser's "Find" opens
// the find window, notes open the text viewer ...) and closes them in order
// at the end. A new window kind is one host member, its answer in the
// router and its place in closeAll().
class WindowHub : public WindowRouter {
public:
    WindowHub(Tovel1& state, MessageSink& sink);
    ~WindowHub() override;
    WindowHub(const WindowHub&) = delete;
    WindowHub& operator=(const WindowHub&) = delete;

    ListWindowHost& list() { return list_; }
    TextWindowHost& text() { return text_; }
    FindWindowHost& find() { return find_; }
    TreeWindowHost& tree() { return tree_; }

    void showBrowser(const BrowserRequest& request) override;
    void showText(const std::optional<std::string>& title, const std::string& text) override;
    void showFind() override;
    void showTree(int32_t individual) override;
    // Only the tree window asks for the options; the dialog is modal over it.
    void showOptions() override;

    // The windows' own shutdown order: text viewer, find window, browser, tree.
    void closeAll();

private:
    Tovel1& state_;
    MessageSink& sink_;
    TextWindowHost text_;
    FindWindowHost find_;
    ListWindowHost list_;
    TreeWindowHost tree_;
};

}  // namespace tovel
