// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "session/Requests.h"

namespace tovel {

// What a window asks of the windows around it. Every call carries what the
// window it opens is to show, and that window takes it as it arrives: nothing
// is left in the shared state for a later read. The window hub answers for
// the desktop program; every call has a default that does nothing, so a
// window made on its own (a test, a benchmark) asks nobody.
class WindowRouter {
public:
    virtual ~WindowRouter() = default;
    // The record browser, loading the request.
    virtual void showBrowser(const BrowserRequest& /*request*/) {}
    // The text viewer with the text; without a title it keeps the one it has.
    virtual void showText(const std::optional<std::string>& /*title*/, const std::string& /*text*/) {}
    virtual void showFind() {}
    // The family tree from the individual.
    virtual void showTree(int32_t /*individual*/) {}
    // The options dialog, returning when it is closed.
    virtual void showOptions() {}
};

}  // namespace tovel
