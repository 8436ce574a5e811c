// SPDX-License-Identifier: GPL-3.0-or-later
// What tovel-cli does when it cannot write what it was asked to: status 1,
// the reason on stderr, and the earlier file left whole.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "FullDisk.h"
#include "RunCli.h"

using tovel::test::FullDisk;
using tovel::test::kFamilyFixture;
using tovel::test::runCli;
using tovel::test::slurp;

namespace {

namespace fs = std::filesystem;

// Fills a small disk, or sends output to /dev/full, and checks that the tool exits with 1, names
// the reason and leaves an existing file as it was. The tests on a full disk keep one order: write
// the old file, fill the disk, run the tool, compare the file. The picture test runs once per
// option with the values held here; the page and standard output have tests of their own, and one
// more covers file names that are not UTF-8.
struct PictureCase {
    const char* option;
    const char* name;
};

class CliPictureOnFullDisk : public ::testing::TestWithParam<PictureCase> {};

TEST_P(CliPictureOnFullDisk, KeepsTheOldFileAndSaysWhy) {
    FullDisk disk;
    TOVEL_NEED_FULL_DISK(disk);
    const std::string target = disk.path(GetParam().name);
    // The unnamed stream is closed at the end of this statement, so the old content is written out
    // before the disk is filled.
    std::ofstream(target, std::ios::binary) << "the old good picture";
    disk.fill();
    auto r = runCli({"tree", kFamilyFixture, "1", GetParam().option, target});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "tovel-cli: cannot write " + target + ": No space left on device\n");
    EXPECT_EQ(slurp(target), "the old good picture");
}

// The two dashes are cut off because test names may not contain them, which leaves "png" and
// "svg".
INSTANTIATE_TEST_SUITE_P(Kinds, CliPictureOnFullDisk,
                         ::testing::Values(PictureCase{"--png", "tree.png"}, PictureCase{"--svg", "tree.svg"}),
                         [](const auto& info) { return std::string(info.param.option + 2); });

TEST(CliHtmlOnFullDisk, KeepsTheOldPageAndExitsOne) {
    FullDisk disk;
    TOVEL_NEED_FULL_DISK(disk);
    const std::string page = disk.path("tovel.htm");
    std::ofstream(page, std::ios::binary) << "the old page";
    disk.fill();
    const fs::path previous = fs::current_path();
    // The html command takes no target and writes tovel.htm into the current directory, so the
    // test moves onto the full disk and goes back before checking anything.
    fs::current_path(fs::path(page).parent_path());
    auto r = runCli({"html", TOVEL_FIXTURES "/descendants.ged", "1"});
    fs::current_path(previous);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "message: Could not write tovel.htm: No space left on device\n");
    EXPECT_EQ(slurp(page), "the old page");
}

// A name is the bytes asked for, whatever their encoding.
TEST(CliPictureNames, ANameThatIsNotUtf8IsWrittenAsGiven) {
    // A directory of its own lets the count below show that exactly the two pictures are there,
    // with no temporary file left behind.
    const fs::path dir = fs::temp_directory_path() / ("tovel-cli-names-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const std::string png = (dir / "caf\xE9.png").string();
    const std::string svg = (dir / "\xFF\xFE.svg").string();
    auto r = runCli({"tree", kFamilyFixture, "1", "--png", png, "--svg", svg});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(slurp(png).substr(0, 4), "\x89PNG");
    EXPECT_EQ(slurp(svg).substr(0, 5), "<?xml");
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), {}), 2);
    fs::remove_all(dir);
}

TEST(CliStandardOutput, OutputThatCannotBeWrittenExitsOne) {
    const fs::path err = fs::temp_directory_path() / ("tovel-cli-full-" + std::to_string(::getpid()));
    // Goes through the shell instead of runCli because standard output itself has to be /dev/full,
    // where writes fail for lack of space.
    const std::string cmd = "XDG_CONFIG_HOME=/nonexistent '" TOVEL_CLI "' list '" + kFamilyFixture +
                            "' ALLINDS >/dev/full 2>'" + err.string() + "'";
    const int raw = std::system(cmd.c_str());
    // The exit status can be read only if the shell ended normally, so anything else stops the
    // test here.
    ASSERT_TRUE(WIFEXITED(raw));
    EXPECT_EQ(WEXITSTATUS(raw), 1);
    EXPECT_EQ(slurp(err.string()), "tovel-cli: cannot write standard output: No space left on device\n");
    fs::remove(err);
}

}  // namespace
