// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "records/Collation.h"
#include "records/OneBasedTable.h"
#include "session/CheckOptions.h"

namespace tovel {

// The recent-files list: places 1 to 10 in use, place 11 takes the path that
// falls off the end.
struct RecentFiles {
    static constexpr int kPlaces = 10;
    OneBasedTable<std::string, kPlaces + 1> paths;
    int32_t count = 0;
};

// The settings as the program holds them between loadSettings and saveSettings.
// Their stored names, kinds and defaults are declared once, in kSettingsTable;
// a new object starts with every default.
struct SettingsValues {
    SettingsValues();

    RecentFiles recentFiles;
    std::string AutoLoadFile;
    int32_t SurnameStyle;
    int32_t SurnamePosn;
    std::string dirLast;
    // The language of the windows: empty for the user's locale, else en, de or fr.
    std::string Language;
    // The folder the last web page of the tree went to, offered for the next.
    std::string dirPage;
    // Files are read whole unless this asks for the older versions' limits.
    bool StopAtLimits;
    bool ViewDates;
    bool ViewSurnames;
    bool ViewDescendentMark;
    bool ViewMainLine;
    bool ViewNoSpouse;
    bool BackColour;
    int32_t FontSize;
    // The tree on screen keeps the white paper of print under a dark theme.
    bool WhitePaper;
    // Names sorted by the bytes of their folded forms, as the older versions
    // did, rather than in the reader's alphabet.
    bool ByteNameOrder;
    // The file check's thresholds, the group [Check].
    check::CheckOptions check;

    // Not a setting: the settings file was there but could not be read, so
    // these values are defaults, and saving them would lose the user's.
    bool settingsFileUnreadable = false;
};

// One stored setting: its group ("General", "Tree" or "Check"), its value
// name, the member that holds it (the member's type is the stored kind: text
// S, number D, boolean B; a threshold of the check is a number) and its
// default. loadSettings and saveSettings walk it.
struct SettingDeclaration {
    using Member = std::variant<std::string SettingsValues::*, int32_t SettingsValues::*, bool SettingsValues::*,
                                int32_t check::CheckOptions::*>;
    using Default = std::variant<std::string, int32_t, bool>;
    const char* group;
    const char* name;
    Member member;
    Default byDefault;
};

inline NameOrder nameOrder(const SettingsValues& s) { return s.ByteNameOrder ? NameOrder::Bytes : NameOrder::Alphabet; }

// Every setting but the recent-files list, whose places are a list of their own.
const std::vector<SettingDeclaration>& settingsTable();

}  // namespace tovel
