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

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Every test gets its own configuration home; the real one is never touched.
class IniSettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(home_.isValid());
        setenv("XDG_CONFIG_HOME", home_.path().toLocal8Bit().constData(), 1);
        file_ = home_.path().toStdString() + "/Pellandor/Tovel.ini";
    }
    void TearDown() override { unsetenv("XDG_CONFIG_HOME"); }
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
    const std::string saved = oldHome ? oldHome : "";
    setenv("HOME", "/home/someone", 1);
    EXPECT_EQ(settingsFilePath(), "/home/someone/.config/Pellandor/Tovel.ini");
    setenv("HOME", saved.c_str(), 1);
}

TEST_F(IniSettingsTest, SaveAndLoadRoundTrip) {
    SettingsValues s;
    addRecentFile(s.recentFiles, "/data/a, b.ged");
    addRecentFile(s.recentFiles, "/data/Zoë Müller.ged");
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

TEST_F(IniSettingsTest, StoredFormKeepsNamesAndKinds) {
    SettingsValues s;
    s.BackColour = true;
    ASSERT_TRUE(saveSettingsFile(s));
    const std::string ini = readFile(file_);
    // Value names keep their blank; booleans are the two bytes FF FF or 00 00.
    EXPECT_NE(ini.find("fPrev%201="), std::string::npos) << ini;
    EXPECT_NE(ini.find("fPrev%2010="), std::string::npos) << ini;
    EXPECT_NE(ini.find("BackColour=@ByteArray(\\xff\\xff)"), std::string::npos) << ini;
    EXPECT_NE(ini.find("ViewDates=@ByteArray(\\0\\0)"), std::string::npos) << ini;
    EXPECT_NE(ini.find("FontSize=2"), std::string::npos) << ini;

    IniSettingsBackend store(file_);
    SettingValue v;
    EXPECT_EQ(readSetting(store, "HKCU", kTreeKey, "BackColour", "B", false, v), 0);
    EXPECT_EQ(store.value(Hive::CurrentUser, kTreeKey, "BackColour"), (StoredValue{true, "\xff\xff"}));
    EXPECT_EQ(readSetting(store, "HKCU", "Software\\Pellandor\\Nothing", "FontSize", "D", int32_t{2}, v), 2);
    EXPECT_EQ(readSetting(store, "HKLM", kTreeKey, "FontSize", "D", int32_t{2}, v), 2);
}

TEST_F(IniSettingsTest, DamagedFilesGiveDefaults) {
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
        if (asRoot) {
            ASSERT_EQ(::seteuid(0), 0);
        }
        EXPECT_EQ(state, SettingsFileState::Unreadable);
        EXPECT_EQ(s.SurnameStyle, 2);
        s.SurnameStyle = 4;
        EXPECT_FALSE(saveSettingsFile(s));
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
    EXPECT_EQ(store.value(Hive::CurrentUser, "Software\\Pellandor\\Tovel\\Other", "Keep"), (StoredValue{false, "me"}));
}

TEST_F(IniSettingsTest, FailedSaveLeavesTheOldFileWhole) {
    // The settings home on a disk that fills up (which stops root too).
    test::FullDisk disk(1024);
    TOVEL_NEED_FULL_DISK(disk);
    setenv("XDG_CONFIG_HOME", disk.path("").c_str(), 1);
    file_ = settingsFilePath();
    SettingsValues s;
    s.SurnameStyle = 4;
    ASSERT_TRUE(saveSettingsFile(s));
    const std::string before = readFile(file_);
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
    struct stat first {};
    stat(file_.c_str(), &first);
    s.SurnameStyle = 5;
    ASSERT_TRUE(saveSettingsFile(s));
    struct stat second {};
    stat(file_.c_str(), &second);
    // A new file renamed over the old one, not the old one rewritten in place.
    EXPECT_NE(first.st_ino, second.st_ino);
    const std::string dir = fs::path(file_).parent_path().string();
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
}

}  // namespace
