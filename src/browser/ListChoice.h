#pragma once

#include <cstdint>
#include <string>

#include "shell/MessageSink.h"
#include "shell/Tovel1.h"

namespace tovel {

// The position of "current individual" in the main window's list choice
// (kCombo2Items), where Enter in Text1 puts the choice.
inline constexpr int kCurrentIndividualChoice = 2;

// Combo2's choice at a position (-1 when nothing is selected), with Text1's
// text: asks the guard's question or shows its message, sets the current
// value from Text1 and sets the browser request as an opener does. True when
// the browser is to be shown; false when nothing is to happen.
bool chooseList(int32_t position, const std::string& text1, Tovel1& state, MessageSink& sink);

}  // namespace tovel
