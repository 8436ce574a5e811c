// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/modRegistry.h"

#include <charconv>

namespace tovel {

namespace {

// Reads and writes typed settings over a backend that knows only text and raw bytes. readSetting
// resolves the hive name, opens the key, fetches the stored value and has asKind convert it;
// writeSetting goes the other way, building a StoredValue in a form asKind can read back. Both
// take the kind through kindLetter and report a status code, and nothing is kept between calls.
std::string upper(std::string s) {
    for (char& c : s)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return s;
}

// A D value read back: decimal text that fits 32 bits and nothing else.
std::optional<int32_t> parseNumber(const std::string& text) {
    int32_t n = 0;
    const char* first = text.data();
    const char* last = text.data() + text.size();
    auto [end, ec] = std::from_chars(first, last, n);
    // from_chars stops at the first character it cannot use, so the end test refuses "12x"; a
    // number too large, such as 2147483648, is reported in ec.
    if (ec != std::errc() || end != last || text.empty()) return std::nullopt;
    return n;
}

// The value as the given kind asks for it; empty when it holds another kind.
std::optional<SettingValue> asKind(char kind, const StoredValue& v) {
    switch (kind) {
        case 'S':
            if (v.binary) return std::nullopt;
            return SettingValue(v.bytes);
        case 'B':
            // The 16-bit boolean: any bit set is true, as a 16-bit integer converts.
            if (!v.binary || v.bytes.size() != 2) return std::nullopt;
            return SettingValue(v.bytes[0] != 0 || v.bytes[1] != 0);
        case 'D':
            if (v.binary) return std::nullopt;
            if (auto n = parseNumber(v.bytes)) return SettingValue(*n);
            return std::nullopt;
    }
    return std::nullopt;
}

// A kind that is not exactly one character becomes '\0', which matches no case and so counts as an
// unknown letter; the size test also keeps [0] off an empty string.
char kindLetter(const std::string& kind) { return kind.size() == 1 ? upper(kind)[0] : '\0'; }

}  // namespace

std::optional<Hive> hiveFromName(const std::string& name) {
    const std::string u = upper(name);
    if (u == "HKCU") return Hive::CurrentUser;
    if (u == "HKLM") return Hive::LocalMachine;
    if (u == "HKU") return Hive::Users;
    if (u == "HKCR") return Hive::ClassesRoot;
    if (u == "HKCC") return Hive::CurrentConfig;
    if (u == "HKDD") return Hive::DynamicData;
    return std::nullopt;
}

int readSetting(const SettingsBackend& store, const std::string& hiveName, const std::string& keyPath,
                const std::string& valueName, const std::string& kind, const SettingValue& defaultValue,
                SettingValue& value) {
    value = defaultValue;
    auto hive = hiveFromName(hiveName);
    if (!hive) return kSettingUnknownHive;
    if (int rc = store.openKey(*hive, keyPath); rc != kSettingDone) return rc;
    const char k = kindLetter(kind);
    // An unknown kind counts as done with the default in place, but only once the hive and key
    // have been accepted.
    if (k != 'S' && k != 'B' && k != 'D') return kSettingDone;
    auto stored = store.value(*hive, keyPath, valueName);
    if (!stored) return kSettingMissing;
    auto v = asKind(k, *stored);
    if (!v) return kSettingWrongKind;
    value = *v;
    return kSettingDone;
}

int writeSetting(SettingsBackend& store, const std::string& hiveName, const std::string& keyPath,
                 const std::string& valueName, const std::string& kind, const SettingValue& value) {
    auto hive = hiveFromName(hiveName);
    if (!hive) return kSettingUnknownHive;
    StoredValue out;
    switch (kindLetter(kind)) {
        case 'S':
            if (!std::holds_alternative<std::string>(value)) return kSettingWrongKind;
            out.bytes = std::get<std::string>(value);
            break;
        case 'B': {
            if (!std::holds_alternative<bool>(value)) return kSettingWrongKind;
            const char b = std::get<bool>(value) ? '\xff' : '\0';
            // The braces make a string of the two characters, the size asKind insists on;
            // parentheses would take the first b as a count.
            out = StoredValue{true, std::string{b, b}};
            break;
        }
        case 'D': {
            if (!std::holds_alternative<int32_t>(value)) return kSettingWrongKind;
            const int32_t n = std::get<int32_t>(value);
            // The stored number passes through a 16-bit integer first.
            if (n < INT16_MIN || n > INT16_MAX) return kSettingOverflow;
            // Writing is narrower than reading: 40000 has been refused by now, though parseNumber
            // would accept it from the store.
            out.bytes = std::to_string(n);
            break;
        }
        default: return kSettingDone;
    }
    return store.setValue(*hive, keyPath, valueName, out);
}

}  // namespace tovel
