// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/BusyPointer.h"

#include <QCursor>
#include <QGuiApplication>

namespace tovel {

// Without a QGuiApplication (tovel-cli) there is no pointer to change.
BusyPointer::BusyPointer() {
    // The cast gives null for a missing application object as well as for one without a GUI.
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
}
BusyPointer::~BusyPointer() {
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance())) QGuiApplication::restoreOverrideCursor();
}

// Qt keeps override cursors on a stack: the arrow covers a wait cursor set earlier, and the
// destructor's restore uncovers it again.
ArrowPointer::ArrowPointer() {
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        QGuiApplication::setOverrideCursor(Qt::ArrowCursor);
}
ArrowPointer::~ArrowPointer() {
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance())) QGuiApplication::restoreOverrideCursor();
}

}  // namespace tovel
