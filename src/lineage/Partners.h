// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

#include "records/RecordStore.h"

namespace tovel {

// The one reading of a person's sex: "M" or "m" a man, "F" or "f" a woman,
// anything else (U, a missing line) unknown, which takes neutral words.
enum class Sex { Male, Female, Unknown };
inline Sex sexOf(const IndividualRecord& person) {
    if (person.sex == "M" || person.sex == "m") return Sex::Male;
    if (person.sex == "F" || person.sex == "f") return Sex::Female;
    return Sex::Unknown;
}
// The partner rule and the tree's family surname keep the stricter test of
// the files they were made for: only "M" is a man there.
inline bool isMale(const IndividualRecord& person) { return person.sex == "M"; }

// The partner the sex alone names in a family: the wife for a man, the
// husband for anyone else (0 when the family names none).
inline int32_t partnerBySex(const IndividualRecord& person, const FamilyRecord& family) {
    return isMale(person) ? family.wifeIndex : family.husbandIndex;
}

// The family's other partner. The sex line is often missing or not "M" for a
// husband, so the partner the person is not decides first; the sex decides
// only for a person the family names neither husband nor wife.
inline int32_t otherPartner(const RecordStore& store, const FamilyRecord& family, int32_t person) {
    if (person == family.husbandIndex) return family.wifeIndex;
    if (person == family.wifeIndex) return family.husbandIndex;
    return partnerBySex(store.ind(person), family);
}

}  // namespace tovel
