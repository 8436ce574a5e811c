// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>

#include <string_view>
#include "records/Tr.h"

namespace tovel {

// What a load says about a path that names a device or a socket: such a
// thing may never end (a link to /dev/zero, /dev/urandom), so it is not
// read at all.
std::string notAFileText(const std::string& path);

// A FIFO is read as a stream from another program (a shell's <(...) gives
// one), once that program has begun writing within this time.
inline constexpr int kFifoWriterWaitMs = 3000;
std::string noWriterText(const std::string& path);

// Shown after a load whose file does not end in the trailer line: the file
// may have been cut short (a download or a copy that stopped). The records
// read are kept.
inline constexpr const char* kIncompleteFileText = TOVEL_TR(
    "Tovel", "The file does not end with a TRLR line, so it may be incomplete. The records that were read are shown.");

// Shown instead, after a load that stopped at a line too long to hold: what
// follows it was not read, whether or not the file ends in the trailer.
std::string stoppedAtLongLineText(int64_t lineNumber);

// Follows the level-0 lines of a load: whether the last of them was the
// trailer and nothing came under it. Only a whole export (a header, then
// records) can be cut short: every program writes the trailer after those,
// while a few lines of records without a header, as a script or a test
// writes them, were never meant to have one.
class TrailerCheck {
public:
    // A blank line after the trailer is not another line.
    void level0(std::string_view word) {
        if (word.empty()) return;
        if (word[0] == '@')
            records_ = true;
        else if (word.substr(0, 2) == "HE")
            header_ = true;
        trailerLast_ = word == "TRLR";
    }
    // `lastLevel` is the level of the file's last line: a line under the
    // trailer means the trailer was not the end.
    bool incomplete(int32_t lastLevel) const { return header_ && records_ && (!trailerLast_ || lastLevel != 0); }

private:
    bool header_ = false;
    bool records_ = false;
    bool trailerLast_ = false;
};

}  // namespace tovel
