// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/Settings.h"

#include <gtest/gtest.h>

#include "session/MemorySettings.h"

using namespace tovel;

namespace {

// Checks that settings survive the trip between a SettingsValues and a store, and how the recent
// file list and path splitting behave. Values get into a MemorySettings through saveSettings, or
// through putText where a test needs a stored list with gaps or too many entries; loadSettings
// then reads back the group it is given. Recent files are counted from 1 with the newest first,
// both in the stored value names and in paths, so the test vectors, counted from 0, are shifted by
// one.
void putText(MemorySettings& store, const std::string& name, const std::string& text) {
    store.setValue(Hive::CurrentUser, kGeneralKey, name, StoredValue{false, text});
}

TEST(loadSettings, EmptyStoreGivesTheDefaults) {
    MemorySettings store;
    SettingsValues s;
    // These fields start away from their defaults, so the test fails if loading leaves one alone
    // because the store has no value for it. SurnameStyle, for example, must go from 5 to 2.
    s.recentFiles.count = 3;
    s.AutoLoadFile = "x";
    s.SurnameStyle = 5;
    s.ViewDates = true;
    s.FontSize = 4;
    s.StopAtLimits = true;
    loadSettings(s, store, "ALL");
    EXPECT_EQ(s.recentFiles.count, 0);
    EXPECT_EQ(s.AutoLoadFile, "");
    EXPECT_EQ(s.SurnameStyle, 2);
    EXPECT_EQ(s.SurnamePosn, 2);
    EXPECT_EQ(s.dirLast, "");
    EXPECT_FALSE(s.StopAtLimits);
    EXPECT_FALSE(s.ViewDates || s.ViewSurnames || s.ViewDescendentMark || s.ViewMainLine || s.ViewNoSpouse ||
                 s.BackColour);
    EXPECT_EQ(s.FontSize, 2);
}

struct RecentCase {
    const char* name;
    std::vector<std::string> stored;  // fPrev 1, fPrev 2, ...
    int count;
};

TEST(loadSettings, RecentFilesEndAtTheFirstBlankPlace) {
    // An empty or missing text ends the list without being counted, while one made of spaces is
    // counted and then ends it: "/a.ged", three spaces, "/c.ged" gives 2.
    const RecentCase cases[] = {
        {"two then empty", {"/a.ged", "/b.ged", ""}, 2},
        {"two then nothing stored", {"/a.ged", "/b.ged"}, 2},
        {"a blank place still counts", {"/a.ged", "   ", "/c.ged"}, 2},
        {"empty first place", {"", "/b.ged"}, 0},
        {"ten", {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}, 10},
        {"an eleventh is never read", {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11"}, 10},
    };
    for (const auto& c : cases) {
        MemorySettings store;
        for (size_t i = 0; i < c.stored.size(); ++i) putText(store, recentFileValueName(int(i) + 1), c.stored[i]);
        SettingsValues s;
        loadSettings(s, store, "General");
        EXPECT_EQ(s.recentFiles.count, c.count) << c.name;
        for (int i = 1; i <= c.count; ++i) EXPECT_EQ(s.recentFiles.paths[i], c.stored[i - 1]) << c.name;
        // Slot 11 exists in paths but is not a place of the list, so it must stay empty even when
        // an eleventh value is stored.
        EXPECT_EQ(s.recentFiles.paths[11], "") << c.name;
    }
}

TEST(loadSettings, GroupsReadOnlyTheirOwnValues) {
    MemorySettings store;
    SettingsValues full;
    full.AutoLoadFile = "/auto.ged";
    full.SurnameStyle = 4;
    full.ViewMainLine = true;
    full.FontSize = 3;
    saveSettings(full, store);

    // The saved numbers 4 and 3 differ from the default 2, so a group that was not read can't
    // match by chance. Group names are case sensitive: "all" reads neither group.
    struct {
        const char* group;
        bool general, tree;
    } cases[] = {{"General", true, false},
                 {"Tree", false, true},
                 {"ALL", true, true},
                 {"all", false, false},
                 {"", false, false}};
    for (const auto& c : cases) {
        SettingsValues s;
        loadSettings(s, store, c.group);
        EXPECT_EQ(s.AutoLoadFile == "/auto.ged" && s.SurnameStyle == 4, c.general) << c.group;
        EXPECT_EQ(s.ViewMainLine && s.FontSize == 3, c.tree) << c.group;
    }
}

TEST(saveSettings, WritesEveryValueAndReadsBack) {
    MemorySettings store;
    SettingsValues s;
    addRecentFile(s.recentFiles, "/a.ged");
    addRecentFile(s.recentFiles, "/b.ged");
    s.recentFiles.paths[5] = "/stale.ged";  // beyond the count: not saved
    s.AutoLoadFile = "/auto.ged";
    s.SurnameStyle = 6;
    s.SurnamePosn = 1;
    s.dirLast = "/last";
    s.dirPage = "/pages";
    s.StopAtLimits = true;
    s.ViewDates = s.ViewSurnames = s.ViewDescendentMark = s.ViewMainLine = s.ViewNoSpouse = s.BackColour = true;
    s.FontSize = 4;
    s.Language = "fr";
    saveSettings(s, store);

    EXPECT_EQ(store.valueCount(Hive::CurrentUser, kGeneralKey), 18u);
    EXPECT_EQ(store.value(Hive::CurrentUser, kGeneralKey, "Language"), (StoredValue{false, "fr"}));
    EXPECT_EQ(store.valueCount(Hive::CurrentUser, kTreeKey), 8u);
    // Unused places are written as empty text, not skipped. That overwrites paths left by a longer
    // list saved earlier, and on loading the empty place 3 ends the list at 2.
    for (int i = 3; i <= 10; ++i)
        EXPECT_EQ(store.value(Hive::CurrentUser, kGeneralKey, recentFileValueName(i)), (StoredValue{false, ""})) << i;
    // True is stored as two bytes of 0xFF; the first member of StoredValue tells such bytes from
    // text.
    EXPECT_EQ(store.value(Hive::CurrentUser, kTreeKey, "BackColour"), (StoredValue{true, "\xff\xff"}));
    EXPECT_EQ(store.value(Hive::CurrentUser, kGeneralKey, "StopAtLimits"), (StoredValue{true, "\xff\xff"}));
    EXPECT_EQ(store.value(Hive::CurrentUser, kGeneralKey, "fPrev 1"), (StoredValue{false, "/b.ged"}));

    SettingsValues back;
    loadSettings(back, store, "ALL");
    EXPECT_EQ(back.recentFiles.count, 2);
    EXPECT_EQ(back.recentFiles.paths[1], "/b.ged");
    EXPECT_EQ(back.recentFiles.paths[2], "/a.ged");
    EXPECT_EQ(back.AutoLoadFile, "/auto.ged");
    EXPECT_EQ(back.SurnameStyle, 6);
    EXPECT_EQ(back.SurnamePosn, 1);
    EXPECT_EQ(back.dirLast, "/last");
    EXPECT_EQ(back.dirPage, "/pages");
    EXPECT_TRUE(back.StopAtLimits);
    EXPECT_TRUE(back.ViewDates && back.ViewSurnames && back.ViewDescendentMark && back.ViewMainLine &&
                back.ViewNoSpouse && back.BackColour);
    EXPECT_EQ(back.FontSize, 4);
}

std::vector<std::string> places(const RecentFiles& rf) {
    std::vector<std::string> v;
    for (int i = 1; i <= rf.count; ++i) v.push_back(rf.paths[i]);
    return v;
}

struct AddCase {
    const char* name;
    std::vector<std::string> before;  // place 1 first
    std::string added;
    std::vector<std::string> after;
};

TEST(addRecentFile, MovesToTheFrontWithoutDuplicates) {
    const std::vector<std::string> ten = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"};
    // Paths are matched without regard to case and the new spelling is kept. A listed path is
    // moved, not added, so a full list loses nothing when its place 10 is added again.
    const AddCase cases[] = {
        {"into an empty list", {}, "a", {"a"}},
        {"new path pushes the others down", {"b", "a"}, "c", {"c", "b", "a"}},
        {"same path in another case replaces it", {"c", "b", "a"}, "A", {"A", "c", "b"}},
        {"middle entry moves up", {"c", "b", "a"}, "b", {"b", "c", "a"}},
        {"first entry stays", {"c", "b", "a"}, "c", {"c", "b", "a"}},
        {"full list drops place 10", ten, "new", {"new", "1", "2", "3", "4", "5", "6", "7", "8", "9"}},
        {"full list, last entry moves up", ten, "10", {"10", "1", "2", "3", "4", "5", "6", "7", "8", "9"}},
    };
    for (const auto& c : cases) {
        RecentFiles rf;
        // Each add goes to the front, so the list is fed from its end: for {"b", "a"}, "a" goes in
        // first and "b" lands in place 1.
        for (auto it = c.before.rbegin(); it != c.before.rend(); ++it) addRecentFile(rf, *it);
        ASSERT_EQ(places(rf), c.before) << c.name;
        addRecentFile(rf, c.added);
        EXPECT_EQ(places(rf), c.after) << c.name;
    }
}

TEST(addRecentFile, RepeatedDropsAtTheEndStayOutOfTheList) {
    RecentFiles rf;
    // Twelve adds leave /f12 down to /f3, with /f1 and then /f2 dropped. Adding /f2 again pushes
    // out /f3, so /f4 ends up in place 10.
    for (int i = 1; i <= 12; ++i) addRecentFile(rf, "/f" + std::to_string(i));
    // Re-adding the path that fell off last must enter as a new path.
    addRecentFile(rf, "/f2");
    EXPECT_EQ(rf.count, 10);
    EXPECT_EQ(rf.paths[1], "/f2");
    EXPECT_EQ(rf.paths[10], "/f4");
}

TEST(addRecentFile, CaptionsAreNumberedFileNames) {
    RecentFiles rf;
    for (const char* p : {"/data/a.ged", "C:\\old\\b.ged", "c.ged"}) addRecentFile(rf, p);
    // The digit shown is the place less one, so the newest file has 0.
    EXPECT_EQ(recentFileCaption(rf, 1), "&0 c.ged");
    EXPECT_EQ(recentFileCaption(rf, 2), "&1 b.ged");
    EXPECT_EQ(recentFileCaption(rf, 3), "&2 a.ged");
}

TEST(splitPath, SplitsAtTheLastSeparatorOrTheDrive) {
    // The directory keeps its closing separator. A bare drive gets a backslash added:
    // "C:smith.ged" gives "C:\". In a path that starts with a slash, colons and backslashes are
    // ordinary characters and don't split it.
    struct {
        const char* path;
        const char* name;
        const char* dir;
    } cases[] = {
        {"C:\\data\\smith.ged", "smith.ged", "C:\\data\\"},
        {"C:smith.ged", "smith.ged", "C:\\"},
        {"smith.ged", "smith.ged", ""},
        {"C:\\", "", "C:\\"},
        {"/home/ann/smith.ged", "smith.ged", "/home/ann/"},
        {"/home/ann/a:b.ged", "a:b.ged", "/home/ann/"},
        {"/d\\x/e.ged", "e.ged", "/d\\x/"},
        {"/", "", "/"},
        {"", "", ""},
    };
    for (const auto& c : cases) {
        SplitPath s = splitPath(c.path);
        EXPECT_EQ(s.fileName, c.name) << c.path;
        EXPECT_EQ(s.directory, c.dir) << c.path;
    }
}

}  // namespace
