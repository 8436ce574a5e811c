#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tovel {

// Flag bits saying which parts of a name to show.
enum NameParts : int32_t {
    npSurname = 1,
    npFirstGiven = 2,
    npSecondGiven = 4,
    npFirstInitial = 8,
    npSecondInitial = 16,
    npAllGiven = 32,
};

// The display form of a stored NAME value under the two surname settings.
// The styles that change case do so in the code page of the file's character
// set (the header's CHAR value) when the name is not UTF-8; without it, only
// ASCII letters of such a name change case.
std::string nameDisplay(const std::string& name, int32_t flags, int32_t surnameStyle, int32_t surnamePosn,
                        std::string_view characterSet);
std::string nameDisplay(const std::string& name, int32_t flags, int32_t surnameStyle, int32_t surnamePosn);

}  // namespace tovel
