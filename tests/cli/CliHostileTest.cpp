// SPDX-License-Identifier: GPL-3.0-or-later
// Every tovel-cli command on hostile files ends, exits 0, and says nothing on
// stderr but the load's messages and the messages its command has; an endless
// device and a 100 MB file end too.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <sstream>

#include "HostileFiles.h"
#include "RunCli.h"
#include "TempGedcom.h"

using namespace tovel::test;

namespace cli_hostile_test {

// Each command with its arguments after FILE ("report" takes its kind first).
const std::vector<std::vector<std::string>> kEveryCommand = {{"info"},
                                                             {"list", "ALLINDS"},
                                                             {"list", "ALLFAMS"},
                                                             {"list", "ALLSOUR"},
                                                             {"list", "ALLNOTS"},
                                                             {"list", "ALLOCCU"},
                                                             {"list", "ALLBIRT"},
                                                             {"list", "ALLDEAT"},
                                                             {"list", "ALLMARR"},
                                                             {"page", "IND", "1"},
                                                             {"page", "IND", "2"},
                                                             {"page", "FAM", "1"},
                                                             {"page", "SOU", "1"},
                                                             {"page", "NOT", "1"},
                                                             {"counts", "1"},
                                                             {"counts", "2"},
                                                             {"tree", "1"},
                                                             {"tree", "2", "--eldest"},
                                                             {"tree", "2", "--png", "tree.png", "--svg", "tree.svg"},
                                                             {"relationship", "1", "2"},
                                                             {"relationship", "2", "1"},
                                                             {"report", "Basic"},
                                                             {"report", "GivenNames"},
                                                             {"report", "ChildNaming"},
                                                             {"report", "GedcomIntegrity"},
                                                             {"find", "a"},
                                                             {"find", "--in", "IFSN", "--case", "x", "y"},
                                                             {"query", "0"},
                                                             {"query", "1"},
                                                             {"query", "2"},
                                                             {"query", "3"},
                                                             {"query", "4", "1"},
                                                             {"query", "5", "3"},
                                                             {"query", "6", "0"},
                                                             {"query", "7"},
                                                             {"query", "8", "1"},
                                                             {"query", "9"},
                                                             {"query", "10"},
                                                             {"query", "11"},
                                                             {"query", "12"},
                                                             {"query", "13"},
                                                             {"query", "14"},
                                                             {"html", "1"},
                                                             {"html", "2"}};

// The commands run on the full store: one of each kind.
const std::vector<std::vector<std::string>> kCommandSample = {{"info"},
                                                              {"list", "ALLINDS"},
                                                              {"page", "FAM", "40000"},
                                                              {"counts", "1"},
                                                              {"tree", "1", "--png", "tree.png", "--svg", "tree.svg"},
                                                              {"relationship", "40000", "1"},
                                                              {"report", "GedcomIntegrity"},
                                                              {"find", "Given1"},
                                                              {"query", "7"},
                                                              {"html", "2"}};

// Puts the file where the command expects it: {"tree", "2", "--eldest"} becomes tree FILE 2
// --eldest, and {"report", "Basic"} becomes report Basic FILE. A report row must have its kind at
// index 1, and nothing after the kind is passed on.
std::vector<std::string> argsFor(const std::vector<std::string>& command, const std::string& file) {
    std::vector<std::string> args = {command[0]};
    if (command[0] == "report") {
        args.push_back(command[1]);
        args.push_back(file);
    } else {
        args.push_back(file);
        args.insert(args.end(), command.begin() + 1, command.end());
    }
    return args;
}

// Splits stderr into lines without their line ends. Empty text gives no lines, and a closing line
// end adds no empty one, so the number of lines can be compared with the number of messages as
// long as each message takes one line.
std::vector<std::string> stderrLines(const std::string& err) {
    std::vector<std::string> lines;
    std::istringstream in(err);
    for (std::string l; std::getline(in, l);) lines.push_back(l);
    return lines;
}

// Messages a command may show on such files besides the load's.
bool commandMessage(const std::string& line) {
    // The whole line must be equal, prefix included, so a longer or altered text fails the test. A
    // new message that a command may show on these files has to be added here.
    for (const char* known : {"message: Strange. Could not find person in rec(0 array",
                              "message: Too many generations. Cannot generate.", "message: Too many individuals",
                              "message: The file does not end with a TRLR line, so it may be incomplete. The records "
                              "that were read are shown."})
        if (line == known) return true;
    return false;
}

// Runs inside a fresh directory, which html writes its page into.
class CliHostile : public ::testing::TestWithParam<size_t> {
protected:
    // The process number and the test's index name the directory, so tests run at the same time in
    // separate processes do not share one.
    void SetUp() override {
        dir_ = std::filesystem::temp_directory_path() /
               ("tovel-cli-hostile-" + std::to_string(::getpid()) + "-" + std::to_string(GetParam()));
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        previous_ = std::filesystem::current_path();
        // The working directory belongs to the whole process, so relative names such as tree.png
        // land here. previous_ has to be taken before this call, or TearDown could not go back.
        std::filesystem::current_path(dir_);
    }
    void TearDown() override {
        // Leave the directory before removing it, or the process would stand in one that is gone
        // and the next SetUp could not ask for its current path.
        std::filesystem::current_path(previous_);
        std::filesystem::remove_all(dir_);
    }
    std::filesystem::path dir_, previous_;
};

// Gives the functions that make the files, not the files, so counting them for the suite builds
// none and each test builds only its own. The test's parameter is an index into this list, so the
// order must be the same on each call.
std::vector<HostileFile (*)()> everyHostileFile() {
    auto files = smallHostileFiles();
    files.push_back(fullFile);
    return files;
}

TEST_P(CliHostile, EveryCommandEndsWithItsMessagesOnly) {
    const HostileFile file = everyHostileFile()[GetParam()]();
    SCOPED_TRACE(file.name);
    TempGedcom f(file.bytes);
    // Each command reads the file again, so on a file that fills the store the long list would
    // cost one full load per row; the short list keeps one command of each kind.
    for (const auto& command : file.fillsTheStore ? kCommandSample : kEveryCommand) {
        SCOPED_TRACE(command[0] + (command.size() > 1 ? " " + command[1] : ""));
        auto r = runCli(argsFor(command, f.path()), "TOVEL_TODAY=2024-06-01");
        EXPECT_EQ(r.status, 0) << r.err;
        // html writes its page to a file, so its stdout may be empty; the other commands must
        // print something even when the file yields no records.
        if (command[0] != "html") {
            EXPECT_FALSE(r.out.empty());
        }
        const std::vector<std::string> lines = stderrLines(r.err);
        // Without this check a missing load message would go unseen, since the loop runs only over
        // the lines that came. As an ASSERT it ends the test for this file and skips its remaining
        // commands.
        ASSERT_GE(lines.size(), file.loadMessages.size()) << r.err;
        for (size_t i = 0; i < lines.size(); ++i) {
            if (i < file.loadMessages.size())
                EXPECT_EQ(lines[i], "message: " + file.loadMessages[i]);
            else
                EXPECT_TRUE(commandMessage(lines[i])) << lines[i];
        }
    }
    // The texts shown as UTF-8 go through the decoder of any byte sequence.
    auto u = runCli({"--utf8", "list", f.path(), "ALLINDS"});
    EXPECT_EQ(u.status, 0);
}

// Range leaves out its end, so the parameters run from 0 to size - 1, and a file added to the list
// gets its test without a change here.
INSTANTIATE_TEST_SUITE_P(Files, CliHostile, ::testing::Range<size_t>(0, everyHostileFile().size()));

// /dev/urandom never reaches an end of file, so it has to be turned away by its kind: reading it
// to the end would not return.
TEST(CliHostileInput, EndlessDeviceIsRefused) {
    auto r = runCli({"info", "/dev/urandom"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out,
              "/dev/urandom (0 individuals, 0 families)\n"
              "Version: not available\r\nDate: Unknown\r\nChar set: Unknown\r\n");
    const std::string refused = "/dev/urandom is not a file (it is a device or the like) and cannot be read.";
    // The refusal appears twice: alone as the first message, then after a blank line inside the
    // message that the file cannot be opened.
    EXPECT_EQ(r.err, "message: " + refused + "\nmessage: Cannot open /dev/urandom\n\n" + refused + "\n");
}

// 40001 people with long notes, a little over 100 MB: written in blocks, read once.
TEST(CliHostileInput, HundredMegabyteFile) {
    const auto path = std::filesystem::temp_directory_path() / ("tovel-100mb-" + std::to_string(::getpid()) + ".ged");
    {
        std::FILE* out = std::fopen(path.c_str(), "wb");
        ASSERT_TRUE(out);
        // Each of the eleven note lines is 7 + 240 + 2 = 249 bytes, so a person has 2739 bytes of
        // note and 40001 persons have 109,562,739. That is above the 104,857,600 checked below,
        // even without the INDI and NAME lines.
        std::string note = "1 NOTE " + std::string(240, 'n') + "\r\n";
        for (int k = 0; k < 10; ++k) note += "2 CONC " + std::string(240, 'c') + "\r\n";
        std::string block;
        for (int i = 1; i <= 40001; ++i) {
            block = "0 @I" + std::to_string(i) + "@ INDI\r\n1 NAME Person" + std::to_string(i) + " /Big/\r\n" + note;
            std::fwrite(block.data(), 1, block.size(), out);
        }
        std::fwrite("0 TRLR\r\n", 1, 8, out);
        // Closing flushes what stdio still holds, so it must come before the size is taken and the
        // command reads the file.
        std::fclose(out);
    }
    EXPECT_GT(std::filesystem::file_size(path), 100u << 20);
    auto r = runCli({"--limits", "info", path.string()});
    std::filesystem::remove(path);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, path.string() +
                         " (40000 individuals, 0 families)\n"
                         "Version: not available\r\nDate: Unknown\r\nChar set: Unknown\r\n");
    EXPECT_EQ(r.err, "message: Maximum no. of individuals (40000) has been exceeded. Truncating...\n");
}

}  // namespace cli_hostile_test
