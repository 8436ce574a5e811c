// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/Toolbars.h"

#include <QAction>
#include <QToolBar>
#include <QWidget>

#include "platform/Icons.h"

namespace tovel {

void finishToolbar(QToolBar* bar, const QString& window) {
    for (QAction* a : bar->actions()) {
        if (a->isSeparator()) continue;
        const QIcon icon = toolbarIcon(window, a->objectName());
        if (!icon.isNull()) a->setIcon(icon);
        // A toolbar's buttons take no focus of their own accord.
        if (QWidget* button = bar->widgetForAction(a)) button->setFocusPolicy(Qt::TabFocus);
    }
}

}  // namespace tovel
