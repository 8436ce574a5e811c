#pragma once

#include <cstdint>

#include "records/RecordStore.h"

namespace tovel {

// The one test of a person's sex: only "M" is a man; a missing, lower-case or
// other sex line counts as a woman wherever a text or a partner depends on it.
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
