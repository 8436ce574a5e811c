// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QMainWindow;

namespace tovel {

// F10 opens the window's menu bar at its first menu, and the arrow keys go
// on from there: the way in from the keyboard for menus whose captions have
// no mnemonic ("File", "Edit" ...).
void addMenuKey(QMainWindow* window);

}  // namespace tovel
