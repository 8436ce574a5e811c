// SPDX-License-Identifier: GPL-3.0-or-later
// tree --svg: the whole tree as a drawing, also where it is wider than the
// window.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>

#include "RunCli.h"
#include "TempGedcom.h"

using tovel::test::runCli;
using tovel::test::slurp;
using tovel::test::TempGedcom;

namespace {

// A couple with sixteen children of long names: a row far wider than the
// window's area.
std::string wideFamily() {
    // The partners come first because the command is asked for position 1, which has to be Tom.
    std::vector<std::string> lines = {"0 HEAD",           "0 @I1@ INDI", "1 NAME Tom /Hill/",
                                      "1 SEX M",          "1 FAMS @F1@", "0 @I2@ INDI",
                                      "1 NAME Ann /Lee/", "1 SEX F",     "1 FAMS @F1@"};
    // Numbers 3 to 18 make the sixteen children. The loop writing the CHIL lines needs the same
    // bounds, and the test's count of 16 rests on them.
    for (int i = 3; i <= 18; ++i) {
        lines.push_back("0 @I" + std::to_string(i) + "@ INDI");
        lines.push_back("1 NAME Bartholomew" + std::to_string(i) + " Maximilian /Hill/");
        lines.push_back("1 FAMC @F1@");
    }
    lines.push_back("0 @F1@ FAM");
    lines.push_back("1 HUSB @I1@");
    lines.push_back("1 WIFE @I2@");
    for (int i = 3; i <= 18; ++i) lines.push_back("1 CHIL @I" + std::to_string(i) + "@");
    lines.push_back("0 TRLR");
    return TempGedcom::lines(lines);
}

TEST(CliTreeSvg, EveryNameOnTheDrawing) {
    TempGedcom f(wideFamily());
    // The process number keeps test runs going on at the same time from overwriting each other's
    // drawing.
    const auto out = std::filesystem::temp_directory_path() / ("tovel-tree-" + std::to_string(::getpid()) + ".svg");
    auto r = runCli({"tree", f.path(), "1", "--svg", out.string()});
    ASSERT_EQ(r.status, 0) << r.err;
    // The tables as without the option.
    EXPECT_EQ(r.out, runCli({"tree", f.path(), "1"}).out);
    const std::string svg = slurp(out.string());
    std::filesystem::remove(out);
    ASSERT_EQ(svg.rfind("<?xml", 0), 0u);

    std::smatch m;
    // Has to stop the test on no match: the captures would be empty and stoi would throw.
    ASSERT_TRUE(std::regex_search(svg, m, std::regex(R"re(viewBox="0 0 (\d+) (\d+)")re")));
    const int width = std::stoi(m[1]), height = std::stoi(m[2]);
    // Wider than the window's 1000 pixels, the whole row on it.
    EXPECT_GT(width, 1000);
    int names = 0;
    // The pattern expects x and y next to each other in this order, so a drawing that writes its
    // attributes otherwise yields no names at all. The named raw-string delimiter is needed
    // because the pattern itself contains a quote after a bracket.
    const std::regex text(R"re(<text[^>]* x="([-0-9.]+)" y="([-0-9.]+)"[^>]*>\s*([^<]*)</text>)re");
    // The iterator keeps a pointer to the expression, which is why it is a named object that
    // outlives the loop.
    for (auto it = std::sregex_iterator(svg.begin(), svg.end(), text); it != std::sregex_iterator(); ++it) {
        const double x = std::stod((*it)[1]), y = std::stod((*it)[2]);
        // These bounds hold for the point a name is placed at, not for the width of its letters.
        EXPECT_GE(x, 0) << (*it)[3];
        EXPECT_LT(x, width) << (*it)[3];
        EXPECT_GT(y, 0) << (*it)[3];
        EXPECT_LE(y, height) << (*it)[3];
        // Adds 1 when the text starts with the given name, so a shortened second name still
        // counts, while a child left out or drawn twice changes the sum.
        names += (*it)[3].str().rfind("Bartholomew", 0) == 0;
    }
    EXPECT_EQ(names, 16);
    EXPECT_NE(svg.find("<title>HILL, Tom</title>"), std::string::npos);
}

TEST(CliTreeSvg, UnwritableAndMissingFile) {
    TempGedcom f(wideFamily());
    auto r = runCli({"tree", f.path(), "1", "--svg", "/nonexistent/dir/tree.svg"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "tovel-cli: cannot write /nonexistent/dir/tree.svg: No such file or directory\n");
    // An option without its file name is a malformed command line, status 2, not a failed write.
    EXPECT_EQ(runCli({"tree", f.path(), "1", "--svg"}).status, 2);
}

}  // namespace
