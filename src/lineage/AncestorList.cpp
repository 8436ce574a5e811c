// SPDX-License-Identifier: GPL-3.0-or-later
#include "lineage/AncestorList.h"

#include <algorithm>
#include <limits>
#include <utility>
#include <vector>

namespace tovel {

// Links are followed through the indexes the load resolved (lookupInd and
// lookupFam of each number, done once): a full list then costs a fraction of
// a millisecond instead of some thirty thousand bisections.
AncestorList AncestorList::of(const RecordStore& store, int32_t person) {
    AncestorList list;
    list.entries_.reserve(64);
    list.entries_.append({person, 1, 0});
    // A file read whole may hold more lines of ancestry than the capacity:
    // the list may then grow with the file, a few entries for each person.
    const int32_t capacity =
        store.wholeFile ? static_cast<int32_t>(std::clamp<int64_t>(int64_t{4} * store.IndividualCount, kCapacity,
                                                                   std::numeric_limits<int32_t>::max() / 2))
                        : kCapacity;
    int32_t from = 0;
    auto append = [&list, &from, capacity](int32_t individual, int64_t pedigree) {
        if (individual == 0 || list.count() >= capacity) return;
        if (pedigree > std::numeric_limits<int32_t>::max()) return;
        list.entries_.append({individual, static_cast<int32_t>(pedigree), from});
    };
    // Entries appended while the list is walked are walked in their turn.
    for (int32_t p = 1; p <= list.count() && list.count() < capacity; ++p) {
        const AncestorEntry e = list.entries_[p];
        const FamilyRecord& parents = store.fam(store.ind(e.individual).parentFamilyIndex);
        const int64_t n = e.pedigree;
        from = p;
        append(parents.husbandIndex, 2 * n);
        append(parents.wifeIndex, 2 * n + 1);
    }
    return list;
}

int32_t generationDistance(int32_t pedigree) {
    int32_t d = 0;
    while (pedigree > 1) {
        pedigree /= 2;
        ++d;
    }
    return d;
}

CommonAncestor firstCommonAncestor(const AncestorList& a, const AncestorList& b) {
    // b's entries sorted by individual, then by place, so that each entry of
    // a is looked up once instead of compared with all of b, and the first
    // place of an individual standing in b more than once is the one found.
    std::vector<std::pair<int32_t, int32_t>> inB;
    inB.reserve(static_cast<size_t>(b.count()));
    for (int32_t j = 1; j <= b.count(); ++j) inB.emplace_back(b[j].individual, j);
    std::sort(inB.begin(), inB.end());
    for (int32_t i = 1; i <= a.count(); ++i) {
        const int32_t individual = a[i].individual;
        auto it = std::lower_bound(inB.begin(), inB.end(), std::pair<int32_t, int32_t>{individual, 0});
        if (it != inB.end() && it->first == individual) return {i, it->second};
    }
    return {};
}

}  // namespace tovel
