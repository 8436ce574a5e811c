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

// The temporary name is short and of its own: the target's name may take
// every byte a name may have, and nothing already in the folder is touched.
TEST_F(FileAccess, WritesANameAsLongAsANameMayBe) {
    const std::string target = at(std::string(251, 'p') + ".png");
    put(at("other"), "kept");
    EXPECT_EQ(writeFileAtomically(target, "new picture"), "");
    EXPECT_EQ(writeFileAtomically(target, "newer picture"), "");
    EXPECT_EQ(slurp(target), "newer picture");
    EXPECT_EQ(slurp(at("other")), "kept");
    EXPECT_EQ(entries(), 2u);
    EXPECT_EQ(writeFileAtomically(at(std::string(256, 'p')), "x"), "File name too long");
}

// A link is the user's way of keeping the file elsewhere: it stays a link
// and the file it points to is written, as far as a chain of links goes.
TEST_F(FileAccess, WritesALinksTargetAndKeepsTheLink) {
    fs::create_directory(at("pictures"));
    put(at("pictures/tree.png"), "old");
    ::chmod(at("pictures/tree.png").c_str(), 0604);
    fs::create_symlink("pictures/tree.png", at("relative"));
    fs::create_symlink(at("relative"), at("chain"));
    fs::create_symlink(at("pictures/none.png"), at("dangling"));
    fs::create_symlink(at("loop"), at("loop"));
    struct Case {
        const char* link;
        const char* target;
    };
    for (const Case& c : {Case{"relative", "pictures/tree.png"}, Case{"chain", "pictures/tree.png"},
                          Case{"dangling", "pictures/none.png"}}) {
        const std::string bytes = std::string("written through ") + c.link;
        EXPECT_EQ(writeFileAtomically(at(c.link), bytes), "") << c.link;
        EXPECT_TRUE(fs::is_symlink(at(c.link))) << c.link;
        EXPECT_EQ(slurp(at(c.target)), bytes) << c.link;
    }
    struct stat st {};
    ASSERT_EQ(::stat(at("pictures/tree.png").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0604u);
    EXPECT_EQ(writeFileAtomically(at("loop"), "x"), "Too many levels of symbolic links");
    EXPECT_EQ(std::distance(fs::directory_iterator(at("pictures")), {}), 2);
}

// /proc/thread-self takes no new file, whoever asks, but its comm may be
// written: the one shape of a closed folder that even root meets.
TEST_F(FileAccess, WritesInPlaceWhereTheFolderTakesNoNewFile) {
    const std::string comm = "/proc/thread-self/comm";
    const std::string name = slurp(comm);
    ASSERT_FALSE(name.empty());
    EXPECT_EQ(writeFileAtomically(comm, "tovel-inplace"), "");
    EXPECT_EQ(slurp(comm), "tovel-inplace\n");
    EXPECT_EQ(writeFileAtomically(comm, name.substr(0, name.size() - 1)), "");
    EXPECT_EQ(writeFileAtomically("/proc/thread-self/none", "x"), "No such file or directory");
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
