// SPDX-License-Identifier: GPL-3.0-or-later
// The reader's line-length limit: an endless or monstrous line ends the load
// with one message and keeps what came before it; pipes still read.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <thread>

#include "TempGedcom.h"
#include "records/GedcomReader.h"
#include "records/LoadChecks.h"

using namespace tovel;
using tovel::test::loadInto;
using tovel::test::loadText;
using tovel::test::TempGedcom;

namespace line_limit_test {

const std::string kTooLong = "Error no:  14 Out of string space";

std::string before() {
    return TempGedcom::lines({"0 HEAD", "1 GEDC", "2 VERS 5.5", "0 @I1@ INDI", "1 NAME Ann /Lee/"});
}
std::string after() { return TempGedcom::lines({"1 SEX F", "0 @I2@ INDI", "1 NAME Bob"}); }

TEST(LineLimit, LongerLineEndsTheLoadKeepingWhatCameBefore) {
    for (char fill : {'x', '\0', ' '}) {
        RecordStore store;
        auto l = loadText(store, before() + "1 NOTE " + std::string(kMaxLineBytes, fill) + "\r\n" + after());
        EXPECT_EQ(l.messages, std::vector<std::string>{kTooLong}) << int(fill);
        EXPECT_EQ(l.ends, 1);
        ASSERT_EQ(store.IndividualCount, 1);
        EXPECT_EQ(store.ind(1).name, "Ann /Lee/");
        EXPECT_EQ(store.ind(1).sex, "");
        EXPECT_EQ(store.ind(1).note(), "");
        EXPECT_EQ(store.GedcomVersion, "5.5");
    }
}

TEST(LineLimit, LineOfExactlyTheLimitIsRead) {
    const std::string head = "1 NOTE ";
    RecordStore store;
    auto l = loadText(store, before() + head + std::string(kMaxLineBytes - head.size(), 'n') + "\r\n" + after());
    EXPECT_TRUE(l.messages.empty());
    ASSERT_EQ(store.IndividualCount, 2);
    EXPECT_EQ(store.ind(1).note().size(), kMaxLineBytes - head.size());
    EXPECT_EQ(store.ind(1).sex, "F");
}

TEST(LineLimit, UnendedLastLineOverTheLimit) {
    RecordStore store;
    auto l = loadText(store, before() + std::string(kMaxLineBytes + 1, 'z'));
    EXPECT_EQ(l.messages, std::vector<std::string>{kTooLong});
    EXPECT_EQ(store.IndividualCount, 1);
}

TEST(LineLimit, Utf16LineOverTheLimit) {
    // Each ASCII character is two bytes in the file and one in the line; an
    // odd byte left at the end must not come back as a line of its own.
    std::string s = "\xFF\xFE";
    for (char c : before() + "1 NOTE ") s += std::string{c, '\0'};
    std::string unit("a\0", 2);
    s.reserve(s.size() + 2 * kMaxLineBytes + 16);
    for (size_t i = 0; i <= kMaxLineBytes; ++i) s += unit;
    s += "\x01";
    RecordStore store;
    auto l = loadText(store, s);
    EXPECT_EQ(l.messages, std::vector<std::string>{kTooLong});
    ASSERT_EQ(store.IndividualCount, 1);
    EXPECT_EQ(store.ind(1).name, "Ann /Lee/");
    EXPECT_EQ(store.ind(1).note(), "");
}

// A device may never end (/dev/urandom has line ends, so no line grows past
// the limit): it is refused before a byte is read.
TEST(LineLimit, DevicesAreRefused) {
    for (const char* device : {"/dev/zero", "/dev/urandom"}) {
        RecordStore store;
        auto l = loadInto(store, device);
        EXPECT_EQ(l.messages, std::vector<std::string>{notAFileText(device)});
        EXPECT_EQ(store.IndividualCount, 0);
        EXPECT_EQ(l.ends, 1);
    }
}

// A FIFO nobody writes to would wait for ever in the open; it is given up
// after a while, and the load ends as an empty one.
TEST(LineLimit, FifoWithoutAWriterIsGivenUp) {
    auto fifo = std::filesystem::temp_directory_path() / ("tovel-fifo-nowriter-" + std::to_string(::getpid()));
    std::filesystem::remove(fifo);
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    RecordStore store;
    auto l = loadInto(store, fifo.string());
    std::filesystem::remove(fifo);
    EXPECT_EQ(l.messages, std::vector<std::string>{noWriterText(fifo.string())});
    EXPECT_EQ(l.ends, 1);
}

TEST(LineLimit, PipeIsRead) {
    auto fifo = std::filesystem::temp_directory_path() / ("tovel-fifo-" + std::to_string(::getpid()));
    std::filesystem::remove(fifo);
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string text = before() + after();
    std::thread writer([&] { std::ofstream(fifo, std::ios::binary) << text; });
    RecordStore store;
    auto l = loadInto(store, fifo.string());
    writer.join();
    std::filesystem::remove(fifo);
    EXPECT_TRUE(l.messages.empty());
    ASSERT_EQ(store.IndividualCount, 2);
    EXPECT_EQ(store.ind(1).sex, "F");
    EXPECT_EQ(store.ind(2).name, "Bob");
}

}  // namespace line_limit_test
