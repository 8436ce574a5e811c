// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target: any settings file, and any values a settings store can
// hold, read without a fault, and what reads the settings afterwards (the
// options dialog, the recent files, the names and the tree of a small family)
// copes with whatever they hold.
//
// The input is taken twice: as the INI file the program reads (through the
// platform's backend), and as lines "GKname=value" for a store in memory,
// G picking the key (0 General, 1 Tree, else another), K the kind of the
// stored value (b raw bytes, else text).
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <string>

#include "FuzzSupport.h"
#include "browser/Browser.h"
#include "dates/NameDisplay.h"
#include "platform/IniSettings.h"
#include "session/MemorySettings.h"
#include "session/Settings.h"
#include "shell/OptionsLogic.h"
#include "tree/TreeDrawing.h"

using namespace tovel;

namespace {

const char kFamily[] =
    "0 HEAD\r\n1 CHAR ANSEL\r\n0 @I1@ INDI\r\n1 NAME John /Smith/\r\n1 SEX M\r\n1 BIRT\r\n2 DATE 1 JAN 1850\r\n"
    "1 FAMS @F1@\r\n0 @I2@ INDI\r\n1 NAME Mary Ann /Jones/\r\n1 SEX F\r\n1 FAMS @F1@\r\n0 @I3@ INDI\r\n"
    "1 NAME Tom /Smith/\r\n1 FAMC @F1@\r\n1 DEAT\r\n2 DATE 1900\r\n0 @F1@ FAM\r\n1 HUSB @I1@\r\n1 WIFE @I2@\r\n"
    "1 CHIL @I3@\r\n1 MARR\r\n2 DATE 1849\r\n0 TRLR\r\n";

void useSettings(const SettingsValues& settings) {
    Tovel1 state;
    state.settings = settings;
    fuzz::loadBytes(state.store, reinterpret_cast<const uint8_t*>(kFamily), sizeof kFamily - 1);

    OptionsForm form = optionsFormFrom(settings);
    (void)shortenedPath(settings.AutoLoadFile);
    (void)optionsOk(form, "", state.settings);
    for (int place = 1; place <= settings.recentFiles.count && place <= RecentFiles::kPlaces; ++place)
        (void)recentFileCaption(settings.recentFiles, place);
    RecentFiles recent = settings.recentFiles;
    addRecentFile(recent, settings.dirLast);
    (void)splitPath(settings.AutoLoadFile);

    for (int32_t flags : {1, 2, 3, 19, 18, 63})
        (void)nameDisplay("Mary Ann /Jones/", flags, settings.SurnameStyle, settings.SurnamePosn, "ANSEL");
    fuzz::QuietSink sink;
    state.BrowserRequest = BrowserView::AllIndividuals;
    Browser browser(state, sink);
    browser.gridLoad();
    for (int32_t r = 0; r < browser.rowCount(); ++r) (void)browser.row(r);
    TreeState tree;
    TreeView view;
    fuzz::NullCanvas canvas;
    showFirstPicture(tree, state, view, canvas, 1);

    MemorySettings again;
    saveSettings(settings, again);
    SettingsValues back;
    loadSettings(back, again, "ALL");
}

void fromIniFile(const uint8_t* data, size_t size) {
    // A new name for every input: the platform caches a settings file it has
    // read, and a rewrite within the same instant might go unseen.
    static int serial = 0;
    const std::string path =
        "/tmp/tovel-fuzz-settings-" + std::to_string(::getpid()) + "-" + std::to_string(++serial) + ".ini";
    if (std::FILE* f = std::fopen(path.c_str(), "wb")) {
        std::fwrite(data, 1, size, f);
        std::fclose(f);
    }
    SettingsValues settings;
    {
        IniSettingsBackend store(path);
        loadSettings(settings, store, "ALL");
    }
    std::remove(path.c_str());
    useSettings(settings);
}

void fromMemory(const uint8_t* data, size_t size) {
    MemorySettings store;
    const std::string all(reinterpret_cast<const char*>(data), size);
    size_t from = 0;
    while (from < all.size()) {
        size_t end = all.find('\n', from);
        if (end == std::string::npos) end = all.size();
        const std::string line = all.substr(from, end - from);
        from = end + 1;
        if (line.size() < 2) continue;
        const size_t eq = line.find('=', 2);
        const std::string name = line.substr(2, eq == std::string::npos ? std::string::npos : eq - 2);
        const std::string value = eq == std::string::npos ? std::string() : line.substr(eq + 1);
        const char* key = line[0] == '0' ? kGeneralKey : line[0] == '1' ? kTreeKey : "Software\\Other";
        store.setValue(Hive::CurrentUser, key, name, StoredValue{line[1] == 'b', value});
    }
    for (const char* group : {"General", "Tree", "ALL", "none"}) {
        SettingsValues settings;
        loadSettings(settings, store, group);
        if (std::string(group) == "ALL") useSettings(settings);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fromIniFile(data, size);
    fromMemory(data, size);
    return 0;
}
