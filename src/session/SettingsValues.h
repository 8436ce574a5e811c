#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace tovel {

// The recent-files list: places 1 to 10 in use, place 11 takes the path that
// falls off the end; place 0 unused.
struct RecentFiles {
    static constexpr int kPlaces = 10;
    std::array<std::string, kPlaces + 2> paths;
    int32_t count = 0;
};

// The settings as the program holds them between loadSettings and saveSettings.
struct SettingsValues {
    RecentFiles recentFiles;
    std::string AutoLoadFile;
    int32_t SurnameStyle = 2;
    int32_t SurnamePosn = 2;
    std::string dirLast;
    bool ViewDates = false;
    bool ViewSurnames = false;
    bool ViewDescendentMark = false;
    bool ViewMainLine = false;
    bool ViewNoSpouse = false;
    bool BackColour = false;
    int32_t FontSize = 2;
};

}  // namespace tovel
