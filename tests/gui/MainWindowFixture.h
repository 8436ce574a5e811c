// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <cstdlib>
#include <memory>
#include <string>

#include "WindowTestFixture.h"
#include "session/Tovel1.h"
#include "shell/ui/WindowHub.h"
#include "shell/ui/frmTovel.h"
#include "viewer/ui/frmText.h"

namespace tovel::test {

// A main window of its own for each test: its own settings home, its own
// state and sink, and the current directory given back at the end.
template <typename Sink>
class MainWindowFixture : public WindowTest {
protected:
    void TearDown() override {
        window_.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Starts the program as with that command line (a file path or nothing).
    void start(const std::string& commandLine) {
        window_.reset();
        window_ = std::make_unique<frmTovel>(state_, sink_, commandLine);
        window_->Form_Load();
    }
    QAction* action(const char* name) {
        auto* a = window_->findChild<QAction*>(name);
        EXPECT_NE(a, nullptr) << name;
        return a;
    }
    frmText* viewer() { return window_->windows().text().window(); }

    Tovel1 state_;
    Sink sink_;
    std::unique_ptr<frmTovel> window_;
};

}  // namespace tovel::test
