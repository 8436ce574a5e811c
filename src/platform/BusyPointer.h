// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace tovel {

// Shows the wait pointer for as long as it lives.
class BusyPointer {
public:
    BusyPointer();
    ~BusyPointer();
    BusyPointer(const BusyPointer&) = delete;
    BusyPointer& operator=(const BusyPointer&) = delete;
};

// Shows the normal pointer for as long as it lives, also inside a
// BusyPointer: a message box during a load must not look busy.
class ArrowPointer {
public:
    ArrowPointer();
    ~ArrowPointer();
    ArrowPointer(const ArrowPointer&) = delete;
    ArrowPointer& operator=(const ArrowPointer&) = delete;
};

}  // namespace tovel
