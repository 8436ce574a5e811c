// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/MenuKey.h"

#include <QAction>
#include <QMainWindow>
#include <QMenuBar>
#include <QShortcut>

namespace tovel {

// Adds a shortcut that activates the first visible, enabled entry of the menu bar. The entries are
// read at each press, so later changes count; with none usable, nothing happens.
void addMenuKey(QMainWindow* window) {
    auto* key = new QShortcut(QKeySequence(Qt::Key_F10), window);
    key->setObjectName("menuKey");
    QObject::connect(key, &QShortcut::activated, window, [window] {
        QMenuBar* bar = window->menuBar();
        for (QAction* a : bar->actions()) {
            if (!a->isVisible() || !a->isEnabled()) continue;
            bar->setActiveAction(a);
            return;
        }
    });
}

}  // namespace tovel
