// SPDX-License-Identifier: GPL-3.0-or-later
// The pictures are drawn by a module opened only when one is asked for: a
// text command loads no Qt Gui, and runs where the module is missing.
#include <gtest/gtest.h>

#include <filesystem>

#include "RunCli.h"
#include "TempGedcom.h"

using tovel::test::runCli;
using tovel::test::TempGedcom;

namespace {

// A father and his child, linked from both sides (FAMS with HUSB, FAMC with CHIL), so the tree of
// person 1 and the ancestors of person 2 each have a relative to show.
const std::string kTwo =
    TempGedcom::lines({"0 HEAD", "0 @I1@ INDI", "1 NAME Tom /Hill/", "1 FAMS @F1@", "0 @I2@ INDI", "1 NAME Cy /Hill/",
                       "1 FAMC @F1@", "0 @F1@ FAM", "1 HUSB @I1@", "1 CHIL @I2@", "0 TRLR"});

// The loader's own account of every library it opened, on stderr.
bool opened(const std::string& err, const std::string& library) {
    // The name is matched up to ".so", so a version suffix after it does not matter; a library
    // logged with a directory before its name would not be found.
    return err.find("file=" + library) != std::string::npos;
}

// Runs each command with the dynamic loader's log switched on and reads from stderr which Qt
// libraries were opened.
TEST(CliPictureModule, OnlyAPictureLoadsQtGui) {
    TempGedcom f(kTwo);
    // The process number in the name keeps test processes running side by side from writing to the
    // same picture.
    const auto png = std::filesystem::temp_directory_path() / ("tovel-module-" + std::to_string(::getpid()) + ".png");
    struct Case {
        std::vector<std::string> args;
        bool draws;
    };
    // The tree and chart commands appear both without and with --png, so that option alone
    // accounts for the difference in what is loaded.
    const Case cases[] = {
        {{"info", f.path()}, false},
        {{"--version"}, false},
        {{"list", f.path(), "ALLINDS"}, false},
        {{"tree", f.path(), "1"}, false},
        {{"chart", f.path(), "ancestors", "2"}, false},
        {{"html", f.path(), "1"}, false},
        {{"tree", f.path(), "1", "--png", png.string()}, true},
        {{"chart", f.path(), "ancestors", "2", "--png", png.string()}, true},
    };
    for (const Case& c : cases) {
        // LD_DEBUG=files makes the loader write to stderr, which is why err is searched here and
        // not expected to be empty.
        const auto r = runCli(c.args, "LD_DEBUG=files");
        SCOPED_TRACE(c.args[0] + (c.draws ? " drawing" : ""));
        EXPECT_EQ(r.status, 0);
        // Comparing with c.draws checks both directions: a text command must not open the library,
        // and a drawing one must.
        EXPECT_EQ(opened(r.err, "libQt6Gui.so"), c.draws);
        EXPECT_EQ(opened(r.err, "libQt6Svg.so"), c.draws);
        // One-sided, unlike the two checks above: a text command must not open D-Bus, while a
        // drawing may or may not.
        EXPECT_FALSE(opened(r.err, "libQt6DBus.so") && !c.draws);
    }
    std::filesystem::remove(png);
}

// The translations' application object and the drawing's are one at a
// time: a picture in another language is drawn, and the same picture.
TEST(CliPictureModule, APictureInAnotherLanguage) {
    TempGedcom f(kTwo);
    const auto dir = std::filesystem::temp_directory_path() / ("tovel-lang-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const std::string english = (dir / "en.png").string(), german = (dir / "de.png").string();
    const auto en = runCli({"tree", f.path(), "1", "--png", english});
    // Here --lang stands before the command, where the language tests put it last.
    const auto de = runCli({"--lang", "de", "tree", f.path(), "1", "--png", german});
    EXPECT_EQ(en.status, 0);
    EXPECT_EQ(de.status, 0) << de.err;
    EXPECT_EQ(tovel::test::slurp(german), tovel::test::slurp(english));
    // Two empty results would also be equal, so the comparison above proves a picture only
    // together with this check.
    EXPECT_FALSE(tovel::test::slurp(german).empty());
    std::filesystem::remove_all(dir);
}

TEST(CliPictureModule, WithoutItsModuleTheTextsStillCome) {
    TempGedcom f(kTwo);
    const auto dir = std::filesystem::temp_directory_path() / ("tovel-alone-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const auto alone = dir / "tovel-cli";
    // Only the executable is copied, into a directory of its own, so the pictures module does not
    // lie beside it.
    std::filesystem::copy_file(TOVEL_CLI, alone, std::filesystem::copy_options::overwrite_existing);

    const auto plain = runCli({"tree", f.path(), "1"});
    // The third argument names the program to run, here the copy; the run before it, with the
    // usual program, gives the text to expect.
    const auto text = runCli({"tree", f.path(), "1"}, "", alone.string());
    EXPECT_EQ(text.status, 0);
    EXPECT_EQ(text.out, plain.out);
    // The missing module is not mentioned as long as no picture is asked for.
    EXPECT_EQ(text.err, "");

    const auto png = (dir / "t.png").string();
    const auto drawn = runCli({"tree", f.path(), "1", "--png", png}, "", alone.string());
    // Asking for a picture turns the status to 1, yet the tree's text is still printed in full,
    // the reason goes to stderr and no picture file is left behind.
    EXPECT_EQ(drawn.status, 1);
    EXPECT_EQ(drawn.out, plain.out);
    EXPECT_EQ(drawn.err.rfind("tovel-cli: cannot draw pictures: tovel-cli-pictures.so not found", 0), 0u) << drawn.err;
    EXPECT_FALSE(std::filesystem::exists(png));
    std::filesystem::remove_all(dir);
}

}  // namespace
