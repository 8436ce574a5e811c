/*
 * Passes each show request on to the host of that window and closes the hosts in a fixed order.
 * The main window calls closeAll() when it closes and the destructor calls it again, so closing
 * must be repeatable.
 */
#include "shell/ui/WindowHub.h"

#include "shell/ui/frmOptions.h"

namespace tovel {

WindowHub::WindowHub(Tovel1& state, MessageSink& sink)
    : state_(state),
      sink_(sink),
      text_(state),
      find_(state, this),
      list_(state, sink, this),
      tree_(state, sink, this) {}

WindowHub::~WindowHub() { closeAll(); }

void WindowHub::showBrowser() { list_.show(); }

void WindowHub::showText() { text_.show(); }

void WindowHub::showFind() { find_.show(); }

void WindowHub::showTree() { tree_.show(); }

void WindowHub::showOptions() { frmOptions::run(state_, sink_, tree_.window()); }

void WindowHub::closeAll() {
    text_.close();
    find_.close();
    list_.close();
    tree_.close();
}

}  // namespace tovel
