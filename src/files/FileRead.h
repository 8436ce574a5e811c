// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace tovel {

// What opening a file for reading found.
enum class OpenStatus {
    Opened,
    Missing,  // no such file (or a folder on the way is none)
    Directory,
    NotRegular,  // a FIFO, a device, a socket: never read, as it may not end
    NoWriter,    // a FIFO taken as a stream whose writer did not begin in time
    Failed,      // no permission and the like; `error` says which
};

// A file opened for reading: `fd` is open only when Opened, and then the
// caller closes it. Opening never waits on a FIFO's writer: a FIFO is refused
// at once, unless `fifoWaitMs` is 0 or more, when it is taken as a stream (a
// pipe from another program, as a shell's <(...) gives) once its writer has
// begun, or has come and gone, within that time. A device is always refused.
struct OpenedFile {
    OpenStatus status = OpenStatus::Failed;
    int fd = -1;
    int64_t size = 0;
    int error = 0;
    bool stream = false;  // a FIFO: read once, front to back, never rewound
};
[[nodiscard]] OpenedFile openRegularFile(const std::string& path, int fifoWaitMs = -1);

// A whole file read into memory, at most `limit` bytes of it.
struct FileContents {
    OpenStatus status = OpenStatus::Failed;
    std::string bytes;
    bool tooLarge = false;  // more than `limit` bytes; `bytes` is then empty
    bool readFailed = false;
};
// Reads at most limit + 1 bytes, so that a file that grows while it is read,
// or claims a wrong size, still costs no more than that.
[[nodiscard]] FileContents readRegularFile(const std::string& path, size_t limit);

}  // namespace tovel
