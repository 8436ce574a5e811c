// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "records/Tr.h"

#include "session/MessageSink.h"
#include "session/Requests.h"
#include "session/Tovel1.h"

namespace tovel {

// Items of the main window's list choice, in their order.
inline constexpr std::array<const char*, 13> kCombo2Items = {TOVEL_TR("Tovel", "all individuals"),
                                                             TOVEL_TR("Tovel", "all families"),
                                                             TOVEL_TR("Tovel", "current individual"),
                                                             TOVEL_TR("Tovel", "current family"),
                                                             TOVEL_TR("Tovel", "all notes"),
                                                             TOVEL_TR("Tovel", "all sources"),
                                                             TOVEL_TR("Tovel", "all occupations"),
                                                             TOVEL_TR("Tovel", "all birthdates and places"),
                                                             TOVEL_TR("Tovel", "all death dates and places"),
                                                             TOVEL_TR("Tovel", "all marriage dates and places"),
                                                             TOVEL_TR("Tovel", "all places"),
                                                             TOVEL_TR("Tovel", "all surnames"),
                                                             TOVEL_TR("Tovel", "all events")};

// The record index typed in Text1. A text that is not a number, or a number
// outside 0 to the individuals' capacity (or beyond 32 bits), is 0; a store
// read whole gives its own (RecordStore::individualLimit).
int32_t text1Number(const std::string& text, int32_t capacity = kMaxIndividuals);

// The position of "current individual" in the main window's list choice
// (kCombo2Items), where Enter in Text1 puts the choice.
inline constexpr int kCurrentIndividualChoice = 2;

// Combo2's choice at a position (-1 when nothing is selected), with Text1's
// text: asks the guard's question or shows its message, and gives the
// browser's request, Text1's record in it, as an opener does. None when
// nothing is to happen.
std::optional<BrowserRequest> chooseList(int32_t position, const std::string& text1, const Tovel1& state,
                                         MessageSink& sink);

}  // namespace tovel
