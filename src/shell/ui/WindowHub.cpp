#include "shell/ui/WindowHub.h"

#include "shell/ui/frmOptions.h"

namespace tovel {

WindowHub::WindowHub(Tovel1& state, MessageSink& sink)
    : state_(state), sink_(sink), text_(state), find_(state), list_(state, sink), tree_(state, sink) {
    list_.showTextViewer = [this] { text_.show(); };
    list_.showFindWindow = [this] { find_.show(); };
    list_.showTreeWindow = [this] { tree_.show(); };
    find_.showBrowserWindow = [this] { list_.show(); };
    tree_.showBrowserWindow = [this] { list_.show(); };
    tree_.showFindWindow = [this] { find_.show(); };
    tree_.showTextWindow = [this] { text_.show(); };
    tree_.showOptionsDialog = [this] { frmOptions::run(state_, sink_, tree_.window()); };
}

WindowHub::~WindowHub() { closeAll(); }

void WindowHub::closeAll() {
    text_.close();
    find_.close();
    list_.close();
    tree_.close();
}

}  // namespace tovel
