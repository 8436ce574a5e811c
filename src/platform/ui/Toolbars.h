// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QToolBar;

namespace tovel {

// Call once the bar has all its buttons. Every button gets its picture by
// the window's object name and the button's key, its action's object name
// (toolbarIcon in platform/Icons.h), and joins the window's Tab order at the
// place where it was made, so that the bar works without a mouse: Tab to a
// button, Space presses it.
void finishToolbar(QToolBar* bar, const QString& window);

}  // namespace tovel
