// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <map>
#include <string>

#include "session/SettingsValues.h"
#include "session/modRegistry.h"

namespace tovel {

// $XDG_CONFIG_HOME (or ~/.config) + /Pellandor/Tovel.ini, computed anew on
// every call so that a changed environment is followed.
std::string settingsFilePath();

// What reading the settings file found. A file that is there but cannot be
// read (no permission, not a file at all) or is no settings file at all holds
// the user's settings as far as anyone knows: it is never written over.
enum class SettingsFileState { Missing, Read, Unreadable };

// The current user's settings as an INI file. The file is read once when the
// backend is made; changes stay in memory until commit() writes the whole
// file anew. A file that cannot be read or parsed counts as empty.
class IniSettingsBackend : public SettingsBackend {
public:
    explicit IniSettingsBackend(std::string path);

    SettingsFileState state() const { return state_; }

    int openKey(Hive hive, const std::string& keyPath) const override;
    std::optional<StoredValue> value(Hive hive, const std::string& keyPath, const std::string& name) const override;
    int setValue(Hive hive, const std::string& keyPath, const std::string& name, const StoredValue& v) override;

    // Writes a temporary file beside the target and renames it over the
    // target, so a failure or a crash part way leaves the old file whole.
    // An unreadable file is left alone: false, nothing written.
    [[nodiscard]] bool commit();

private:
    std::string path_;
    SettingsFileState state_ = SettingsFileState::Missing;
    // Keyed by the INI key: the key path with "/" for "\", "/", the name.
    std::map<std::string, StoredValue> values_;
};

// loadSettings / saveSettings on the file at settingsFilePath(). The load
// returns what it found and notes an unreadable file in the settings, so
// that no later save of them replaces it (the defaults it gave are not the
// user's). The save is false when nothing was written.
SettingsFileState loadSettingsFile(SettingsValues& settings, const std::string& group);
[[nodiscard]] bool saveSettingsFile(const SettingsValues& settings);

// The one box the main window shows when the settings file is unreadable.
std::string settingsUnreadableText(const std::string& path);
// The one box the main window shows when the settings could not be written.
std::string settingsNotSavedText(const std::string& path);

}  // namespace tovel
