// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/FileWrite.h"

#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace tovel {

namespace {

std::string reason(int error) { return std::strerror(error); }

// The folder part of a path, for the temporary file and for syncing the
// rename itself.
std::string folderOf(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

// The file a path names once links in its last part are followed, so that a
// link is kept and its target written; a link to nothing names the file it
// would point to. Links in the folders on the way need no following: the
// temporary file goes where the target is all the same.
std::string followLinks(std::string path, int& error) {
    for (int hops = 0; hops < 40; ++hops) {
        struct stat st {};
        if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return path;
        std::vector<char> target(static_cast<size_t>(st.st_size > 0 ? st.st_size : PATH_MAX) + 1);
        const ssize_t n = ::readlink(path.c_str(), target.data(), target.size());
        if (n < 0 || static_cast<size_t>(n) >= target.size()) {
            error = n < 0 ? errno : ENAMETOOLONG;
            return std::string();
        }
        const std::string to(target.data(), static_cast<size_t>(n));
        path = to.front() == '/' ? to : folderOf(path) + "/" + to;
    }
    error = ELOOP;
    return std::string();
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

// The same from the file's start (by a seek, as pseudo-files take no pwrite).
int writeAllFromStart(int fd, std::string_view bytes) {
    return ::lseek(fd, 0, SEEK_SET) < 0 ? errno : writeAll(fd, bytes);
}

// Pseudo-files (/proc, some devices' attributes) take no sync: that is no
// failure of the write.
int syncError(int fd) { return ::fsync(fd) != 0 && errno != EINVAL && errno != EROFS ? errno : 0; }

// The permission bits a new file gets from the process's umask, which is read
// rather than set and set back, as another thread may be creating a file.
mode_t newFileMode() {
    mode_t mask = 022;
    if (std::FILE* f = std::fopen("/proc/self/status", "r")) {
        char line[128];
        while (std::fgets(line, sizeof line, f))
            if (std::strncmp(line, "Umask:", 6) == 0) {
                mask = static_cast<mode_t>(std::strtoul(line + 6, nullptr, 8));
                break;
            }
        std::fclose(f);
    }
    return 0666 & ~mask;
}

// For a file the user may write in a folder where no new file can be made
// (a read-only folder, a sticky one of another's): the old bytes are read
// first and kept, the new ones written over them, and on any failure the old
// ones are put back. The file is never cut before the new bytes are all
// written, so the blocks the old bytes need stay the file's.
// Returns the error, or -1 when the file could not even be opened for it.
int writeInPlace(const std::string& path, std::string_view bytes) {
    const int fd = ::open(path.c_str(), O_RDWR | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return -1;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        const int error = S_ISDIR(st.st_mode) ? EISDIR : errno ? errno : EINVAL;
        ::close(fd);
        return error;
    }
    std::string old;
    int error = 0;
    char block[65536];
    for (;;) {
        const ssize_t n = ::read(fd, block, sizeof block);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) error = errno;
        if (n <= 0) break;
        old.append(block, static_cast<size_t>(n));
    }
    if (error != 0) {
        ::close(fd);
        return error;
    }
    error = writeAllFromStart(fd, bytes);
    if (error == 0 && ::ftruncate(fd, static_cast<off_t>(bytes.size())) != 0) error = errno;
    if (error == 0) error = syncError(fd);
    if (error != 0) {
        if (writeAllFromStart(fd, old) == 0) (void)::ftruncate(fd, static_cast<off_t>(old.size()));
        (void)::fsync(fd);
    }
    if (::close(fd) != 0 && error == 0 && errno != EINTR) error = errno;
    return error;
}

// The errors of a folder that takes no new file, where the file itself may
// still be writable.
bool folderRefusesNewFiles(int error) {
    return error == EACCES || error == EPERM || error == EROFS || error == ENOENT || error == ENAMETOOLONG;
}

}  // namespace

std::string writeFileAtomically(const std::string& path, std::string_view bytes) {
    if (path.empty()) return reason(ENOENT);
    int error = 0;
    const std::string target = followLinks(path, error);
    if (target.empty()) return reason(error);
    struct stat old {};
    const bool exists = ::stat(target.c_str(), &old) == 0;
    if (exists && S_ISDIR(old.st_mode)) return reason(EISDIR);
    // A file its owner made read-only stays as it is, as a plain write would
    // leave it: the rename below needs only the folder's permission.
    if (exists && S_ISREG(old.st_mode) && ::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0 &&
        errno == EACCES)
        return reason(EACCES);
    // A short name of its own (mkstemp's, created afresh, never a file or a
    // link already there): the target's name may be as long as a name can be.
    std::string temp = folderOf(target) + "/.tovel-XXXXXX";
    const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0) {
        error = errno;
        // A file that cannot be written either is refused for the folder's reason.
        const int inPlace =
            exists && S_ISREG(old.st_mode) && folderRefusesNewFiles(error) ? writeInPlace(target, bytes) : -1;
        return inPlace == 0 ? std::string() : reason(inPlace > 0 ? inPlace : error);
    }
    error = writeAll(fd, bytes);
    if (error == 0) (void)::fchmod(fd, exists && S_ISREG(old.st_mode) ? old.st_mode & 07777 : newFileMode());
    // A full disk may only show at the sync or the close (delayed allocation,
    // network file systems): both are checked before the old file goes.
    if (error == 0) error = syncError(fd);
    if (::close(fd) != 0 && error == 0 && errno != EINTR) error = errno;
    if (error == 0 && std::rename(temp.c_str(), target.c_str()) != 0) {
        error = errno;
        // A sticky folder lets a file be made but not another's be replaced.
        if (exists && S_ISREG(old.st_mode) && (error == EPERM || error == EACCES || error == EBUSY)) {
            ::unlink(temp.c_str());
            const int inPlace = writeInPlace(target, bytes);
            return inPlace == 0 ? std::string() : reason(inPlace > 0 ? inPlace : error);
        }
    }
    if (error != 0) {
        ::unlink(temp.c_str());
        return reason(error);
    }
    // The rename is on disk only once its folder is; a failure here loses
    // nothing that the rename has not already replaced.
    const int dir = ::open(folderOf(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        (void)::fsync(dir);
        ::close(dir);
    }
    return std::string();
}

}  // namespace tovel
