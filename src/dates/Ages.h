// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>

#include "dates/Dates.h"
#include "records/Tr.h"

namespace tovel {

class RecordStore;
struct IndividualRecord;

// Age in whole years from birth to death, or to today when there is no death
// date; -1 when it cannot be worked out. basis is set as the age is measured.
int32_t ageCalc(std::string_view birthDate, std::string_view deathDate, std::string& basis, const DateParts& today);

inline constexpr const char* kDeceasedBasis = TOVEL_TR("Tovel", "deceased");

// The age a person's page shows, read as a genealogist reads the dates: a
// qualified date (ABT 1850, BEF ..., a range by its first year) gives its
// year and makes the age approximate; a death recorded without a usable
// date gives no age to today but the basis "deceased".
// A date before or after a day (BEF, AFT) bounds the age on one side only,
// and a range (BET ... AND ...) on both: the age is then "over", "under" or
// "between" rather than about a number.
enum class AgeBound { Exact, Over, Under, Between };
struct PersonAge {
    int32_t years = -1;  // -1 when there is none
    std::string basis;   // empty when the birth date gives nothing
    bool approximate = false;
    AgeBound bound = AgeBound::Exact;
    // Over: the age is more than years; Under: less than years; Between:
    // from years to upTo, both included.
    int32_t upTo = 0;
};
PersonAge personAge(const IndividualRecord& person, const DateParts& today);

// The short life span written after a name, e.g. "(b.1850  d.1910)"; may be empty.
std::string lifeSpanText(const RecordStore& store, int32_t individual, const DateParts& today);

}  // namespace tovel
