// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/ui/WindowHub.h"

#include "shell/ui/frmOptions.h"

namespace tovel {

// Passes each window request to the host for that kind of window. The find, browser and tree hosts
// receive this hub, so their windows can ask for others through it.
WindowHub::WindowHub(Tovel1& state, MessageSink& sink)
    : state_(state),
      sink_(sink),
      text_(state),
      find_(state, this),
      list_(state, sink, this),
      tree_(state, sink, this) {}

// Runs while all hosts still exist; they are then destroyed in reverse order of declaration.
WindowHub::~WindowHub() { closeAll(); }

void WindowHub::showBrowser(const BrowserRequest& request) { list_.show(request); }

void WindowHub::showText(const std::optional<std::string>& title, const std::string& text) { text_.show(title, text); }

void WindowHub::showFind() { find_.show(); }

void WindowHub::showTree(int32_t individual) { tree_.show(individual); }

void WindowHub::showOptions() { frmOptions::run(state_, sink_, tree_.window()); }

void WindowHub::closeAll() {
    text_.close();
    find_.close();
    list_.close();
    tree_.close();
}

}  // namespace tovel
