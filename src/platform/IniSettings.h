#pragma once

#include <map>
#include <string>

#include "session/SettingsValues.h"
#include "session/modRegistry.h"

namespace tovel {

// $XDG_CONFIG_HOME (or ~/.config) + /Pellandor/Tovel.ini, computed anew on
// every call so that a changed environment is followed.
std::string settingsFilePath();

// The current user's settings as an INI file. The file is read once when the
// backend is made; changes stay in memory until commit() writes the whole
// file anew. A file that cannot be read or parsed counts as empty.
class IniSettingsBackend : public SettingsBackend {
public:
    explicit IniSettingsBackend(std::string path);

    int openKey(Hive hive, const std::string& keyPath) const override;
    std::optional<StoredValue> value(Hive hive, const std::string& keyPath, const std::string& name) const override;
    int setValue(Hive hive, const std::string& keyPath, const std::string& name, const StoredValue& v) override;

    // Writes a temporary file beside the target and renames it over the
    // target, so a failure or a crash part way leaves the old file whole.
    bool commit();

private:
    std::string path_;
    // Keyed by the INI key: the key path with "/" for "\", "/", the name.
    std::map<std::string, StoredValue> values_;
};

// loadSettings / saveSettings on the file at settingsFilePath().
void loadSettingsFile(SettingsValues& settings, const std::string& group);
bool saveSettingsFile(const SettingsValues& settings);

}  // namespace tovel
