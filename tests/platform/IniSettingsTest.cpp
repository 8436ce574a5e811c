// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/IniSettings.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "FullDisk.h"
#include "session/Settings.h"

using namespace tovel;
namespace fs = std::filesystem;

namespace {

// Copies the bytes unchanged, with no line-end translation, so two results can be compared for an
// untouched file. A file that cannot be opened gives an empty string, not an error.
std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Every test gets its own configuration home; the real one is never touched.
class IniSettingsTest : public ::testing::Test {
protected:
    // The expected path is spelled out here rather than taken from settingsFilePath(), which gives
    // the path test something independent to compare with. A failed assertion here keeps the test
    // body from running.
    void SetUp() override {
        ASSERT_TRUE(home_.isValid());
        setenv("XDG_CONFIG_HOME", home_.path().toLocal8Bit().constData(), 1);
        file_ = home_.path().toStdString() + "/Pellandor/Tovel.ini";
    }
    void TearDown() override { unsetenv("XDG_CONFIG_HOME"); }
    // Creates the directory first, because no save may have run yet. The stream is a temporary, so
    // it is flushed and closed at the end of its statement, before any load reads the file.
    void writeRaw(const std::string& bytes) {
        fs::create_directories(fs::path(file_).parent_path());
        std::ofstream(file_, std::ios::binary) << bytes;
    }
    QTemporaryDir home_;
    std::string file_;
};

TEST_F(IniSettingsTest, PathFollowsTheEnvironmentAtEveryCall) {
    EXPECT_EQ(settingsFilePath(), file_);
    QTemporaryDir other;
    setenv("XDG_CONFIG_HOME", other.path().toLocal8Bit().constData(), 1);
    EXPECT_EQ(settingsFilePath(), other.path().toStdString() + "/Pellandor/Tovel.ini");
    unsetenv("XDG_CONFIG_HOME");
    const char* oldHome = getenv("HOME");
    // Copied before HOME is changed, since setenv may invalidate the pointer that getenv returned.
    const std::string saved = oldHome ? oldHome : "";
    setenv("HOME", "/home/someone", 1);
    EXPECT_EQ(settingsFilePath(), "/home/someone/.config/Pellandor/Tovel.ini");
    setenv("HOME", saved.c_str(), 1);
}

TEST_F(IniSettingsTest, SaveAndLoadRoundTrip) {
    SettingsValues s;
    // The list is newest first and counted from 1: after two additions the second path is in
    // paths[1] and this one in paths[2]. The comma matters because an unquoted comma separates
    // list items in this format.
    addRecentFile(s.recentFiles, "/data/a, b.ged");
    addRecentFile(s.recentFiles, "/data/Zoë Müller.ged");
    // A leading @ also introduces typed values such as @ByteArray, and = and ; have meanings of
    // their own in an INI file, so this text survives only if it is escaped.
    s.AutoLoadFile = "@weird = value;";
    s.SurnameStyle = 5;
    s.SurnamePosn = 1;
    s.dirLast = "C:\\old\\dir";
    s.ViewNoSpouse = true;
    s.FontSize = 3;
    ASSERT_TRUE(saveSettingsFile(s));

    SettingsValues back;
    loadSettingsFile(back, "ALL");
    EXPECT_EQ(back.recentFiles.count, 2);
    EXPECT_EQ(back.recentFiles.paths[1], "/data/Zoë Müller.ged");
    EXPECT_EQ(back.recentFiles.paths[2], "/data/a, b.ged");
    EXPECT_EQ(back.AutoLoadFile, "@weird = value;");
    EXPECT_EQ(back.SurnameStyle, 5);
    EXPECT_EQ(back.SurnamePosn, 1);
    EXPECT_EQ(back.dirLast, "C:\\old\\dir");
    EXPECT_TRUE(back.ViewNoSpouse);
    EXPECT_FALSE(back.ViewDates);
    EXPECT_EQ(back.FontSize, 3);
}

// Paths are bytes: one in Latin-1 (or cut inside a letter) is no UTF-8, and
// comes back as the bytes it was, while a UTF-8 path stays a plain text.
TEST_F(IniSettingsTest, PathsThatAreNotUtf8KeepTheirBytes) {
    SettingsValues s;
    s.recentFiles.paths[1] = "/home/x/caf\xe9.ged";
    s.recentFiles.paths[2] = "/home/x/caf\xc3\xa9.ged";
    s.recentFiles.paths[3] = std::string("/tmp/\xff\x80\x00z.ged", 13);
    s.recentFiles.count = 3;
    s.AutoLoadFile = "/m\xfcller.ged";
    s.dirLast = "/d\xe9p\xf4t";
    ASSERT_TRUE(saveSettingsFile(s));
    SettingsValues back;
    loadSettingsFile(back, "ALL");
    EXPECT_EQ(back.recentFiles.count, 3);
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(back.recentFiles.paths[i], s.recentFiles.paths[i]) << i;
    EXPECT_EQ(back.AutoLoadFile, s.AutoLoadFile);
    EXPECT_EQ(back.dirLast, s.dirLast);
    const std::string ini = readFile(file_);
    EXPECT_NE(ini.find("fPrev%202=/home/x/caf\xc3\xa9.ged\n"), std::string::npos) << ini;
    // Bytes where a number or a switch is read stay no value of theirs.
    writeRaw("[General]\nSurnameStyle=@ByteArray(\\xe9)\n[Tree]\nViewDates=@ByteArray(\\xe9)\n");
    SettingsValues odd;
    odd.ViewDates = true;
    loadSettingsFile(odd, "ALL");
    EXPECT_EQ(odd.SurnameStyle, 2);
    EXPECT_FALSE(odd.ViewDates);
}

TEST_F(IniSettingsTest, StoredFormIsTwoPlainGroups) {
    SettingsValues s;
    s.BackColour = true;
    s.AutoLoadFile = "true";
    ASSERT_TRUE(saveSettingsFile(s));
    const std::string ini = readFile(file_);
    const size_t general = ini.find("[General]\n"), tree = ini.find("[Tree]\n");
    ASSERT_NE(general, std::string::npos) << ini;
    ASSERT_NE(tree, std::string::npos) << ini;
    EXPECT_EQ(ini.find("Software"), std::string::npos) << ini;
    EXPECT_EQ(ini.find("ByteArray"), std::string::npos) << ini;
    // Each value in its own group; value names keep their blank.
    const auto inGroup = [&](const std::string& line, size_t group) {
        const size_t at = ini.find("\n" + line + "\n");
        const size_t next = ini.find("\n[", group + 1);
        return at != std::string::npos && at > group && (next == std::string::npos || at < next);
    };
    for (const char* line : {"fPrev%201=", "fPrev%2010=", "AutoLoadFile=true", "SurnameStyle=2", "StopAtLimits=false"})
        EXPECT_TRUE(inGroup(line, general)) << line << "\n" << ini;
    for (const char* line : {"BackColour=true", "ViewDates=false", "FontSize=2"})
        EXPECT_TRUE(inGroup(line, tree)) << line << "\n" << ini;

    IniSettingsBackend store(file_);
    SettingValue v;
    EXPECT_EQ(readSetting(store, "HKCU", kTreeKey, "BackColour", "B", false, v), 0);
    EXPECT_EQ(store.value(Hive::CurrentUser, kTreeKey, "BackColour"), (StoredValue{true, "\xff\xff"}));
    EXPECT_EQ(store.value(Hive::CurrentUser, kGeneralKey, "AutoLoadFile"), (StoredValue{false, "true"}));
    EXPECT_EQ(readSetting(store, "HKCU", "Software\\Pellandor\\Nothing", "FontSize", "D", int32_t{2}, v), 2);
    EXPECT_EQ(readSetting(store, "HKLM", kTreeKey, "FontSize", "D", int32_t{2}, v), 2);
}

// The check's thresholds are a group of their own, [Check], read back as
// written; a hand-written one that no check could use, or no number, is the
// default.
TEST_F(IniSettingsTest, CheckThresholdsInTheirOwnGroup) {
    SettingsValues s;
    s.check.oldAge = 80;
    s.check.fatherDeathDays = 300;
    ASSERT_TRUE(saveSettingsFile(s));
    const std::string ini = readFile(file_);
    const size_t group = ini.find("[Check]\n");
    ASSERT_NE(group, std::string::npos) << ini;
    for (const char* line : {"\nOldAge=80\n", "\nFatherDeathDays=300\n", "\nNoDeathAge=110\n"})
        EXPECT_GT(ini.find(line), group) << line << "\n" << ini;
    SettingsValues back;
    loadSettingsFile(back, "ALL");
    EXPECT_EQ(back.check.oldAge, 80);
    EXPECT_EQ(back.check.fatherDeathDays, 300);
    EXPECT_EQ(back.check.maxSpouses, 3);

    writeRaw("[Check]\nOldAge=-5\nMaxSpouses=1000\nYoungMother=twelve\nOldMother=52\n");
    SettingsValues odd;
    loadSettingsFile(odd, "ALL");
    const check::CheckOptions defaults;
    EXPECT_EQ(odd.check.oldAge, defaults.oldAge);
    EXPECT_EQ(odd.check.maxSpouses, defaults.maxSpouses);
    EXPECT_EQ(odd.check.youngMother, defaults.youngMother);
    EXPECT_EQ(odd.check.oldMother, 52);
    // Each group on its own: the tree's settings do not read the check's.
    SettingsValues treeOnly;
    loadSettingsFile(treeOnly, "Tree");
    EXPECT_EQ(treeOnly.check.oldMother, defaults.oldMother);
}

// A hand-written file: the words in any case and with blanks; anything else
// is no boolean and gives the default.
TEST_F(IniSettingsTest, BooleansAreTrueOrFalse) {
    writeRaw("[General]\nStopAtLimits= TRUE \n[Tree]\nViewDates=False\nViewSurnames=1\nViewNoSpouse=true\n");
    SettingsValues s;
    s.ViewDates = true;
    s.ViewSurnames = true;
    loadSettingsFile(s, "ALL");
    EXPECT_TRUE(s.StopAtLimits);
    EXPECT_FALSE(s.ViewDates);
    EXPECT_FALSE(s.ViewSurnames);
    EXPECT_TRUE(s.ViewNoSpouse);
}

// The older versions' file: read once, written anew in the plain form, and
// where a file has both forms the plain one wins.
TEST_F(IniSettingsTest, TheOldFormIsReadOnceAndWrittenAnew) {
    writeRaw(
        "[Software]\nPellandor\\Tovel\\General\\SurnameStyle=5\n"
        "Pellandor\\Tovel\\General\\fPrev%201=/data/a.ged\n"
        "Pellandor\\Tovel\\General\\AutoLoadFile=/data/old.ged\n"
        "Pellandor\\Tovel\\Tree\\ViewDates=@ByteArray(\\xff\\xff)\n"
        "Pellandor\\Tovel\\Tree\\FontSize=3\n"
        "[General]\nAutoLoadFile=/data/new.ged\n");
    SettingsValues s;
    loadSettingsFile(s, "ALL");
    EXPECT_EQ(s.SurnameStyle, 5);
    EXPECT_EQ(s.recentFiles.count, 1);
    EXPECT_EQ(s.recentFiles.paths[1], "/data/a.ged");
    EXPECT_EQ(s.AutoLoadFile, "/data/new.ged");
    EXPECT_TRUE(s.ViewDates);
    EXPECT_EQ(s.FontSize, 3);

    ASSERT_TRUE(saveSettingsFile(s));
    const std::string ini = readFile(file_);
    EXPECT_EQ(ini.find("Software"), std::string::npos) << ini;
    EXPECT_NE(ini.find("ViewDates=true"), std::string::npos) << ini;
    SettingsValues back;
    loadSettingsFile(back, "ALL");
    EXPECT_EQ(back.SurnameStyle, 5);
    EXPECT_EQ(back.recentFiles.paths[1], "/data/a.ged");
    EXPECT_EQ(back.AutoLoadFile, "/data/new.ged");
    EXPECT_TRUE(back.ViewDates);
    EXPECT_EQ(back.FontSize, 3);
}

TEST_F(IniSettingsTest, DamagedFilesGiveDefaults) {
    // The first text begins with a NUL, so its length is given explicitly. The others hold
    // well-formed lines with values of the wrong kind: a word for a number, a list for a number,
    // one byte where a boolean has two, and bytes where a path is text.
    const std::string cases[] = {
        std::string("\x00\xff\xfe garbage \x01\x02[[[=\n\n", 20),
        "[Software]\nPellandor\\Tovel\\General\\SurnameStyle=five\n"
        "Pellandor\\Tovel\\Tree\\ViewDates=true\nPellandor\\Tovel\\Tree\\FontSize=a, b\n",
        "[Software]\nPellandor\\Tovel\\Tree\\ViewDates=@ByteArray(\\xff)\n"
        "Pellandor\\Tovel\\General\\fPrev%201=@ByteArray(/x.ged)\n",
    };
    for (const auto& bytes : cases) {
        writeRaw(bytes);
        SettingsValues s;
        // These starting values differ from the defaults, so the checks pass only if the load
        // overwrites them.
        s.SurnameStyle = 9;
        s.ViewDates = true;
        s.FontSize = 9;
        loadSettingsFile(s, "ALL");
        EXPECT_EQ(s.SurnameStyle, 2);
        EXPECT_FALSE(s.ViewDates);
        EXPECT_EQ(s.FontSize, 2);
        EXPECT_EQ(s.recentFiles.count, 0);
    }
}

// A file that is there but cannot be read, or is no settings file at all,
// may hold the user's settings: the load gives the defaults and says so, and
// no save goes over it.
TEST_F(IniSettingsTest, AnUnreadableFileIsNeverWrittenOver) {
    struct Case {
        const char* name;
        std::function<void()> make;
    };
    const Case cases[] = {
        {"no permission to read",
         [&] {
             writeRaw("[Software]\nPellandor\\Tovel\\General\\SurnameStyle=5\n");
             ::chmod(file_.c_str(), 0);
         }},
        {"not text of settings",
         [&] {
             // The literal is split after \x7f because E is a hex digit and would be read as part
             // of the escape. The length keeps the embedded NULs; 14 takes in the closing one as
             // well.
             writeRaw(
                 std::string("\x7f"
                             "ELF\x02\x01\x01\0\0\0\xff\xfe\x03",
                             14));
         }},
        {"a FIFO in its place",
         [&] {
             fs::create_directories(fs::path(file_).parent_path());
             ASSERT_EQ(::mkfifo(file_.c_str(), 0600), 0);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove(file_);
        c.make();
        const std::string before = fs::is_regular_file(file_) ? readFile(file_) : std::string();
        SettingsValues s;
        // Root reads any file: the read is made as nobody, whom mode 000 stops.
        const bool asRoot = ::geteuid() == 0;
        if (asRoot) {
            ASSERT_EQ(::seteuid(65534), 0);
        }
        const SettingsFileState state = loadSettingsFile(s, "ALL");
        // Only the effective user was changed, so the process can still return to root, which the
        // cleanup and later cases need.
        if (asRoot) {
            ASSERT_EQ(::seteuid(0), 0);
        }
        EXPECT_EQ(state, SettingsFileState::Unreadable);
        EXPECT_EQ(s.SurnameStyle, 2);
        s.SurnameStyle = 4;
        EXPECT_FALSE(saveSettingsFile(s));
        // Only a regular file is opened for comparison: opening a FIFO for reading blocks while it
        // has no writer. For the FIFO it is enough that it is still one, since a rename over it
        // would have left a regular file.
        if (fs::is_regular_file(file_)) {
            ::chmod(file_.c_str(), 0600);
            EXPECT_EQ(readFile(file_), before);
        } else {
            EXPECT_TRUE(fs::is_fifo(file_));
        }
    }
    // Once the file reads again, it is written as before.
    fs::remove(file_);
    writeRaw("[Software]\nPellandor\\Tovel\\General\\SurnameStyle=5\n");
    SettingsValues s;
    EXPECT_EQ(loadSettingsFile(s, "ALL"), SettingsFileState::Read);
    EXPECT_TRUE(saveSettingsFile(s));
}

TEST_F(IniSettingsTest, SavingMendsADamagedFileAndKeepsForeignValues) {
    writeRaw("[Software]\nPellandor\\Tovel\\General\\SurnameStyle=five\nPellandor\\Tovel\\Other\\Keep=me\n");
    SettingsValues s;
    s.SurnameStyle = 3;
    ASSERT_TRUE(saveSettingsFile(s));
    SettingsValues back;
    loadSettingsFile(back, "ALL");
    EXPECT_EQ(back.SurnameStyle, 3);
    IniSettingsBackend store(file_);
    // No setting corresponds to this value, so it survives only if the save carries over what the
    // file already held.
    EXPECT_EQ(store.value(Hive::CurrentUser, "Software\\Pellandor\\Tovel\\Other", "Keep"), (StoredValue{false, "me"}));
}

TEST_F(IniSettingsTest, FailedSaveLeavesTheOldFileWhole) {
    // The settings home on a disk that fills up (which stops root too).
    test::FullDisk disk(1024);
    TOVEL_NEED_FULL_DISK(disk);
    setenv("XDG_CONFIG_HOME", disk.path("").c_str(), 1);
    // SetUp's path still names the temporary home, so it is taken again after the variable
    // changes.
    file_ = settingsFilePath();
    SettingsValues s;
    s.SurnameStyle = 4;
    ASSERT_TRUE(saveSettingsFile(s));
    const std::string before = readFile(file_);
    // Filled only after one good save, so there is an old file to preserve.
    disk.fill();
    s.SurnameStyle = 6;
    EXPECT_FALSE(saveSettingsFile(s));
    EXPECT_EQ(readFile(file_), before);
    // Nothing of the failed save is left beside the file.
    EXPECT_EQ(std::distance(fs::directory_iterator(fs::path(file_).parent_path()), {}), 1);
    SettingsValues back;
    loadSettingsFile(back, "ALL");
    EXPECT_EQ(back.SurnameStyle, 4);
}

TEST_F(IniSettingsTest, SaveReplacesTheFileInOneStep) {
    SettingsValues s;
    ASSERT_TRUE(saveSettingsFile(s));
    // The old file still exists while its replacement is written, so the two cannot share an inode
    // number.
    struct stat first {};
    stat(file_.c_str(), &first);
    s.SurnameStyle = 5;
    ASSERT_TRUE(saveSettingsFile(s));
    struct stat second {};
    stat(file_.c_str(), &second);
    // A new file renamed over the old one, not the old one rewritten in place.
    EXPECT_NE(first.st_ino, second.st_ino);
    const std::string dir = fs::path(file_).parent_path().string();
    // A single entry means that no temporary file stayed behind after the rename.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
}

}  // namespace
