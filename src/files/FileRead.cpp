// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/FileRead.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace tovel {

OpenedFile openRegularFile(const std::string& path, int fifoWaitMs) {
    OpenedFile f;
    // O_NONBLOCK only for the open itself: a FIFO would otherwise wait for a
    // writer before fstat could tell what it is.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        f.error = errno;
        f.status = f.error == ENOENT || f.error == ENOTDIR ? OpenStatus::Missing : OpenStatus::Failed;
        return f;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        f.error = errno;
        ::close(fd);
        return f;
    }
    // A negative wait sends a FIFO to the next branch, which refuses it as NotRegular; zero polls
    // once without waiting.
    if (S_ISFIFO(st.st_mode) && fifoWaitMs >= 0) {
        // A FIFO that never had a writer reports nothing to poll (not even a
        // hang-up), so this waits for the first bytes or the writer's end.
        pollfd p{fd, POLLIN, 0};
        int ready = 0;
        do ready = ::poll(&p, 1, fifoWaitMs);
        while (ready < 0 && errno == EINTR);
        if (ready <= 0) {
            f.status = OpenStatus::NoWriter;
            ::close(fd);
            return f;
        }
        f.stream = true;
    } else if (!S_ISREG(st.st_mode)) {
        f.status = S_ISDIR(st.st_mode) ? OpenStatus::Directory : OpenStatus::NotRegular;
        ::close(fd);
        return f;
    }
    // Reads must block from here on: a non-blocking read of an empty FIFO would fail with EAGAIN
    // instead of waiting for its writer.
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags >= 0) (void)::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    f.status = OpenStatus::Opened;
    f.fd = fd;
    f.size = static_cast<int64_t>(st.st_size);
    return f;
}

FileContents readRegularFile(const std::string& path, size_t limit) {
    FileContents c;
    const OpenedFile f = openRegularFile(path);
    c.status = f.status;
    if (f.status != OpenStatus::Opened) return c;
    if (static_cast<uint64_t>(f.size) > limit) {
        c.tooLarge = true;
        ::close(f.fd);
        return c;
    }
    // One byte past the limit tells a file of exactly limit bytes from a longer one.
    const size_t want = limit + 1;
    // The spare byte lets the end show without growing the buffer: size 10 gives 11 bytes, one
    // read fills 10, the next returns 0.
    c.bytes.resize(static_cast<size_t>(f.size) + 1 < want ? static_cast<size_t>(f.size) + 1 : want);
    size_t done = 0;
    for (;;) {
        if (done == c.bytes.size()) {
            if (c.bytes.size() >= want) break;
            // Reached when more arrives than fstat reported; a reported size of 0 grows from 1
            // byte to 4098, capped at want.
            c.bytes.resize(std::min(want, c.bytes.size() * 2 + 4096));
        }
        const ssize_t n = ::read(f.fd, c.bytes.data() + done, c.bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            c.readFailed = true;
            break;
        }
        if (n == 0) break;
        done += static_cast<size_t>(n);
    }
    ::close(f.fd);
    c.bytes.resize(done);
    if (done > limit) {
        c.tooLarge = true;
        c.bytes.clear();
    }
    if (c.readFailed) c.bytes.clear();
    return c;
}

}  // namespace tovel
