// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "session/MessageSink.h"
#include "session/Tovel1.h"

namespace tovel {

// The pieces every report's text is made of: the number forms, the name
// tallies and the exchange sort that orders them.

inline constexpr const char* kTooManyIndividuals = "Too many individuals";
// namesCount refuses to count given names in larger files.
inline constexpr int32_t kNamesCountLimit = 10000;

// Refills the name tallies for "Surnames" or "GivenNames"; every call empties
// all three first, unless the file is too large for its given names.
void namesCount(const std::string& kind, Tovel1& state, MessageSink& sink);

// The number formats of the report lines.
enum class NumberPattern {
    Whole,      // "##"
    OneOrNone,  // "##.#": the decimal digit dropped when 0
    One,        // "##.0"
    UpToTwo,    // "#.##": trailing zeros dropped
};

// A whole number in decimal, a blank before it when it is not negative.
std::string countText(int32_t n);
// A value by a pattern: rounded half up on its 15 significant decimal digits,
// no integer digit when the integer part is 0, the decimal point always
// (except "##"). A value that is not finite is written as 0.
std::string patternText(double value, NumberPattern pattern);
// count × 100 / whole with its one decimal always written, and a 0 before
// the point when the whole number is 0 ("50.0", "0.0"); over a whole of 0
// it is "0.0".
std::string percentText(int32_t count, int32_t whole);

// The surname part of a name (from its first "/"), without its first and
// last character, trimmed of blanks; empty for a part shorter than two.
std::string bareSurname(const std::string& name);
// The same as a view into the name, for the tallies over every person.
std::string_view bareSurnameView(std::string_view name);

// The given names as nameDisplay shows them under npFirstGiven and
// npSecondGiven (the surname settings play no part there), read off the name
// without making either text: the reports look at them for every person.
struct GivenNameParts {
    // A name of blanks alone, shown as "?" under either flag.
    bool unnamed = true;
    // Shown under npFirstGiven as it stands.
    std::string_view first;
    // Shown under npSecondGiven after a blank; nothing is shown when empty.
    std::string_view second;
};
GivenNameParts givenNameParts(std::string_view name);

// The entries of a tally from position 1 in the order the descending-count
// exchange sort leaves them (equal counts are not in name order).
std::vector<const NameTallyEntry*> frequencyOrder(const NameTally& tally);

// Appends to text the tally's names, each followed by ", ", then a line break.
void appendNameList(std::string& text, const NameTally& tally, const std::string& lineBreak);
// Appends one line "name (count)" per entry, in frequencyOrder.
void appendFrequencyLines(std::string& text, const NameTally& tally, const std::string& lineBreak);

}  // namespace tovel
