// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace tovel {

// Replaces the file at `path` with `bytes` in one step, so that a reader of
// the path sees either the old file whole or the new one whole, and a failed
// write (a full disk, a read-only folder) leaves the old file as it was.
// The new bytes go to a temporary file of a short name beside the target,
// created afresh (never a file or link that is already there), every write,
// the sync and the close checked, then renamed over the target. A target
// that is a symbolic link keeps its link: the file it points to is written.
// An existing target keeps its permission bits; a new one gets the umask's;
// one the user may not write is refused, whatever the folder allows.
// Where the folder takes no new file (read-only, or sticky and the file
// another's) but the file itself may be written, it is written in place:
// the old bytes are kept in memory and put back if any step fails.
// Returns the reason when the file was not written (the system's text for
// the error, "No space left on device"), empty when it was.
[[nodiscard]] std::string writeFileAtomically(const std::string& path, std::string_view bytes);

}  // namespace tovel
