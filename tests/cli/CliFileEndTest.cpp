// SPDX-License-Identifier: GPL-3.0-or-later
// tovel-cli on the ends of a file and the bytes of its name: a path that is
// no UTF-8, a DOS end-of-file mark after the trailer, a load stopped at a
// long line, and a file padded with empty lines.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "RunCli.h"
#include "records/GedcomReader.h"
#include "records/LoadChecks.h"

using tovel::test::runCli;

namespace cli_file_end_test {

const std::string kRecords = "0 HEAD\r\n1 GEDC\r\n2 VERS 5.5\r\n0 @I1@ INDI\r\n1 NAME Ann /Lee/\r\n";

TEST(CliFileEnd, EndsAndNames) {
    const auto dir = std::filesystem::temp_directory_path() / ("tovel-cli-end-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const std::string folder = dir.string() + "/";
    const std::string info = "Version: 5.5\r\nDate: Unknown\r\nChar set: Unknown\r\n";
    const struct {
        std::string name, bytes, err;
    } cases[] = {
        {"caf\xe9.ged", kRecords + "0 TRLR\r\n", ""},
        {"mark.ged", kRecords + "0 TRLR\r\n\x1A", ""},
        {"blank.ged", kRecords + std::string(3u << 20, '\n') + "0 TRLR\r\n" + std::string(1000, '\n'), ""},
        {"long.ged", kRecords + "1 NOTE " + std::string(tovel::kMaxLineBytes, 'x') + "\r\n0 TRLR\r\n",
         "message: Error no:  14 Out of string space\nmessage: " + tovel::stoppedAtLongLineText(6) + "\n"},
    };
    for (const auto& c : cases) {
        const std::string path = folder + c.name;
        { std::ofstream(path, std::ios::binary) << c.bytes; }
        auto r = runCli({"info", path});
        EXPECT_EQ(r.status, 0) << c.name;
        EXPECT_EQ(r.out, path + " (1 individuals, 0 families)\n" + info) << c.name;
        EXPECT_EQ(r.err, c.err) << c.name;
    }
    std::filesystem::remove_all(dir);
}

}  // namespace cli_file_end_test
