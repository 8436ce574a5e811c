#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "shell/MessageSink.h"
#include "shell/Tovel1.h"

namespace tovel {

// The items of the main window's list choice (Combo2), by position.
inline constexpr std::array<const char*, 10> kListChoiceItems = {
    "all individuals",
    "all families",
    "current individual",
    "current family",
    "all notes",
    "all sources",
    "all occupations",
    "all birthdates and places",
    "all death dates and places",
    "all marriage dates and places",
};

inline constexpr int kCurrentIndividualChoice = 2;

// Combo2's choice at a position (-1 when nothing is selected), with Text1's
// text: asks the guard's question or shows its message, sets the current
// value from Text1 and sets the browser request as an opener does. True when
// the browser is to be shown; false when nothing is to happen.
bool chooseList(int32_t position, const std::string& text1, Tovel1& state, MessageSink& sink);

// A record number typed by the user: the rounded number at the start of the
// text, or 0 (the empty record) when it lies outside 0 to the capacity.
int32_t typedRecordIndex(const std::string& text, int32_t capacity);

}  // namespace tovel
