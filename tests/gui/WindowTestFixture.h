// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QObject>
#include <QTemporaryDir>
#include <cstdlib>

namespace tovel::test {

// A settings home of its own (XDG_CONFIG_HOME in a fresh temporary folder)
// and the current directory, both given back when it goes: every window test
// starts from the defaults and leaves nothing behind for the next.
class SettingsHome {
public:
    SettingsHome() : cwd_(QDir::currentPath()) {
        EXPECT_TRUE(dir_.isValid());
        setenv("XDG_CONFIG_HOME", dir_.path().toLocal8Bit().constData(), 1);
    }
    ~SettingsHome() {
        QDir::setCurrent(cwd_);
        unsetenv("XDG_CONFIG_HOME");
    }
    SettingsHome(const SettingsHome&) = delete;
    SettingsHome& operator=(const SettingsHome&) = delete;

    QString path() const { return dir_.path(); }

private:
    QTemporaryDir dir_;
    QString cwd_;
};

// The window tests' fixture: a settings home per test, declared first so
// that it goes last, after the windows a test's own members hold.
class WindowTest : public ::testing::Test {
protected:
    // A control of a window by its object name; a missing one fails the test.
    template <typename T = QWidget>
    static T* controlOf(const QObject* window, const char* name) {
        T* w = window->findChild<T*>(name);
        EXPECT_NE(w, nullptr) << name;
        return w;
    }

    SettingsHome home_;
};

}  // namespace tovel::test
