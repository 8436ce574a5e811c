// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/NamedMenus.h"

#include "platform/Translate.h"

namespace tovel {

// Builds menus and items with translated captions and fixed object names, so that a lookup by name
// works in whatever language is shown. Menus of the bar and submenus both pass through named().
// The objects returned belong to the menu or bar they were added to.
QAction* namedAction(QMenu* menu, const char* name, const char* caption, const QKeySequence& shortcut) {
    QAction* a = menu->addAction(tx(caption));
    a->setObjectName(name);
    if (!shortcut.isEmpty()) a->setShortcut(shortcut);
    return a;
}

QAction* checkableAction(QMenu* menu, const char* name, const char* caption) {
    QAction* a = namedAction(menu, name, caption);
    a->setCheckable(true);
    return a;
}

namespace {

QMenu* named(QMenu* m, const char* name) {
    m->setObjectName(name);
    // The entry that opens the menu is a QAction of its own, so it takes the same name and can be
    // found as either type.
    m->menuAction()->setObjectName(name);
    return m;
}

}  // namespace

QMenu* namedMenu(QMenuBar* bar, const char* name, const char* caption) {
    return named(bar->addMenu(tx(caption)), name);
}

QMenu* namedSubmenu(QMenu* parent, const char* name, const char* caption) {
    return named(parent->addMenu(tx(caption)), name);
}

QAction* namedSeparator(QMenu* menu, const char* name) {
    QAction* a = menu->addSeparator();
    a->setObjectName(name);
    return a;
}

QString changedCaption(const std::string& caption) {
    static const char* const kCaptions[] = {QT_TR_NOOP("Find relationship (%1)")};
    return translatedMessage(QString::fromStdString(caption), kCaptions);
}

}  // namespace tovel
