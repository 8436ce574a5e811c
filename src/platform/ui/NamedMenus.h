// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <string>

namespace tovel {

// Menus and items carry the control names the windows are known by, so
// tests and the key tables find them by name.
QAction* namedAction(QMenu* menu, const char* name, const char* caption, const QKeySequence& shortcut = QKeySequence());
// A check-mark item.
QAction* checkableAction(QMenu* menu, const char* name, const char* caption);
// A menu of the bar, or a submenu when parent is given.
QMenu* namedMenu(QMenuBar* bar, const char* name, const char* caption);
QMenu* namedSubmenu(QMenu* parent, const char* name, const char* caption);
QAction* namedSeparator(QMenu* menu, const char* name);
// An item's caption as the core changes it ("Find relationship (12)" once a
// person is marked), in the chosen language.
QString changedCaption(const std::string& caption);

}  // namespace tovel
