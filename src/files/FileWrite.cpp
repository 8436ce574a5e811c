// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/FileWrite.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace tovel {

namespace {

std::string reason(int error) { return std::strerror(error); }

// The folder part of a path, for syncing the rename itself.
std::string folderOf(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

// Every byte, or the error that stopped the writing.
int writeAll(int fd, std::string_view bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return errno;
        if (n == 0) return EIO;
        done += static_cast<size_t>(n);
    }
    return 0;
}

}  // namespace

std::string writeFileAtomically(const std::string& path, std::string_view bytes) {
    if (path.empty()) return reason(ENOENT);
    // O_EXCL and O_NOFOLLOW: a name planted beforehand, a link to some other
    // file above all, is never opened; the next name is tried instead.
    const std::string stem = path + "." + std::to_string(::getpid());
    int fd = -1;
    std::string temp;
    for (int attempt = 0; fd < 0; ++attempt) {
        temp = attempt == 0 ? stem + ".tmp" : stem + "." + std::to_string(attempt) + ".tmp";
        fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd < 0 && (errno != EEXIST || attempt >= 100)) return reason(errno);
    }
    int error = writeAll(fd, bytes);
    struct stat old {};
    if (error == 0 && ::stat(path.c_str(), &old) == 0 && S_ISREG(old.st_mode)) (void)::fchmod(fd, old.st_mode & 07777);
    // A full disk may only show at the sync or the close (delayed allocation,
    // network file systems): both are checked before the old file goes.
    if (error == 0 && ::fsync(fd) != 0 && errno != EINVAL) error = errno;
    if (::close(fd) != 0 && error == 0 && errno != EINTR) error = errno;
    if (error == 0 && std::rename(temp.c_str(), path.c_str()) != 0) error = errno;
    if (error != 0) {
        ::unlink(temp.c_str());
        return reason(error);
    }
    // The rename is on disk only once its folder is; a failure here loses
    // nothing that the rename has not already replaced.
    const int dir = ::open(folderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        (void)::fsync(dir);
        ::close(dir);
    }
    return std::string();
}

}  // namespace tovel
