// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/LoadChecks.h"

namespace tovel {

// Builds the sentences shown to the user when a path cannot be read or a load stops early, each
// made from the caller's path or line number.
std::string notAFileText(const std::string& path) {
    return path + " is not a file (it is a device or the like) and cannot be read.";
}

std::string noWriterText(const std::string& path) {
    return path + " is a FIFO that nothing writes to, so it cannot be read.";
}

std::string stoppedAtLongLineText(int64_t lineNumber) {
    return "The load stopped at line " + std::to_string(lineNumber) +
           ", which is too long to read; the rest of the file was not read. The records read are shown.";
}

}  // namespace tovel
