// SPDX-License-Identifier: GPL-3.0-or-later
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "FullDisk.h"
#include "files/FileRead.h"
#include "files/FileWrite.h"

namespace tovel {
namespace {

namespace fs = std::filesystem;

std::string slurp(const std::string& path) {
    const FileContents c = readRegularFile(path, 1 << 20);
    return c.bytes;
}

class FileAccess : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("tovel-files-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }
    std::string at(const std::string& name) const { return (dir_ / name).string(); }
    static void put(const std::string& path, const std::string& bytes) {
        std::ofstream(path, std::ios::binary) << bytes;
    }
    size_t entries() const { return static_cast<size_t>(std::distance(fs::directory_iterator(dir_), {})); }

    fs::path dir_;
};

TEST_F(FileAccess, ReplacesTheFileWholeAndKeepsItsPermissions) {
    const std::string target = at("page.htm");
    put(target, std::string(50000, 'o'));
    ::chmod(target.c_str(), 0640);
    EXPECT_EQ(writeFileAtomically(target, "new"), "");
    EXPECT_EQ(slurp(target), "new");
    struct stat st {};
    ASSERT_EQ(::stat(target.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);
    EXPECT_EQ(entries(), 1u);
}

// Names planted where the temporary file goes, a link to a file elsewhere
// among them, are passed by: nothing is written through them.
TEST_F(FileAccess, NeverWritesThroughANamePlantedForTheTemporaryFile) {
    const std::string target = at("tovel.htm");
    const std::string victim = at("victim");
    put(victim, "precious");
    const std::string stem = target + "." + std::to_string(::getpid());
    fs::create_symlink(victim, stem + ".tmp");
    put(stem + ".1.tmp", "planted");
    EXPECT_EQ(writeFileAtomically(target, "page"), "");
    EXPECT_EQ(slurp(target), "page");
    EXPECT_EQ(slurp(victim), "precious");
    EXPECT_EQ(slurp(stem + ".1.tmp"), "planted");
    EXPECT_TRUE(fs::is_symlink(stem + ".tmp"));
}

TEST_F(FileAccess, AFailedWriteKeepsTheOldFileAndSaysWhy) {
    const std::string folder = at("folder");
    fs::create_directory(folder);
    EXPECT_EQ(writeFileAtomically(folder, "x"), "Is a directory");
    EXPECT_EQ(writeFileAtomically(at("none/file"), "x"), "No such file or directory");
    EXPECT_EQ(entries(), 1u);
}

TEST(FileAccessFullDisk, AFullDiskKeepsTheOldFile) {
    test::FullDisk disk;
    TOVEL_NEED_FULL_DISK(disk);
    const std::string target = disk.path("tree.png");
    std::ofstream(target, std::ios::binary) << "old picture";
    disk.fill();
    EXPECT_EQ(writeFileAtomically(target, std::string(64 * 1024, 'n')), "No space left on device");
    EXPECT_EQ(slurp(target), "old picture");
    EXPECT_EQ(std::distance(fs::directory_iterator(fs::path(target).parent_path()), {}), 2);
}

TEST_F(FileAccess, ReadsARegularFileUpToItsLimit) {
    const std::string file = at("view");
    put(file, "12345");
    FileContents c = readRegularFile(file, 5);
    EXPECT_EQ(c.status, OpenStatus::Opened);
    EXPECT_EQ(c.bytes, "12345");
    EXPECT_FALSE(c.tooLarge);
    c = readRegularFile(file, 4);
    EXPECT_TRUE(c.tooLarge);
    EXPECT_EQ(c.bytes, "");
    EXPECT_EQ(readRegularFile(at("missing"), 10).status, OpenStatus::Missing);
    EXPECT_EQ(readRegularFile(dir_.string(), 10).status, OpenStatus::Directory);
}

// A FIFO without a writer would block the open, and a device such as
// /dev/zero never ends: both are refused at once, also behind a link.
TEST_F(FileAccess, RefusesFifosAndDevicesWithoutWaiting) {
    const std::string fifo = at("fifo");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    EXPECT_EQ(readRegularFile(fifo, 10).status, OpenStatus::NotRegular);
    fs::create_symlink("/dev/zero", at("zero"));
    EXPECT_EQ(readRegularFile(at("zero"), 10).status, OpenStatus::NotRegular);
    EXPECT_EQ(openRegularFile(at("zero")).fd, -1);
}

}  // namespace
}  // namespace tovel
