// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

namespace tovel {

// The sizes from which the program works differently on a large file, and
// the dates' short path. Tests set them small (or the path off), so that a
// small file takes the large file's way; the record store holds the ones in
// use.
struct Tuning {
    // The least a part of inParts takes: a file within the record store's
    // limits is always one part, on the caller's thread.
    int32_t leastPerPart = 50000;
    // In a file of more people than this, the first descendant count asked
    // for stores everybody's counts at once (storeEveryonesCounts).
    int32_t everyoneAtOnceFrom = 100000;
    // Whether the commonest date forms ("12 MAR 1850", "MAR 1850", "1850" in
    // capitals and plain digits) are read by a short path that gives what
    // the general reading gives; off, to hold one against the other.
    bool dateShortPath = true;
};

}  // namespace tovel
