// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

#include "records/OneBasedTable.h"
#include "records/RecordStore.h"

namespace tovel {

// One entry of an ancestor list: an individual and its pedigree number
// (Ahnentafel: the person 1, the father of n 2n, the mother 2n+1).
struct AncestorEntry {
    int32_t individual = 0;
    int32_t pedigree = 0;
    // The entry whose parent this one is (0 for the person): the way back
    // down the line to the person.
    int32_t child = 0;
};

// An ancestor list: entries 1 to count() in generation order, entry 0 (and
// every number outside the list) the empty entry. It holds at most
// kCapacity entries (a store read whole: four for each person), and an
// ancestor whose pedigree number would not fit 32 bits is left out, so a
// pedigree that collapses into itself ends instead of growing without bound.
class AncestorList {
public:
    static constexpr int32_t kCapacity = 15000;

    int32_t count() const { return entries_.count(); }
    const AncestorEntry& operator[](int32_t i) const { return entries_[i]; }

    // The person, then every recorded parent of every entry in list order,
    // father before mother.
    static AncestorList of(const RecordStore& store, int32_t person);

private:
    OneBasedList<AncestorEntry> entries_;
};

// Number of times a pedigree number halves before it reaches 1.
int32_t generationDistance(int32_t pedigree);

// The first pair of equal individuals, smallest i first, then smallest j for
// that i; {0, 0} when the lists share nobody.
struct CommonAncestor {
    int32_t i = 0;
    int32_t j = 0;
};
CommonAncestor firstCommonAncestor(const AncestorList& a, const AncestorList& b);

}  // namespace tovel
