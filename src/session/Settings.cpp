// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/Settings.h"

#include "records/Casing.h"
#include "records/TextValue.h"

#include <type_traits>

namespace tovel {

// Declares each setting once, with its group, name, member and default, and moves the values
// between SettingsValues and a settings store. The constructor, loading, saving and the type
// queries all walk this one table, so a new row reaches them together. The recent files are not in
// it: they are numbered values read and written beside the General group, kept as a list that
// counts from 1. Saving writes every group, while loading takes one group or "ALL".
const std::vector<SettingDeclaration>& settingsTable() {
    static const std::vector<SettingDeclaration> table = {
        {"General", "AutoLoadFile", &SettingsValues::AutoLoadFile, std::string()},
        {"General", "SurnameStyle", &SettingsValues::SurnameStyle, int32_t{2}},
        {"General", "SurnamePosn", &SettingsValues::SurnamePosn, int32_t{2}},
        {"General", "dirLast", &SettingsValues::dirLast, std::string()},
        {"General", "dirPage", &SettingsValues::dirPage, std::string()},
        {"General", "Language", &SettingsValues::Language, std::string()},
        {"General", "StopAtLimits", &SettingsValues::StopAtLimits, false},
        {"General", "ByteNameOrder", &SettingsValues::ByteNameOrder, false},
        {"Tree", "ViewDates", &SettingsValues::ViewDates, false},
        {"Tree", "ViewSurnames", &SettingsValues::ViewSurnames, false},
        {"Tree", "ViewDescendentMark", &SettingsValues::ViewDescendentMark, false},
        {"Tree", "ViewMainLine", &SettingsValues::ViewMainLine, false},
        {"Tree", "ViewNoSpouse", &SettingsValues::ViewNoSpouse, false},
        {"Tree", "BackColour", &SettingsValues::BackColour, false},
        {"Tree", "FontSize", &SettingsValues::FontSize, int32_t{2}},
        {"Tree", "WhitePaper", &SettingsValues::WhitePaper, false},
    };
    // Built once, at the first call: the rows above plus one for each check threshold, so the
    // threshold names and defaults are not repeated here.
    static const std::vector<SettingDeclaration> withCheck = [] {
        std::vector<SettingDeclaration> all = table;
        all.reserve(table.size() + check::kCheckThresholds.size());
        const check::CheckOptions defaults;
        for (const check::CheckThreshold& t : check::kCheckThresholds) {
            // Names the int32_t alternative outright; the next line fills in the value from a
            // default CheckOptions.
            SettingDeclaration d{"Check", t.name, t.member, SettingDeclaration::Default(std::in_place_type<int32_t>)};
            std::get<int32_t>(d.byDefault) = defaults.*t.member;
            all.push_back(std::move(d));
        }
        return all;
    }();
    return withCheck;
}

namespace {

// The value a member of the table stands for: a threshold of the check lives
// in the settings' CheckOptions.
template <typename S, typename M>
auto& settingField(S& s, M member) {
    // A pointer to a CheckOptions member cannot be applied to SettingsValues, so the branch has to
    // be chosen at compile time.
    if constexpr (std::is_same_v<M, int32_t check::CheckOptions::*>)
        return s.check.*member;
    else
        return s.*member;
}

}  // namespace

SettingsValues::SettingsValues() {
    for (const SettingDeclaration& d : settingsTable())
        std::visit(
            [this, &d](auto member) {
                using T = std::remove_reference_t<decltype(settingField(*this, member))>;
                // std::get throws when a row's default is not of its member's exact type, which is
                // why the table spells out int32_t{2} and std::string().
                settingField(*this, member) = std::get<T>(d.byDefault);
            },
            d.member);
}

namespace {

// Any group other than "General" and "Check" gets the tree key.
const char* keyOfGroup(const std::string& group) {
    if (group == "General") return kGeneralKey;
    return group == "Check" ? kCheckKey : kTreeKey;
}

// The stored kind of a member's type.
template <typename T>
constexpr const char* kindOf() {
    if constexpr (std::is_same_v<T, std::string>) return "S";
    if constexpr (std::is_same_v<T, int32_t>) return "D";
    return "B";
}

void loadRecentFiles(RecentFiles& rf, const SettingsBackend& store) {
    auto text = [&store](const std::string& name) {
        SettingValue v;
        readSetting(store, kSettingsHive, kGeneralKey, name, "S", std::string(), v);
        return std::get<std::string>(v);
    };
    // The list ends at the first place that is blank; a place that is blank
    // but not empty still counts, as the list was always read that way.
    int i = 1;
    for (;; ++i) {
        rf.paths[i] = text(recentFileValueName(i));
        if (trimBlanks(rf.paths[i]).empty() || i == RecentFiles::kPlaces) break;
    }
    // With "a", "b" and an empty third place, i stops at 3 and count is 2; a third place holding
    // one blank makes it 3. Places after the stop are not read and keep what they held.
    rf.count = rf.paths[i].empty() ? i - 1 : i;
}

void loadGroup(SettingsValues& s, const SettingsBackend& store, const std::string& group) {
    if (group == "General") loadRecentFiles(s.recentFiles, store);
    for (const SettingDeclaration& d : settingsTable()) {
        if (group != d.group) continue;
        std::visit(
            [&](auto member) {
                using T = std::remove_reference_t<decltype(settingField(s, member))>;
                SettingValue v;
                readSetting(store, kSettingsHive, keyOfGroup(d.group), d.name, kindOf<T>(), std::get<T>(d.byDefault),
                            v);
                settingField(s, member) = std::get<T>(v);
            },
            d.member);
    }
    // A threshold no check could use (a negative age, a hand-edited typo) is
    // taken as its default, as the dialog could not show it.
    if (group == "Check") {
        const check::CheckOptions defaults;
        // Both limits are allowed values, and one outside them is replaced, not clamped: a stored
        // OldAge of 151 becomes 90, while 150 stays.
        for (const check::CheckThreshold& t : check::kCheckThresholds)
            if (s.check.*t.member < t.least || s.check.*t.member > t.most) s.check.*t.member = defaults.*t.member;
    }
}

}  // namespace

bool isBooleanSetting(const std::string& keyPath, const std::string& name) {
    for (const SettingDeclaration& d : settingsTable())
        if (keyPath == keyOfGroup(d.group) && name == d.name)
            return std::holds_alternative<bool SettingsValues::*>(d.member);
    return false;
}

// The recent file names have no row in the table, so they are tried first; an unknown name gives
// false.
bool isTextSetting(const std::string& keyPath, const std::string& name) {
    if (keyPath == kGeneralKey)
        for (int i = 1; i <= RecentFiles::kPlaces; ++i)
            if (name == recentFileValueName(i)) return true;
    for (const SettingDeclaration& d : settingsTable())
        if (keyPath == keyOfGroup(d.group) && name == d.name)
            return std::holds_alternative<std::string SettingsValues::*>(d.member);
    return false;
}

std::string recentFileValueName(int place) { return "fPrev " + std::to_string(place); }

// Group names are case-sensitive, and an unknown one loads nothing.
void loadSettings(SettingsValues& settings, const SettingsBackend& store, const std::string& group) {
    if (group == "General" || group == "ALL") loadGroup(settings, store, "General");
    if (group == "Tree" || group == "ALL") loadGroup(settings, store, "Tree");
    if (group == "Check" || group == "ALL") loadGroup(settings, store, "Check");
}

void saveSettings(const SettingsValues& s, SettingsBackend& store) {
    // A value the store refuses (a number beyond 16 bits) is left out, and
    // the rest are written: whether the settings are kept is the file's
    // write, which the caller looks at.
    const RecentFiles& rf = s.recentFiles;
    // Every place is written, those past count as empty text, so that entries of a formerly longer
    // list do not come back at the next load.
    for (int i = 1; i <= RecentFiles::kPlaces; ++i)
        (void)writeSetting(store, kSettingsHive, kGeneralKey, recentFileValueName(i), "S",
                           i <= rf.count ? rf.paths[i] : std::string());
    // The settings are const here, so T is too; without remove_const_t, kindOf would match neither
    // text nor number and give "B" for all of them.
    for (const SettingDeclaration& d : settingsTable())
        std::visit(
            [&](auto member) {
                using T = std::remove_reference_t<decltype(settingField(s, member))>;
                (void)writeSetting(store, kSettingsHive, keyOfGroup(d.group), d.name, kindOf<std::remove_const_t<T>>(),
                                   settingField(s, member));
            },
            d.member);
}

// Adding "b" to a, b, c puts b first and carries a, then puts a second and carries b, which stops
// the loop: b, a, c, with count still 3.
void addRecentFile(RecentFiles& list, const std::string& path) {
    // Carrying the new path down the list until its old place is reached
    // removes the duplicate and shifts exactly the entries above it.
    std::string carry = path;
    bool stopped = false;
    // Runs one place past count, so paths needs a slot at kPlaces + 1 when the list is full.
    for (int i = 1; i <= list.count + 1; ++i) {
        std::swap(carry, list.paths[i]);
        // The comparison ignores case, so a path spelled differently replaces its old entry, and
        // the new spelling is kept.
        if (equalsIgnoreCase(list.paths[1], carry)) {
            stopped = true;
            break;
        }
    }
    // In a full list the oldest path has moved past kPlaces, outside count, and is thereby
    // dropped.
    if (!stopped && list.count < RecentFiles::kPlaces) ++list.count;
}

void removeRecentFile(RecentFiles& list, int place) {
    if (place < 1 || place > list.count) return;
    for (int i = place; i < list.count; ++i) list.paths[i] = std::move(list.paths[i + 1]);
    // The last place was moved from, or is itself the one removed, so it is cleared explicitly.
    list.paths[list.count].clear();
    --list.count;
}

// The number shown is one less than the place: place 1 holding "/tmp/a.ged" reads "&0 a.ged". The
// place is not checked.
std::string recentFileCaption(const RecentFiles& list, int place) {
    std::string caption = "&";
    caption += std::to_string(place - 1);
    caption += ' ';
    caption += splitPath(list.paths[place]).fileName;
    return caption;
}

// Either slash separates, and the folder part keeps its separator: "/tmp/a.ged" gives "a.ged" and
// "/tmp/".
SplitPath splitPath(const std::string& path) {
    const size_t sep = path.find_last_of("\\/");
    if (sep != std::string::npos) return {path.substr(sep + 1), path.substr(0, sep + 1)};
    const size_t colon = path.find(':');
    // A drive without a slash gets a backslash added: "C:a.ged" gives "a.ged" and "C:\".
    if (colon != std::string::npos) return {path.substr(colon + 1), path.substr(0, colon + 1) + "\\"};
    return {path, std::string()};
}

}  // namespace tovel
