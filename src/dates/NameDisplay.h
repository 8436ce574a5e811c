// SPDX-License-Identifier: GPL-3.0-or-later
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

// A NAME value cut into its parts: the given part (before the first "/",
// with the blank that stands before it), the surname part (from that "/" to
// the closing "/", both slashes kept; to the end when there is no closing
// one) and the suffix written after the closing slash (Jr., III), trimmed.
struct NameSplit {
    std::string_view given;
    std::string_view surname;
    std::string_view suffix;
};
NameSplit splitName(std::string_view name);

// The display form of a stored NAME value under the two surname settings.
// The styles that change case do so in the code page of the file's character
// set (the header's CHAR value) when the name is not UTF-8; without it, only
// ASCII letters of such a name change case.
std::string nameDisplay(std::string_view name, int32_t flags, int32_t surnameStyle, int32_t surnamePosn,
                        std::string_view characterSet);
std::string nameDisplay(std::string_view name, int32_t flags, int32_t surnameStyle, int32_t surnamePosn);
// The same, written at the end of out: a list's rows are written straight
// into the text printed.
void appendNameDisplay(std::string& out, std::string_view name, int32_t flags, int32_t surnameStyle,
                       int32_t surnamePosn, std::string_view characterSet);

}  // namespace tovel
