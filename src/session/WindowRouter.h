#pragma once

namespace tovel {

// What a window asks of the windows around it. The window hub answers for
// the desktop program; every call has a default that does nothing, so a
// window made on its own (a test, a benchmark) asks nobody.
class WindowRouter {
public:
    virtual ~WindowRouter() = default;
    // The record browser, which loads the request openBrowser set.
    virtual void showBrowser() {}
    // The text viewer, with the text showText set.
    virtual void showText() {}
    virtual void showFind() {}
    // The family tree from CurrentIndividual.
    virtual void showTree() {}
    // The options dialog, returning when it is closed.
    virtual void showOptions() {}
};

}  // namespace tovel
