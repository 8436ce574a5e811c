// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <filesystem>

#include "RunCli.h"
#include "TempGedcom.h"

using tovel::test::runCli;
using tovel::test::slurp;
using tovel::test::TempGedcom;

namespace {

// Runs the tree command with --png on a family of three and checks the written picture by its
// first bytes, without decoding it. The tables on standard output must be the same with and
// without the option, and must still appear when the picture cannot be written.
const std::string kPngFamily = TempGedcom::lines({
    "0 HEAD",      "0 @I1@ INDI", "1 NAME Tom /Hill/", "1 SEX M",          "1 BIRT",
    "2 DATE 1820", "1 FAMS @F1@", "0 @I2@ INDI",       "1 NAME Ann /Lee/", "1 SEX F",
    "1 FAMS @F1@", "0 @I3@ INDI", "1 NAME Cy /Hill/",  "1 FAMC @F1@",      "0 @F1@ FAM",
    "1 HUSB @I1@", "1 WIFE @I2@", "1 CHIL @I3@",       "0 TRLR",
});

// The caller must make sure that four bytes exist at the offset. The cast keeps bytes from 0x80 up
// from being sign-extended over the higher ones.
uint32_t bigEndian(const std::string& s, size_t at) {
    uint32_t v = 0;
    for (size_t i = at; i < at + 4; ++i) v = v << 8 | static_cast<unsigned char>(s[i]);
    return v;
}

TEST(CliTreePng, DrawsThePictureBesideTheTables) {
    TempGedcom f(kPngFamily);
    const auto png = std::filesystem::temp_directory_path() / ("tovel-tree-" + std::to_string(::getpid()) + ".png");
    auto plain = runCli({"tree", f.path(), "1"});
    auto drawn = runCli({"tree", f.path(), "1", "--png", png.string()});
    EXPECT_EQ(drawn.status, 0);
    EXPECT_EQ(drawn.err, "");
    EXPECT_EQ(drawn.out, plain.out);
    const std::string bytes = slurp(png.string());
    std::filesystem::remove(png);
    // Signature 8, chunk length 4, chunk type 4, width 4 and height 4 make 24 bytes, all read
    // below.
    ASSERT_GT(bytes.size(), 24u);
    EXPECT_EQ(bytes.substr(0, 8), "\x89PNG\r\n\x1a\n");
    // The tree window's drawing area: 15000 by 10500 twips at 96 dots an inch.
    EXPECT_EQ(bigEndian(bytes, 16), 1000u);
    EXPECT_EQ(bigEndian(bytes, 20), 700u);
}

TEST(CliTreePng, AFileThatCannotBeWritten) {
    TempGedcom f(kPngFamily);
    auto r = runCli({"tree", f.path(), "1", "--png", "/nonexistent-dir/t.png"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "tovel-cli: cannot write /nonexistent-dir/t.png: No such file or directory\n");
    EXPECT_NE(r.out, "");
}

}  // namespace
