// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>

namespace tovel {

// The per-user settings store seen as the registry it stands in for: hives,
// key paths ("Software\Pellandor\Tovel\General"), named values. A backend
// keeps values as text or as raw bytes; the kinds S, B and D are laid on top
// here, so every backend stores them alike.
enum class Hive { CurrentUser, LocalMachine, Users, ClassesRoot, CurrentConfig, DynamicData };

// "HKCU", "HKLM", "HKU", "HKCR", "HKCC", "HKDD" in any letter case.
[[nodiscard]] std::optional<Hive> hiveFromName(const std::string& name);

struct StoredValue {
    bool binary = false;  // raw bytes (kind B) rather than text (kinds S and D)
    std::string bytes;
    bool operator==(const StoredValue&) const = default;
};

// Status codes of the settings routines.
inline constexpr int kSettingDone = 0;
inline constexpr int kSettingMissing = 2;     // key or value not there
inline constexpr int kSettingWrongKind = 13;  // stored in another kind, or unreadable
inline constexpr int kSettingOverflow = 6;    // a number outside 16 bits cannot be stored
inline constexpr int kSettingUnknownHive = 99;

class SettingsBackend {
public:
    virtual ~SettingsBackend() = default;
    // kSettingDone when the key can be opened for reading, else a status code.
    virtual int openKey(Hive hive, const std::string& keyPath) const = 0;
    virtual std::optional<StoredValue> value(Hive hive, const std::string& keyPath, const std::string& name) const = 0;
    // Creates the key when needed. kSettingDone or a status code.
    [[nodiscard]] virtual int setValue(Hive hive, const std::string& keyPath, const std::string& name,
                                       const StoredValue& v) = 0;
};

// A value of one of the three kinds: text (S), boolean (B), number (D).
using SettingValue = std::variant<std::string, bool, int32_t>;

// Sets value to defaultValue, then replaces it by the stored value when that
// can be read in the given kind. The kind letter is S, B or D in any case;
// any other letter reads nothing, so value is always one to use.
int readSetting(const SettingsBackend& store, const std::string& hiveName, const std::string& keyPath,
                const std::string& valueName, const std::string& kind, const SettingValue& defaultValue,
                SettingValue& value);

[[nodiscard]] int writeSetting(SettingsBackend& store, const std::string& hiveName, const std::string& keyPath,
                               const std::string& valueName, const std::string& kind, const SettingValue& value);

}  // namespace tovel
