// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/KeyEvents.h"

#include "session/KeyCodes.h"

namespace tovel {

// Maps Qt key codes and modifier flags onto the numbers in keys, without keeping any state. Main
// and keypad Enter give the same code.
int vbKeyCode(int qtKey) {
    switch (qtKey) {
        case Qt::Key_Tab: return keys::kTab;
        case Qt::Key_Return:
        case Qt::Key_Enter: return keys::kReturn;
        case Qt::Key_Escape: return keys::kEscape;
        case Qt::Key_PageUp: return keys::kPageUp;
        case Qt::Key_PageDown: return keys::kPageDown;
        case Qt::Key_End: return keys::kEnd;
        case Qt::Key_Home: return keys::kHome;
        case Qt::Key_Left: return keys::kLeft;
        case Qt::Key_Up: return keys::kUp;
        case Qt::Key_Right: return keys::kRight;
        case Qt::Key_Down: return keys::kDown;
        case Qt::Key_F1: return keys::kF1;
        default: break;
    }
    // Qt numbers these letters and digits by their ASCII codes, so they pass through unchanged:
    // Qt::Key_A is 65 and stays 65.
    if ((qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) || (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)) return qtKey;
    return 0;
}

// Modifiers are tested one by one and or-ed together; others, such as Meta, are dropped.
int vbShift(Qt::KeyboardModifiers m) {
    return (m & Qt::ShiftModifier ? keys::kShiftMask : 0) | (m & Qt::ControlModifier ? keys::kCtrlMask : 0) |
           (m & Qt::AltModifier ? keys::kAltMask : 0);
}

}  // namespace tovel
