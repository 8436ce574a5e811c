#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace tovel {

// What opening a file for reading found.
enum class OpenStatus {
    Opened,
    Missing,     // no such file (or a folder on the way is none)
    Directory,
    NotRegular,  // a FIFO, a device, a socket: never read, as it may not end
    Failed,      // no permission and the like; `error` says which
};

// A file opened for reading: `fd` is open only when Opened, and then the
// caller closes it. Opening never waits: a FIFO without a writer is refused
// at once, not waited for.
struct OpenedFile {
    OpenStatus status = OpenStatus::Failed;
    int fd = -1;
    int64_t size = 0;
    int error = 0;
};
OpenedFile openRegularFile(const std::string& path);

// A whole file read into memory, at most `limit` bytes of it.
struct FileContents {
    OpenStatus status = OpenStatus::Failed;
    std::string bytes;
    bool tooLarge = false;  // more than `limit` bytes; `bytes` is then empty
    bool readFailed = false;
};
// Reads at most limit + 1 bytes, so that a file that grows while it is read,
// or claims a wrong size, still costs no more than that.
FileContents readRegularFile(const std::string& path, size_t limit);

}  // namespace tovel
