// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/OptionsLogic.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "TempGedcom.h"

using namespace tovel;
using tovel::test::TempGedcom;

namespace {

TEST(shortenedPath, FortyCharactersAtMost) {
    const std::string forty(40, 'a');
    const std::string fifty = "/home/someone/Genealogy/branches/smiths-family.ged";
    ASSERT_EQ(fifty.size(), 50u);
    struct {
        std::string path, shown;
    } cases[] = {
        {"C:\\a\\b.ged", "C:\\a\\b.ged"},
        {"", ""},
        {forty, forty},
        {forty + "b", "..." + std::string(36, 'a') + "b"},
        {fifty, ".../Genealogy/branches/smiths-family.ged"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(shortenedPath(c.path), c.shown) << c.path;
        EXPECT_LE(c.shown.size(), 40u);
    }
}

// A character is a letter, not a byte, where the path is UTF-8; other paths
// are a byte a character.
TEST(shortenedPath, CountsLettersOfAUtf8Path) {
    std::string utf8;
    for (int i = 0; i < 40; ++i) utf8 += "\xc3\xbc";  // forty u-umlauts, eighty bytes
    EXPECT_EQ(shortenedPath(utf8), utf8);
    const std::string longer = "/" + utf8;
    EXPECT_EQ(shortenedPath(longer), "..." + utf8.substr(6));

    const std::string latin1 = std::string(41, '\xfc');
    EXPECT_EQ(shortenedPath(latin1), "..." + std::string(37, '\xfc'));
}

TEST(optionsFormFrom, ListPositionsFromTheSettings) {
    SettingsValues s;
    s.SurnameStyle = 4;
    s.SurnamePosn = 1;
    s.FontSize = 1;
    s.ViewMainLine = true;
    s.BackColour = true;
    s.WhitePaper = true;
    s.Language = "fr";
    OptionsForm f = optionsFormFrom(s);
    EXPECT_EQ(f.surnameStyleIndex, 3);
    EXPECT_TRUE(f.option1);
    EXPECT_FALSE(f.option2);
    EXPECT_EQ(f.fontSizeIndex, 3);
    EXPECT_EQ(f.checks, (std::array<bool, 8>{false, false, false, false, true, false, true, true}));
    EXPECT_EQ(f.languageIndex, 3);

    // Values a hand-edited settings file may hold: no entry selected, neither
    // option on, and OK then keeps the stored values of the two lists.
    s.SurnameStyle = 9;
    s.SurnamePosn = 7;
    s.FontSize = 0;
    s.Language = "xx";
    f = optionsFormFrom(s);
    EXPECT_EQ(f.surnameStyleIndex, -1);
    EXPECT_FALSE(f.option1 || f.option2);
    EXPECT_EQ(f.fontSizeIndex, -1);
    EXPECT_EQ(f.languageIndex, 0);  // a language the program lacks is the system's
    f.checks[7] = false;
    f.languageIndex = 2;
    ASSERT_EQ(optionsOk(f, "", s), OptionsOkResult::Stored);
    EXPECT_FALSE(s.WhitePaper);
    EXPECT_EQ(s.Language, "de");
    EXPECT_EQ(s.SurnameStyle, 9);
    EXPECT_EQ(s.FontSize, 0);
    EXPECT_EQ(s.SurnamePosn, 2);
}

TEST(optionsOk, AutoloadRules) {
    TempGedcom file("0 HEAD\r\n");
    SettingsValues s;
    s.AutoLoadFile = file.path();

    // Emptying the box clears the setting although the file is there.
    OptionsForm f = optionsFormFrom(s);
    EXPECT_EQ(optionsOk(f, "   ", s), OptionsOkResult::Stored);
    EXPECT_EQ(s.AutoLoadFile, "");

    // Text the box was given and not changed keeps the chosen path.
    s.AutoLoadFile = file.path();
    f = optionsFormFrom(s);
    EXPECT_EQ(optionsOk(f, shortenedPath(file.path()), s), OptionsOkResult::Stored);
    EXPECT_EQ(s.AutoLoadFile, file.path());

    // A chosen file that is gone stores nothing; the path loses its outer
    // blanks, so the next OK looks for the trimmed name.
    SettingsValues before;
    before.AutoLoadFile = "  " + file.path() + " ";
    before.SurnameStyle = 3;
    f = optionsFormFrom(before);
    f.surnameStyleIndex = 0;
    SettingsValues after = before;
    EXPECT_EQ(optionsOk(f, "x", after), OptionsOkResult::AutoloadMissing);
    EXPECT_EQ(after.AutoLoadFile, before.AutoLoadFile);
    EXPECT_EQ(after.SurnameStyle, 3);
    EXPECT_EQ(f.chosenAutoload, file.path());
    EXPECT_EQ(optionsOk(f, "x", after), OptionsOkResult::Stored);
    EXPECT_EQ(after.AutoLoadFile, file.path());
    EXPECT_EQ(after.SurnameStyle, 1);

    // A directory is not a file.
    f.chosenAutoload = std::filesystem::temp_directory_path().string();
    EXPECT_EQ(optionsOk(f, "x", after), OptionsOkResult::AutoloadMissing);
}

// What is typed is the path that is checked and stored: without its outer
// blanks, "~/" the home folder, a relative path from the current directory.
TEST(optionsOk, TakesATypedPath) {
    TempGedcom file("0 HEAD\r\n");
    const std::filesystem::path path(file.path());
    const std::string home = path.parent_path().string();
    const std::string oldHome = std::getenv("HOME") ? std::getenv("HOME") : "";
    setenv("HOME", home.c_str(), 1);
    const std::filesystem::path cwd = std::filesystem::current_path();
    std::filesystem::current_path(home);
    const struct {
        std::string typed;
        OptionsOkResult result;
        std::string stored;
    } cases[] = {
        {file.path(), OptionsOkResult::Stored, file.path()},
        {"  " + file.path() + " ", OptionsOkResult::Stored, file.path()},
        {"~/" + path.filename().string(), OptionsOkResult::Stored, file.path()},
        {path.filename().string(), OptionsOkResult::Stored, file.path()},
        {"./" + path.filename().string(), OptionsOkResult::Stored, file.path()},
        {"/somewhere/else.ged", OptionsOkResult::AutoloadMissing, "/old.ged"},
        {home, OptionsOkResult::AutoloadMissing, "/old.ged"},  // a folder is no file
    };
    for (const auto& c : cases) {
        SettingsValues s;
        s.AutoLoadFile = "/old.ged";
        OptionsForm f = optionsFormFrom(s);
        f.autoloadTyped = true;
        EXPECT_EQ(optionsOk(f, c.typed, s), c.result) << c.typed;
        EXPECT_EQ(s.AutoLoadFile, c.stored) << c.typed;
    }
    std::filesystem::current_path(cwd);
    setenv("HOME", oldHome.c_str(), 1);
}

TEST(browseStartDirectory, TheFilesFolderWhenItIsThere) {
    TempGedcom file("0 HEAD\r\n");
    const std::string folder = std::filesystem::path(file.path()).parent_path().string();
    EXPECT_EQ(browseStartDirectory(file.path()), folder);
    EXPECT_EQ(browseStartDirectory(folder + "/gone.ged"), folder);
    const std::string here = std::filesystem::current_path().string();
    EXPECT_EQ(browseStartDirectory("/no/such/folder/x.ged"), here);
    EXPECT_EQ(browseStartDirectory(""), here);
    EXPECT_EQ(browseStartDirectory("x.ged"), here);
}

TEST(browseFileName, CancelGivesTheNameChosenLast) {
    std::string last;
    EXPECT_EQ(browseFileName(std::nullopt, last), "");
    EXPECT_EQ(browseFileName(std::string("/a/one.ged"), last), "/a/one.ged");
    EXPECT_EQ(browseFileName(std::nullopt, last), "/a/one.ged");
    EXPECT_EQ(browseFileName(std::string("/b/two.ged"), last), "/b/two.ged");
    EXPECT_EQ(browseFileName(std::nullopt, last), "/b/two.ged");
}

}  // namespace
