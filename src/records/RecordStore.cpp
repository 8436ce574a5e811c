// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/RecordStore.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <new>
#include <vector>

namespace tovel {

// Out of line: the reader's loop stays small for the many records without.
IndividualExtras& ExtrasHandle::makeIn(RecordArena& arena) {
    // Eight is the alignment allocate8 is relied on for here; a field with stricter alignment
    // stops the build rather than giving a misplaced block.
    static_assert(alignof(IndividualExtras) <= 8);
    // The aligned address leaves bit 0, the kOwned mark, clear. So release() leaves this block
    // alone, and a later own() copies it before writing.
    bits_ = reinterpret_cast<uintptr_t>(new (arena.allocate8(sizeof(IndividualExtras))) IndividualExtras());
    return *block();
}

void RecordStore::prepareCounts() {
    // One more than the records, as positions start at 1 and entry 0 is unused: 40000 individuals
    // need 40001 entries.
    const size_t wanted = static_cast<size_t>(individuals.filled()) + 1;
    // Grows only, so counts already stored survive added records. Growing may move the table,
    // which ends references countsAt gave earlier.
    if (counts_.size() < wanted) counts_.resize(wanted);
}

CachedCounts& RecordStore::countsAt(int32_t i) {
    if (i < 1 || i > individuals.filled()) {
        // One scratch entry serves all bad positions and is wiped on each such call, so nothing
        // written to it is seen by the next.
        countsScratch_ = {};
        return countsScratch_;
    }
    prepareCounts();
    return counts_[static_cast<size_t>(i)];
}

void RecordStore::resetStore() {
    individuals.clear();
    families.clear();
    sources.clear();
    notes.clear();
    // Replaced after the records are cleared, since their texts lie in the old arena. That one
    // lives on while a copy of the store shares it.
    arena = std::make_shared<RecordArena>();
    loadedFile = LoadedFile{};
    individualLimitWarned = familyLimitWarned = sourceLimitWarned = noteLimitWarned = false;
    everyCountStored = everyCountTried = false;
    counts_.clear();
    counts_.shrink_to_fit();
    GedcomVersion.clear();
    HeaderDate.clear();
    CharacterSet.clear();
    surnameTally.clear();
    firstNameTally.clear();
    secondNameTally.clear();
    // An index is checked by record count alone, so one kept from the last file would pass for a
    // new file of equal size.
    indIndex_ = NumberIndex{};
    famIndex_ = NumberIndex{};
}

template <typename NumberAt>
int32_t RecordStore::lookupBy(NumberAt numberAt, int32_t count, int32_t filled, NumberIndex& index,
                              RecordNumber number) {
    if (number == kNoPointer) return 0;
    if (count <= 0) return 0;
    // The public counts can exceed the records held, as after resetStore. Unclamped,
    // resolvePointers would read past its number vectors.
    if (count > filled) count = filled;
    if (count <= 0) return 0;
    // The bisection's answer stands whenever it finds the number, so files
    // whose numbers ascend behave exactly as they always did.
    int32_t lo = 1, hi = count;
    // For 50 in 10, 20, 30, 40, 50 the probes are positions 3 and 4, then hi, 5. As lo moves to m
    // and not past it, a gap of one would never close, hence the separate look at hi.
    for (;;) {
        int32_t m = lo + (hi - lo) / 2;
        RecordNumber mv = numberAt(m);
        if (mv == number) return m;
        if (hi - lo <= 1) {
            if (numberAt(hi) == number) return hi;
            break;
        }
        if (mv < number)
            lo = m;
        else
            hi = m;
    }
    // Files numbered out of order: answer from the first record in file order.
    if (!index.valid || index.builtFor != count) {
        index.first.clear();
        index.first.reserve(static_cast<size_t>(count) * 2);
        // emplace leaves a number already present alone, so the lowest position wins. In 30, 10,
        // 20 the bisection misses 30 and this index gives 1.
        for (int32_t i = 1; i <= count; ++i) index.first.emplace(numberAt(i), i);
        index.builtFor = count;
        index.valid = true;
    }
    auto it = index.first.find(number);
    return it == index.first.end() ? 0 : it->second;
}

template <typename Coll>
int32_t RecordStore::lookup(const Coll& coll, int32_t count, NumberIndex& index, RecordNumber number) {
    return lookupBy([&coll](int32_t i) { return coll[i].number; }, count, coll.filled(), index, number);
}

int32_t RecordStore::lookupInd(RecordNumber number) const {
    // Const, yet a miss may build the mutable indIndex_, so threads must not look up in one store
    // at the same time.
    return lookup(individuals, IndividualCount, indIndex_, number);
}

int32_t RecordStore::lookupFam(RecordNumber number) const { return lookup(families, FamilyCount, famIndex_, number); }

int32_t RecordStore::lookupNoteXref(std::string_view xref) const {
    const int32_t count = std::min(NoteCount, notes.filled());
    for (int32_t i = 1; i <= count; ++i)
        if (notes[i].xref == xref) return i;
    return 0;
}

int32_t RecordStore::lookupSourceXref(std::string_view xref) const {
    const int32_t count = std::min(SourceCount, sources.filled());
    for (int32_t i = 1; i <= count; ++i)
        if (sources[i].xref == xref) return i;
    return 0;
}

IndividualRecord& RecordStore::addIndividual(RecordNumber number) {
    IndividualRecord& r = individuals.append();
    r.number = number;
    // Taken from the collection rather than raised by one, which also corrects a count left over
    // from before resetStore.
    IndividualCount = individuals.filled();
    indIndex_.valid = false;
    return r;
}

FamilyRecord& RecordStore::addFamily(RecordNumber number) {
    FamilyRecord& r = families.append();
    r.number = number;
    FamilyCount = families.filled();
    famIndex_.valid = false;
    return r;
}

SourceRecord& RecordStore::addSource(RecordNumber number) {
    SourceRecord& r = sources.append();
    // No index to drop here: lookupSourceXref scans the records, and the caller fills in xref
    // itself.
    r.number = number;
    SourceCount = sources.filled();
    return r;
}

NoteRecord& RecordStore::addNote(RecordNumber number) {
    NoteRecord& r = notes.append();
    r.number = number;
    NoteCount = notes.filled();
    return r;
}

void RecordStore::resolvePointers() {
    // Numbers may have been changed in place since the indexes were built, which a comparison of
    // counts cannot notice.
    indIndex_.valid = false;
    famIndex_.valid = false;
    // The same lookups over the numbers laid out side by side: a bisection
    // probing 40000 records of a few hundred bytes each misses the cache at
    // every step.
    auto numbersOf = [](const auto& coll) {
        std::vector<RecordNumber> numbers(static_cast<size_t>(coll.filled()) + 1);
        for (int32_t i = 1; i <= coll.filled(); ++i) numbers[static_cast<size_t>(i)] = coll[i].number;
        return numbers;
    };
    const std::vector<RecordNumber> indNumbers = numbersOf(individuals), famNumbers = numbersOf(families);
    auto fam = [&](RecordNumber number) {
        return lookupBy([&](int32_t i) { return famNumbers[static_cast<size_t>(i)]; }, FamilyCount, families.filled(),
                        famIndex_, number);
    };
    auto ind = [&](RecordNumber number) {
        return lookupBy([&](int32_t i) { return indNumbers[static_cast<size_t>(i)]; }, IndividualCount,
                        individuals.filled(), indIndex_, number);
    };
    for (int32_t i = 1; i <= IndividualCount; ++i) {
        IndividualRecord& r = individuals.at(i);
        // Bounded by the slots held as well: a count of 12 with 10 slots held resolves 10.
        for (int k = 1; k <= r.spouseFamilyCount && k <= r.spouseFamilyNumbers.held(); ++k)
            r.spouseFamilyIndexes[k] = fam(r.spouseFamilyNumbers[k]);
        // Written even when nothing is found, so a record without a parent family number loses any
        // index it had.
        r.parentFamilyIndex = fam(r.parentFamilyNumber);
    }
    for (int32_t i = 1; i <= FamilyCount; ++i) {
        FamilyRecord& f = families.at(i);
        f.husbandIndex = ind(f.husbandNumber);
        f.wifeIndex = ind(f.wifeNumber);
        for (int k = 1; k <= f.childCount && k <= f.childNumbers.held(); ++k)
            f.childIndexes[k] = ind(f.childNumbers[k]);
    }
}

RecordNumber digitsToNumber(std::string_view text) {
    constexpr RecordNumber kMax = std::numeric_limits<RecordNumber>::max();
    RecordNumber n = 0;
    for (char c : text) {
        // Everything but digits is skipped, a minus sign too: "@I12A3@" gives 123 and "-5" gives
        // 5, so the result is never negative.
        if (c < '0' || c > '9') continue;
        const int d = c - '0';
        // Tested before multiplying, as signed overflow is undefined. With n at
        // 922337203685477580, a 7 still fits and gives exactly the maximum, while an 8 returns it
        // here.
        if (n > (kMax - d) / 10) return kMax;
        n = n * 10 + d;
    }
    return n;
}

}  // namespace tovel
