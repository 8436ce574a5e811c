// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QKeyEvent>

namespace tovel {

// A Qt key as the windows' key tables number it (session/KeyCodes.h), or 0
// for a key no table names.
int vbKeyCode(int qtKey);
// The Shift, Ctrl and Alt state as the tables' bit set.
int vbShift(Qt::KeyboardModifiers m);

}  // namespace tovel
