#pragma once

#include <cstdint>
#include <string>

#include "dates/Dates.h"

namespace tovel {

class RecordStore;

// Age in whole years from birth to death, or to today when there is no death
// date; -1 when it cannot be worked out. basis is set as the age is measured.
int32_t ageCalc(const std::string& birthDate, const std::string& deathDate, std::string& basis, const DateParts& today);

// The short life span written after a name, e.g. "(b.1850  d.1910)"; may be empty.
std::string lifeSpanText(const RecordStore& store, int32_t individual, const DateParts& today);

}  // namespace tovel
