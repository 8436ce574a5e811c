// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

namespace tovel::test {

// A folder on a tmpfs of its own, small enough to fill: where the machine
// lets the test mount one (root in a container usually may). A test that
// needs it skips, saying why, when it cannot be had.
class FullDisk {
public:
    explicit FullDisk(size_t kilobytes = 256) {
        static int serial = 0;
        dir_ = std::filesystem::temp_directory_path() /
               ("tovel-fulldisk-" + std::to_string(::getpid()) + "-" + std::to_string(++serial));
        std::filesystem::create_directories(dir_);
        const std::string options = "size=" + std::to_string(kilobytes) + "k";
        if (::mount("tmpfs", dir_.c_str(), "tmpfs", 0, options.c_str()) == 0)
            mounted_ = true;
        else
            why_ = std::string("no small file system to fill (mount: ") + std::strerror(errno) + ")";
    }
    ~FullDisk() {
        if (mounted_) ::umount2(dir_.c_str(), MNT_DETACH);
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

    bool available() const { return mounted_; }
    const std::string& whyNot() const { return why_; }
    std::string path(const std::string& name) const { return (dir_ / name).string(); }

    // Takes every block that is left, so the next write fails for space.
    void fill() {
        std::ofstream filler(dir_ / "filler", std::ios::binary);
        const std::string block(4096, 'f');
        while (filler.write(block.data(), static_cast<std::streamsize>(block.size()))) {
        }
    }

private:
    std::filesystem::path dir_;
    bool mounted_ = false;
    std::string why_;
};

}  // namespace tovel::test

// Skips the test, with the reason, when the disk cannot be had.
#define TOVEL_NEED_FULL_DISK(disk) \
    if (!(disk).available()) GTEST_SKIP() << (disk).whyNot()
