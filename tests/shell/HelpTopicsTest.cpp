// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/HelpTopics.h"

#include "records/TextDecoding.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

using namespace tovel;

namespace {

TEST(helpTopic, CutRules) {
    const std::string file = "intro***!!!QuickStart\r\nHello\r\n***!!!Tree\r\nBranches\r\n";
    EXPECT_EQ(helpTopic(file, "QuickStart"), "\r\nHello");
    // The last topic loses the last three characters of the file.
    EXPECT_EQ(helpTopic(file, "Tree"), "\r\nBranche");
    EXPECT_EQ(helpTopic(file, "List"), "");
    EXPECT_EQ(helpTopic("", "Tree"), "");

    struct {
        const char* file;
        const char* key;
        const char* topic;
    } cases[] = {
        // The first marker of the key counts, and the key is compared exactly.
        {"***!!!A\r\none\r\n***!!!A\r\ntwo\r\n", "A", "\r\none"},
        {"***!!!Tree\r\nx\r\n", "tree", ""},
        // A key that is the start of another key finds that one's marker first.
        {"***!!!TreeView\r\nwide\r\n***!!!Tree\r\nnarrow\r\n", "Tree", "View\r\nwide"},
        // Text that would have fewer than one character is empty.
        {"***!!!A\r\n***!!!B", "A", ""},
        {"***!!!A\r\nx***!!!B", "A", "\r"},
        {"***!!!A", "A", ""},
        {"***!!!A\r\n", "A", ""},
        // A key holding the marker ends its topic before it starts.
        {"***!!!X***!!!Y and more text", "X***!!!Y", ""},
        // Line feeds alone: the cut still takes two characters.
        {"***!!!A\nab\n***!!!B\n", "A", "\na"},
    };
    for (const auto& c : cases) EXPECT_EQ(helpTopic(c.file, c.key), c.topic) << c.file << " / " << c.key;
}

TEST(aboutText, TwoLines) { EXPECT_EQ(aboutText("\r\n"), "Tovel.exe \r\nVersion 1.0"); }

class HelpFileLookup : public ::testing::Test {
protected:
    void SetUp() override {
        root_ = std::filesystem::temp_directory_path() / ("tovel-help-" + std::to_string(::getpid()));
        current_ = root_ / "Genealogy";
        exe_ = root_ / "bin";
        std::filesystem::create_directories(current_);
        std::filesystem::create_directories(exe_);
    }
    void TearDown() override { std::filesystem::remove_all(root_); }
    static void write(const std::filesystem::path& dir, const std::string& text) {
        std::ofstream(dir / "help.txt", std::ios::binary) << text;
    }

    std::filesystem::path root_;
    std::filesystem::path current_;
    std::filesystem::path exe_;
};

// The program's own help only: a help.txt in the folder of the file being
// read (the current directory) is anyone's, and is never read.
TEST_F(HelpFileLookup, TheProgramsFolderOnly) {
    Tovel1 state;
    const HelpItem& tree = kHelpItems[1];
    const auto places = helpFilePlaces(exe_.string(), (root_ / "share" / "tovel").string());
    ASSERT_EQ(places, (std::vector<std::string>{exe_.string()}));

    write(current_, "***!!!Tree\r\nlocal\r\n***!!!End");
    write(exe_, "***!!!Tree\r\nshipped\r\n***!!!End");
    EXPECT_EQ(helpMenuItem(state, tree, places), "\r\nshipped");
    EXPECT_EQ(std::string(tree.title), "Showing the family tree");

    // A key missing from the file: an empty viewer under the topic's title.
    EXPECT_EQ(helpMenuItem(state, kHelpItems[4], places), "");
    EXPECT_EQ(std::string(kHelpItems[4].title), "Setting options");

    // The file is read anew each time.
    write(exe_, "***!!!Tree\r\nchanged\r\n***!!!End");
    EXPECT_EQ(helpMenuItem(state, tree, places), "\r\nchanged");
}

TEST_F(HelpFileLookup, NowhereToBeFound) {
    Tovel1 state;
    // A directory by the name of the file does not count.
    std::filesystem::create_directories(exe_ / "help.txt");
    const auto places = helpFilePlaces(exe_.string(), "");
    EXPECT_EQ(readHelpFile(places), std::nullopt);
    EXPECT_EQ(std::string(kHelpItems[0].title), "Quick Start");
    EXPECT_EQ(helpMenuItem(state, kHelpItems[0], places),
              "The help file help.txt was not found. It was looked for as:\r\n" + (exe_ / "help.txt").string());
}

// A FIFO (which would hang the open), a link to an endless device or a file
// far larger than any help is not read.
TEST_F(HelpFileLookup, NeitherAFifoNorADeviceNorAHugeFileIsRead) {
    const auto places = helpFilePlaces(exe_.string(), "");
    ASSERT_EQ(::mkfifo((exe_ / "help.txt").c_str(), 0600), 0);
    EXPECT_EQ(readHelpFile(places), std::nullopt);
    std::filesystem::remove(exe_ / "help.txt");
    std::filesystem::create_symlink("/dev/zero", exe_ / "help.txt");
    EXPECT_EQ(readHelpFile(places), std::nullopt);
    std::filesystem::remove(exe_ / "help.txt");
    write(exe_, "");
    std::filesystem::resize_file(exe_ / "help.txt", kMaxHelpFileBytes + 1);
    EXPECT_EQ(readHelpFile(places), std::nullopt);
}

// Installed, the data directory is the one place, even with a help.txt
// beside the executable.
TEST_F(HelpFileLookup, AnInstalledProgramReadsItsDataDirectory) {
    Tovel1 state;
    const std::filesystem::path data = root_ / "share" / "tovel";
    std::filesystem::create_directories(data);
    write(data, "***!!!Tree\r\ninstalled\r\n***!!!End");
    write(exe_, "***!!!Tree\r\nbuilt\r\n***!!!End");
    const auto places = helpFilePlaces(exe_.string(), data.string());
    ASSERT_EQ(places, (std::vector<std::string>{data.string()}));
    EXPECT_EQ(helpMenuItem(state, kHelpItems[1], places), "\r\ninstalled");
}

// The language's own file when it is there, else help.txt; only a plain
// language code names a file.
TEST_F(HelpFileLookup, TheLanguagesFileThenTheEnglishOne) {
    Tovel1 state;
    write(exe_, "***!!!Tree\r\nEnglish\r\n***!!!End");
    std::ofstream(exe_ / "help_de.txt", std::ios::binary) << "***!!!Tree\r\nDeutsch \xC3\xA4\r\n***!!!End";
    std::ofstream(root_ / "help_.txt", std::ios::binary) << "***!!!Tree\r\noutside\r\n***!!!End";
    struct {
        const char* language;
        const char* topic;
    } cases[] = {
        {"de", "\r\nDeutsch \xC3\xA4"}, {"fr", "\r\nEnglish"}, {"", "\r\nEnglish"},
        {"en", "\r\nEnglish"},          {"DE", "\r\nEnglish"}, {"/..", "\r\nEnglish"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(helpMenuItem(state, kHelpItems[1], {exe_.string()}, c.language), c.topic) << c.language;
    EXPECT_EQ(helpFileNames("fr"), (std::vector<std::string>{"help_fr.txt", "help.txt"}));
    EXPECT_EQ(helpFileNames("../a"), (std::vector<std::string>{"help.txt"}));
}

TEST_F(HelpFileLookup, AnEmptyFileIsRead) {
    write(exe_, "");
    EXPECT_EQ(readHelpFile({exe_.string()}), std::string());
}

}  // namespace

namespace {

// The help files the program ships, one a language: every Help menu item
// finds its topic in each, the CR LF line ends the cut counts on have survived
// checkout, and the translations are valid UTF-8 (the viewer shows them so).
TEST(ShippedHelpFile, EveryTopicIsThereInEveryLanguageWithCrLfLineEnds) {
    const std::filesystem::path data = std::filesystem::path(TOVEL_FIXTURES) / ".." / ".." / "data";
    for (const char* language : {"", "de", "fr"}) {
        SCOPED_TRACE(language);
        ASSERT_TRUE(std::filesystem::is_regular_file(data / helpFileNames(language).front()));
        const std::optional<std::string> text = readHelpFile({data.string()}, language);
        ASSERT_TRUE(text.has_value());
        for (size_t i = 0; i < text->size(); ++i) {
            if ((*text)[i] == '\n') {
                ASSERT_TRUE(i > 0 && (*text)[i - 1] == '\r') << "a bare line feed at byte " << i;
            }
        }
        EXPECT_TRUE(isValidUtf8(*text));
        for (const HelpItem& item : kHelpItems) {
            const std::string topic = helpTopic(*text, item.key);
            EXPECT_GT(topic.size(), 200u) << item.key;
            EXPECT_EQ(topic.rfind("\r\n", 0), 0u) << item.key;
            // Cut cleanly: a whole last line, no half line break.
            EXPECT_NE(topic.back(), '\r') << item.key;
            EXPECT_NE(topic.back(), '\n') << item.key;
        }
    }
    EXPECT_NE(readHelpFile({data.string()}, "de"), readHelpFile({data.string()}, "fr"));
}

}  // namespace
