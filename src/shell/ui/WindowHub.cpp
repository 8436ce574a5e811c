#include "shell/ui/WindowHub.h"

namespace tovel {

WindowHub::WindowHub(Tovel1& state, MessageSink& sink)
    : state_(state), sink_(sink), text_(state), find_(state), list_(state, sink) {
    list_.showTextViewer = [this] { text_.show(); };
    list_.showFindWindow = [this] { find_.show(); };
    find_.showBrowserWindow = [this] { list_.show(); };
}

WindowHub::~WindowHub() { closeAll(); }

void WindowHub::closeAll() {
    text_.close();
    find_.close();
    list_.close();
}

}  // namespace tovel
