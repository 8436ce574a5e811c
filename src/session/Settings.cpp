#include "session/Settings.h"

#include "records/Casing.h"
#include "records/TextValue.h"

namespace tovel {

namespace {

struct Reader {
    const SettingsBackend& store;
    const char* key;
    std::string text(const std::string& name) const {
        SettingValue v;
        readSetting(store, kSettingsHive, key, name, "S", std::string(), v);
        return std::get<std::string>(v);
    }
    int32_t number(const std::string& name, int32_t def) const {
        SettingValue v;
        readSetting(store, kSettingsHive, key, name, "D", def, v);
        return std::get<int32_t>(v);
    }
    bool boolean(const std::string& name) const {
        SettingValue v;
        readSetting(store, kSettingsHive, key, name, "B", false, v);
        return std::get<bool>(v);
    }
};

void loadGeneral(SettingsValues& s, const SettingsBackend& store) {
    Reader r{store, kGeneralKey};
    RecentFiles& rf = s.recentFiles;
    // The list ends at the first place that is blank; a place that is blank
    // but not empty still counts, as the list was always read that way.
    int i = 1;
    for (;; ++i) {
        rf.paths[i] = r.text(recentFileValueName(i));
        if (trimBlanks(rf.paths[i]).empty() || i == RecentFiles::kPlaces) break;
    }
    rf.count = rf.paths[i].empty() ? i - 1 : i;
    s.AutoLoadFile = r.text("AutoLoadFile");
    s.SurnameStyle = r.number("SurnameStyle", 2);
    s.SurnamePosn = r.number("SurnamePosn", 2);
    s.dirLast = r.text("dirLast");
}

void loadTree(SettingsValues& s, const SettingsBackend& store) {
    Reader r{store, kTreeKey};
    s.ViewDates = r.boolean("ViewDates");
    s.ViewSurnames = r.boolean("ViewSurnames");
    s.ViewDescendentMark = r.boolean("ViewDescendentMark");
    s.ViewMainLine = r.boolean("ViewMainLine");
    s.ViewNoSpouse = r.boolean("ViewNoSpouse");
    s.BackColour = r.boolean("BackColour");
    s.FontSize = r.number("FontSize", 2);
}

}  // namespace

std::string recentFileValueName(int place) { return "fPrev " + std::to_string(place); }

void loadSettings(SettingsValues& settings, const SettingsBackend& store, const std::string& group) {
    if (group == "General" || group == "ALL") loadGeneral(settings, store);
    if (group == "Tree" || group == "ALL") loadTree(settings, store);
}

void saveSettings(const SettingsValues& s, SettingsBackend& store) {
    auto put = [&store](const char* key, const std::string& name, const char* kind, const SettingValue& v) {
        writeSetting(store, kSettingsHive, key, name, kind, v);
    };
    const RecentFiles& rf = s.recentFiles;
    for (int i = 1; i <= RecentFiles::kPlaces; ++i)
        put(kGeneralKey, recentFileValueName(i), "S", i <= rf.count ? rf.paths[i] : std::string());
    put(kGeneralKey, "AutoLoadFile", "S", s.AutoLoadFile);
    put(kGeneralKey, "SurnameStyle", "D", s.SurnameStyle);
    put(kGeneralKey, "SurnamePosn", "D", s.SurnamePosn);
    put(kGeneralKey, "dirLast", "S", s.dirLast);
    put(kTreeKey, "ViewDates", "B", s.ViewDates);
    put(kTreeKey, "ViewSurnames", "B", s.ViewSurnames);
    put(kTreeKey, "ViewDescendentMark", "B", s.ViewDescendentMark);
    put(kTreeKey, "ViewMainLine", "B", s.ViewMainLine);
    put(kTreeKey, "ViewNoSpouse", "B", s.ViewNoSpouse);
    put(kTreeKey, "BackColour", "B", s.BackColour);
    put(kTreeKey, "FontSize", "D", s.FontSize);
}

void addRecentFile(RecentFiles& list, const std::string& path) {
    // Carrying the new path down the list until its old place is reached
    // removes the duplicate and shifts exactly the entries above it.
    std::string carry = path;
    bool stopped = false;
    for (int i = 1; i <= list.count + 1; ++i) {
        std::swap(carry, list.paths[i]);
        if (equalsIgnoreCase(list.paths[1], carry)) {
            stopped = true;
            break;
        }
    }
    if (!stopped && list.count < RecentFiles::kPlaces) ++list.count;
}

std::string recentFileCaption(const RecentFiles& list, int place) {
    std::string caption = "&";
    caption += std::to_string(place - 1);
    caption += ' ';
    caption += splitPath(list.paths[place]).fileName;
    return caption;
}

SplitPath splitPath(const std::string& path) {
    const size_t sep = path.find_last_of("\\/");
    if (sep != std::string::npos) return {path.substr(sep + 1), path.substr(0, sep + 1)};
    const size_t colon = path.find(':');
    if (colon != std::string::npos) return {path.substr(colon + 1), path.substr(0, colon + 1) + "\\"};
    return {path, std::string()};
}

}  // namespace tovel
