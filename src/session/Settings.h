// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "session/SettingsValues.h"
#include "session/modRegistry.h"

namespace tovel {

inline constexpr const char* kSettingsHive = "HKCU";
inline constexpr const char* kGeneralKey = "Software\\Pellandor\\Tovel\\General";
inline constexpr const char* kTreeKey = "Software\\Pellandor\\Tovel\\Tree";
inline constexpr const char* kCheckKey = "Software\\Pellandor\\Tovel\\Check";

// Reads the group "General", "Tree", "Check" or "ALL" (all three); any other
// group reads nothing. Every value that cannot be read takes its default.
void loadSettings(SettingsValues& settings, const SettingsBackend& store, const std::string& group);

// Whether the value `name` under keyPath is one of the boolean settings,
// which the settings file holds as true or false.
bool isBooleanSetting(const std::string& keyPath, const std::string& name);
// A text setting: a path of the table or a recent file's place.
bool isTextSetting(const std::string& keyPath, const std::string& name);

// Writes every setting of every group.
void saveSettings(const SettingsValues& settings, SettingsBackend& store);

// "fPrev 1" ... "fPrev 10": the blank belongs to the name.
std::string recentFileValueName(int place);

// Moves path to place 1, removing an earlier entry of the same path in any
// letter case; when the list is full the path at place 10 drops off.
void addRecentFile(RecentFiles& list, const std::string& path);

// Takes the entry at place out; the places below move up one.
void removeRecentFile(RecentFiles& list, int place);

// The menu caption of a recent file once the list has been updated in this
// run: "&", the place less one, a blank and the file name.
std::string recentFileCaption(const RecentFiles& list, int place);

struct SplitPath {
    std::string fileName;
    std::string directory;  // with its closing separator; empty when none
};

// Splits at the last "\" or "/"; failing both, after the first ":" (whose
// directory then ends in "\"); failing that the whole path is the name.
SplitPath splitPath(const std::string& path);

}  // namespace tovel
