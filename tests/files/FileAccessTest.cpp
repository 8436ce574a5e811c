// SPDX-License-Identifier: GPL-3.0-or-later
#include <fcntl.h>
#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <optional>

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

// Drops the status and the tooLarge flag, so a file over 1 MiB comes back as an empty string;
// callers notice it only by comparing with the text they expect.
std::string slurp(const std::string& path) {
    const FileContents c = readRegularFile(path, 1 << 20);
    return c.bytes;
}

class FileAccess : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test name together keep test processes running side by side out
        // of each other's directory.
        dir_ = fs::temp_directory_path() / ("tovel-files-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an earlier run with the same process id may have left, since entries()
        // counts everything in the directory.
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }
    std::string at(const std::string& name) const { return (dir_ / name).string(); }
    static void put(const std::string& path, const std::string& bytes) {
        std::ofstream(path, std::ios::binary) << bytes;
    }
    // Counts the top level only and does not descend into subdirectories.
    size_t entries() const { return static_cast<size_t>(std::distance(fs::directory_iterator(dir_), {})); }

    fs::path dir_;
};

TEST_F(FileAccess, ReplacesTheFileWholeAndKeepsItsPermissions) {
    const std::string target = at("page.htm");
    // The old text is far longer than the new one, so an overwrite in place without truncation
    // would show up as a tail of 'o'.
    put(target, std::string(50000, 'o'));
    ::chmod(target.c_str(), 0640);
    EXPECT_EQ(writeFileAtomically(target, "new"), "");
    EXPECT_EQ(slurp(target), "new");
    struct stat st {};
    ASSERT_EQ(::stat(target.c_str(), &st), 0);
    // The mask strips the file type bits that st_mode also carries.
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

// Root passes every permission, so a folder closed to the user is made by
// running the write as another user: root drops to nobody in a child process
// (anyone else is already bound by the modes). What the write returned, or
// nothing when the machine lets no process become another user.
constexpr uid_t kNobody = 65534;
std::optional<std::string> asOtherUser(const std::function<std::string()>& write) {
    if (::geteuid() != 0) return write();
    int out[2];
    if (::pipe(out) != 0) return std::nullopt;
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(out[0]);
        if (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0) ::_exit(2);
        const std::string result = write();
        ::_exit(::write(out[1], result.data(), result.size()) == static_cast<ssize_t>(result.size()) ? 0 : 3);
    }
    ::close(out[1]);
    std::string result;
    char block[256];
    for (ssize_t n; (n = ::read(out[0], block, sizeof block)) > 0;) result.append(block, static_cast<size_t>(n));
    ::close(out[0]);
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return std::nullopt;
    return result;
}

// The file's owner is the user who writes it (root hands it to nobody).
void giveToWriter(const std::string& path) {
    if (::geteuid() == 0) {
        ASSERT_EQ(::chown(path.c_str(), kNobody, kNobody), 0);
    }
}

#define TOVEL_AS_OTHER_USER(result, write)                        \
    const std::optional<std::string> result = asOtherUser(write); \
    if (!result) GTEST_SKIP() << "no other user to write as"

TEST_F(FileAccess, WritesInPlaceInAReadOnlyFolder) {
    const std::string folder = at("pages");
    fs::create_directory(folder);
    const std::string page = folder + "/tovel.htm", locked = folder + "/locked.htm";
    put(page, std::string(5000, 'o'));
    put(locked, "theirs");
    giveToWriter(page);
    ::chmod(page.c_str(), 0644);
    ::chmod(locked.c_str(), 0444);
    ::chmod(folder.c_str(), 0555);
    struct stat before {};
    ASSERT_EQ(::stat(page.c_str(), &before), 0);
    TOVEL_AS_OTHER_USER(result, [&] {
        return writeFileAtomically(page, "new page") + "|" + writeFileAtomically(locked, "x") + "|" +
               writeFileAtomically(folder + "/new.htm", "x");
    });
    ::chmod(folder.c_str(), 0755);
    EXPECT_EQ(*result, "|Permission denied|Permission denied");
    EXPECT_EQ(slurp(page), "new page");
    EXPECT_EQ(slurp(locked), "theirs");
    struct stat after {};
    ASSERT_EQ(::stat(page.c_str(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), {}), 2);
}

// A sticky folder (as /tmp is) lets a new file be made but not another's
// file be replaced: one the user may write is written in place.
TEST_F(FileAccess, WritesInPlaceAnothersFileInAStickyFolder) {
    if (::geteuid() != 0) GTEST_SKIP() << "no file of another user to write";
    const std::string folder = at("shared");
    fs::create_directory(folder);
    ::chmod(folder.c_str(), 01777);
    const std::string picture = folder + "/tree.svg";
    put(picture, "old picture");
    ::chmod(picture.c_str(), 0666);
    TOVEL_AS_OTHER_USER(result, [&] { return writeFileAtomically(picture, "new"); });
    EXPECT_EQ(*result, "");
    EXPECT_EQ(slurp(picture), "new");
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), {}), 1);
}

// A file its owner made read-only is refused, in whatever folder it stands:
// the folder's permission alone would let a rename replace it.
TEST_F(FileAccess, RefusesAReadOnlyFileInAnyFolder) {
    for (const mode_t folderMode : {0555, 0755, 01777}) {
        const std::string folder = at("pages-" + std::to_string(folderMode));
        fs::create_directory(folder);
        const std::string page = folder + "/tovel.htm";
        put(page, "kept");
        giveToWriter(page);
        giveToWriter(folder);
        ::chmod(page.c_str(), 0444);
        ::chmod(folder.c_str(), folderMode);
        TOVEL_AS_OTHER_USER(result, [&] { return writeFileAtomically(page, "new page"); });
        ::chmod(folder.c_str(), 0755);
        EXPECT_EQ(*result, "Permission denied") << std::oct << folderMode;
        EXPECT_EQ(slurp(page), "kept") << std::oct << folderMode;
        EXPECT_EQ(std::distance(fs::directory_iterator(folder), {}), 1) << std::oct << folderMode;
    }
}

TEST(FileAccessFullDisk, AFailedWriteInPlacePutsTheOldBytesBack) {
    test::FullDisk disk;
    TOVEL_NEED_FULL_DISK(disk);
    const std::string target = disk.path("tree.png");
    const std::string folder = fs::path(target).parent_path().string();
    std::ofstream(target, std::ios::binary) << "old picture";
    giveToWriter(target);
    disk.fill();
    ::chmod(folder.c_str(), 0555);
    TOVEL_AS_OTHER_USER(result, [&] { return writeFileAtomically(target, std::string(64 * 1024, 'n')); });
    ::chmod(folder.c_str(), 0755);
    EXPECT_EQ(*result, "No space left on device");
    EXPECT_EQ(slurp(target), "old picture");
}

TEST_F(FileAccess, AFailedWriteKeepsTheOldFileAndSaysWhy) {
    const std::string folder = at("folder");
    fs::create_directory(folder);
    EXPECT_EQ(writeFileAtomically(folder, "x"), "Is a directory");
    EXPECT_EQ(writeFileAtomically(at("none/file"), "x"), "No such file or directory");
    // Only the folder itself remains: no temporary file stayed and the absent directory "none" was
    // not created.
    EXPECT_EQ(entries(), 1u);
}

TEST(FileAccessFullDisk, AFullDiskKeepsTheOldFile) {
    test::FullDisk disk;
    TOVEL_NEED_FULL_DISK(disk);
    const std::string target = disk.path("tree.png");
    std::ofstream(target, std::ios::binary) << "old picture";
    // The old picture must be written before this, while there is still room for it.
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
    // The limit is inclusive: five bytes pass with a limit of 5, and with 4 the bytes are withheld
    // altogether, not cut to the first four.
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
