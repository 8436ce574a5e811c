// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "records/Tr.h"

#include "dates/Dates.h"
#include "session/Tovel1.h"

namespace tovel {

// The record questions in the order of their list; the position is the
// question's number.
inline constexpr std::array<const char*, 15> kQuestionItems = {
    TOVEL_TR("Tovel", "Earliest born"),
    TOVEL_TR("Tovel", "Latest born"),
    TOVEL_TR("Tovel", "Oldest person at death"),
    TOVEL_TR("Tovel", "Youngest person at death"),
    TOVEL_TR("Tovel", "Families with more than N children"),
    TOVEL_TR("Tovel", "Families with less than N children"),
    TOVEL_TR("Tovel", "People who married more than N times"),
    TOVEL_TR("Tovel", "Person with most descendents"),
    TOVEL_TR("Tovel", "People with more than N descendents"),
    TOVEL_TR("Tovel", "Largest age gap at marriage"),
    TOVEL_TR("Tovel", "Oldest person at marriage"),
    TOVEL_TR("Tovel", "Youngest person at marriage"),
    TOVEL_TR("Tovel", "Families with children born before marriage"),
    TOVEL_TR("Tovel", "Families with twins"),
    TOVEL_TR("Tovel", "Largest age gap btw 1st and last child"),
};

inline constexpr int32_t kQuestionCount = static_cast<int32_t>(kQuestionItems.size());
inline constexpr int32_t kMostDescendentsQuestion = 7;

// The questions that wait for N and "Go >>".
bool questionTakesN(int32_t q);

// A text that is a whole number as typed: blanks around it, an optional sign,
// digits with at most one decimal point, an optional exponent.
bool isNumberText(std::string_view text);

// N as the questions read it: the text's leading number, rounded halves to
// even. Kept as a double so that no typed number overflows a comparison.
double questionParameter(std::string_view text);

// A date text for a DateParts: the day without leading zero, the month's
// three letters and the year (7 MAR 2031).
std::string dateText(const DateParts& date);

// The question's own pass over the store, for every question that runs on
// being picked (0 to 3 and 9 to 14): fills FoundIndividuals or FoundFamilies
// and sets FoundTotal. The best-value questions start from, and move, the
// current individual (the current family for question 9).
void runQuestion(Tovel1& state, int32_t q);

// The questions of "Go >>": each fills one list (the other three emptied)
// and sets FoundTotal.
void familiesWithChildren(Tovel1& state, double n, bool moreThan);
void peopleMarriedMoreThan(Tovel1& state, double n);
// Descendants are counted once per person and kept in the record, so the
// first run over a store walks it and later runs only read.
void personWithMostDescendents(Tovel1& state);
void peopleWithMoreDescendents(Tovel1& state, double n);

}  // namespace tovel
