// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>

namespace tovel::check {

// The thresholds of the file check's chronology rules, in years unless said
// otherwise; here, under the check, as the settings hold them.
struct CheckOptions {
    int32_t oldAge = 90;            // age at death
    int32_t youngMarriage = 17;     // age at marriage, least
    int32_t oldMarriage = 50;       // age at marriage, most
    int32_t youngMother = 17;       // mother's age at a child's birth, least
    int32_t oldMother = 48;         // and most
    int32_t youngFather = 18;       // father's age at a child's birth, least
    int32_t oldFather = 65;         // and most
    int32_t spouseAgeGap = 30;      // between the partners of a family
    int32_t childSpacing = 8;       // between children born one after another
    int32_t childrenSpan = 25;      // between the first child's birth and the last's
    int32_t maxSpouses = 3;         // families as a partner
    int32_t maxChildren = 20;       // children of one family
    int32_t longWidowhood = 30;     // a partner living on after the other's death, unmarried again
    int32_t noDeathAge = 110;       // alive by the dates, older than this today
    int32_t fatherDeathDays = 294;  // a child may be born this long after its father's death
};

// One threshold as the settings store it and the options dialog offers it:
// its value name in the settings file's [Check] group and the values it may
// take. A stored value outside them is taken as the default.
struct CheckThreshold {
    const char* name;
    int32_t CheckOptions::*member;
    int32_t least;
    int32_t most;
};

inline constexpr std::array<CheckThreshold, 15> kCheckThresholds = {{
    {"OldAge", &CheckOptions::oldAge, 1, 150},
    {"YoungMarriage", &CheckOptions::youngMarriage, 0, 150},
    {"OldMarriage", &CheckOptions::oldMarriage, 1, 150},
    {"YoungMother", &CheckOptions::youngMother, 0, 150},
    {"OldMother", &CheckOptions::oldMother, 1, 150},
    {"YoungFather", &CheckOptions::youngFather, 0, 150},
    {"OldFather", &CheckOptions::oldFather, 1, 150},
    {"SpouseAgeGap", &CheckOptions::spouseAgeGap, 1, 150},
    {"ChildSpacing", &CheckOptions::childSpacing, 1, 150},
    {"ChildrenSpan", &CheckOptions::childrenSpan, 1, 150},
    {"MaxSpouses", &CheckOptions::maxSpouses, 1, 99},
    {"MaxChildren", &CheckOptions::maxChildren, 1, 99},
    {"LongWidowhood", &CheckOptions::longWidowhood, 1, 150},
    {"NoDeathAge", &CheckOptions::noDeathAge, 1, 200},
    {"FatherDeathDays", &CheckOptions::fatherDeathDays, 0, 3650},
}};

}  // namespace tovel::check
