// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPointer>
#include <functional>
#include <utility>

namespace tovel {

// The "at most one" rule of a window kind for the windows that open it:
// show() creates the window when none is open, then presents it with what
// the window is to show (the window's present(...): the request taken, shown
// without waiting, brought to the front and activated); close() closes the open one. A window that has been closed and
// waits to be destroyed (isClosing(), where the window has it) counts as none.
template <class Window>
class WindowHost {
public:
    using Factory = std::function<Window*()>;

    explicit WindowHost(Factory make) : make_(std::move(make)) {}
    // The window reads state its host's owner holds, so it must not outlive the host.
    ~WindowHost() { delete window_.data(); }
    WindowHost(const WindowHost&) = delete;
    WindowHost& operator=(const WindowHost&) = delete;

    template <class... Request>
    Window* show(const Request&... request) {
        if (!window()) window_ = make_();
        window_->present(request...);
        return window_;
    }

    // The open window (visible or hidden), or null.
    Window* window() const {
        if constexpr (requires(const Window& w) { w.isClosing(); }) {
            if (window_ && window_->isClosing()) return nullptr;
        }
        return window_.data();
    }

    void close() {
        if (Window* w = window()) w->close();
    }

private:
    Factory make_;
    QPointer<Window> window_;
};

}  // namespace tovel
