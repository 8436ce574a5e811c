// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <map>
#include <utility>

#include "session/modRegistry.h"

namespace tovel {

// A settings store held in memory, for tests and tools; it serves every hive.
class MemorySettings : public SettingsBackend {
public:
    // A key counts as present when it, or a key beneath it, is stored: with "A\B" stored, "A" is
    // found too. The backslash test keeps "A" from matching "AB".
    int openKey(Hive hive, const std::string& keyPath) const override {
        for (const auto& [key, values] : keys_) {
            if (key.first != hive) continue;
            const std::string& k = key.second;
            if (k == keyPath ||
                (k.size() > keyPath.size() && k.compare(0, keyPath.size(), keyPath) == 0 && k[keyPath.size()] == '\\'))
                return kSettingDone;
        }
        return kSettingMissing;
    }
    // Looks up with find, since operator[] would create the key and openKey would then report it.
    std::optional<StoredValue> value(Hive hive, const std::string& keyPath, const std::string& name) const override {
        auto k = keys_.find({hive, keyPath});
        if (k == keys_.end()) return std::nullopt;
        auto v = k->second.find(name);
        if (v == k->second.end()) return std::nullopt;
        return v->second;
    }
    int setValue(Hive hive, const std::string& keyPath, const std::string& name, const StoredValue& v) override {
        keys_[{hive, keyPath}][name] = v;
        return kSettingDone;
    }
    // The key stays when its last value goes, so openKey still finds it while valueCount gives 0.
    void erase(Hive hive, const std::string& keyPath, const std::string& name) { keys_[{hive, keyPath}].erase(name); }
    size_t valueCount(Hive hive, const std::string& keyPath) const {
        auto k = keys_.find({hive, keyPath});
        return k == keys_.end() ? 0 : k->second.size();
    }

private:
    // Flat map keyed by hive and full path; parent keys have no entry of their own unless stored.
    std::map<std::pair<Hive, std::string>, std::map<std::string, StoredValue>> keys_;
};

}  // namespace tovel
