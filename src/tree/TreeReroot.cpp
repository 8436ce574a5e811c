// SPDX-License-Identifier: GPL-3.0-or-later
#include "tree/TreeReroot.h"

#include <algorithm>
#include <climits>
#include <utility>

namespace tovel {

namespace {

constexpr int32_t kPersons = TreeState::kMaxPersonNodes;
constexpr int32_t kFamilies = TreeState::kMaxFamilyNodes;

bool isPersonEntry(int64_t i) { return i >= 1 && i <= kPersons; }
bool isFamilyEntry(int64_t i) { return i >= 1 && i <= kFamilies; }

// A view read from a file may hold any numbers; sums must not wrap.
void addTo(int32_t& v, int64_t d) { v = static_cast<int32_t>(std::clamp<int64_t>(v + d, INT32_MIN, INT32_MAX)); }

std::string fullLabel(const Tovel1& s, int32_t individual) { return labelOf(s, individual, kFullLabelParts); }

// Whether family entry f is in use and its block (spouse and children) holds person entry p.
bool blockHolds(const TreeState& t, int32_t f, int32_t p) {
    if (f < 1 || f > familiesInUse(t)) return false;
    const FamilyNode& fn = t.family(f);
    return p >= fn.indStart && p <= int64_t{fn.indStart} + fn.childCount;
}

// The counts a command leaves must describe entries of the tables even when
// the tables it started from (a view saved from another file) did not fit
// the records.
void keepCountsInTables(TreeState& t) {
    t.treePersonCount = std::clamp(t.treePersonCount, 1, kPersons);
    t.treeFamilyCount = std::clamp(t.treeFamilyCount, 0, kFamilies);
}

}  // namespace

void shuffleUpInd(TreeState& t, int32_t from, int32_t by) {
    const int32_t last = personsInUse(t);
    for (int64_t i = std::max(from, 1); i <= last; ++i)
        if (isPersonEntry(i - by)) t.persons[i - by] = t.persons[i];
}

void shuffleDownInd(TreeState& t, int32_t from, int32_t by) {
    for (int64_t i = personsInUse(t); i >= std::max(from, 1); --i)
        if (isPersonEntry(i + by)) t.persons[i + by] = t.persons[i];
}

void shuffleUpFam(TreeState& t, int32_t from, int32_t by) {
    const int32_t last = familiesInUse(t);
    for (int64_t i = std::max(from, 1); i <= last; ++i)
        if (isFamilyEntry(i - by)) t.families[i - by] = t.families[i];
}

void shuffleDownFam(TreeState& t, int32_t from, int32_t by) {
    for (int64_t i = familiesInUse(t); i >= std::max(from, 1); --i)
        if (isFamilyEntry(i + by)) t.families[i + by] = t.families[i];
}

void swapInd(TreeState& t, int32_t a, int32_t b) {
    if (isPersonEntry(a) && isPersonEntry(b)) std::swap(t.persons[a], t.persons[b]);
}

void adjustFamHeadAndIndSt(TreeState& t, int32_t dHead, int32_t dStart) {
    addTo(t.families[1].head, dHead);
    addTo(t.families[1].indStart, dStart);
    for (int32_t f = 2; f <= familiesInUse(t); ++f) {
        addTo(t.families[f].head, dStart);
        addTo(t.families[f].indStart, dStart);
    }
}

void adjustFamHeadAndIndStNONTOP(TreeState& t, int32_t f, int32_t d) {
    if (isFamilyEntry(f)) {
        t.families[f].head = 1;
        addTo(t.families[f].indStart, -int64_t{d});
    }
    for (int32_t g = std::max(f, 0) + 1; g <= familiesInUse(t); ++g) {
        addTo(t.families[g].head, -int64_t{d});
        addTo(t.families[g].indStart, -int64_t{d});
    }
}

bool setTop(TreeState& t, Tovel1& s) {
    const int32_t p = t.selectedPerson;
    const int32_t f = t.selectedFamily;
    if (p <= 1 || p > personsInUse(t) || !blockHolds(t, f, p)) return false;
    const FamilyNode fam = t.family(f);
    treeSavePrev(t);

    if (p == fam.indStart) {
        // The spouse of f becomes the top, the head of f its spouse, and the
        // chain from f on is kept.
        if (p == 2) {
            swapInd(t, 1, 2);
            return true;
        }
        swapInd(t, p, 1);
        swapInd(t, fam.head, 2);
        PersonNode& former = t.person(2);
        former.childOrdinal = 0;
        former.label = fullLabel(s, former.individual);
        const int32_t shift = p - 2;
        if (fam.childCount > 0) {
            shuffleUpInd(t, fam.indStart + 1, shift);
            adjustFamHeadAndIndStNONTOP(t, f, shift);
        } else {
            t.family(f).head = 1;
            t.family(f).indStart = 2;
        }
        shuffleUpFam(t, f, f - 1);
        t.treePersonCount -= shift;
        t.treeFamilyCount = t.treeFamilyCount - f + 1;
    } else if (p == fam.indStart + fam.continuingChild) {
        // The continuing child becomes the top with the chain below it. The
        // entries that go are those from 2 to the last child of f; the
        // table's own count is the one that tells where that block ends.
        const int32_t shift = fam.indStart + fam.childCount - 1;
        t.person(p).childOrdinal = 0;
        swapInd(t, p, 1);
        t.person(1).label = fullLabel(s, t.person(1).individual);
        if (f < familiesInUse(t)) {
            shuffleUpInd(t, t.family(f + 1).indStart, shift);
            adjustFamHeadAndIndStNONTOP(t, f + 1, shift);
            shuffleUpFam(t, f + 1, f);
        }
        t.treePersonCount -= shift;
        t.treeFamilyCount -= f;
    } else {
        // A child off the chain has no chain below it to keep.
        s.store.CurrentIndividual = t.person(p).individual;
        t.selectedFamily = 0;
        prepareTopPerson(t, s, s.store.CurrentIndividual);
        prepareDescendents(t, s, 1, 0, 1);
    }
    keepCountsInTables(t);
    return true;
}

bool showParents(TreeState& t, Tovel1& s, MessageSink& sink) {
    const int32_t p = t.selectedPerson;
    const int32_t f = t.selectedFamily;
    if (p < 1 || p > personsInUse(t)) return false;
    const RecordStore& store = s.store;
    const int32_t individual = t.person(p).individual;
    const int32_t parents = store.ind(individual).parentFamilyIndex;
    if (parents == 0) {
        sink.message(kNoParentInformation);
        return false;
    }
    if (p > 1 && t.person(p).childOrdinal != 0) {
        sink.message(kParentsAlreadyShown);
        return false;
    }
    // A spouse below the first family stands at the start of its own block.
    if (p > 2 && (!blockHolds(t, f, p) || t.family(f).indStart != p)) return false;

    // A parents' family that does not list the person (a damaged file) has
    // no place for it among the children.
    const FamilyRecord& fr = store.fam(parents);
    const int32_t n = childrenOf(store, parents);
    int32_t c = 0;
    for (int32_t i = 1; i <= n && c == 0; ++i)
        if (fr.childIndexes[static_cast<size_t>(i)] == individual) c = i;
    if (c == 0) {
        sink.message(kNoParentInformation);
        return false;
    }
    int64_t persons = personsInUse(t);
    int64_t families = familiesInUse(t);
    if (p > 2) {
        persons -= p - 2;
        families -= f - 1;
    }
    if (persons + n + 1 > kPersons || families + 1 > kFamilies) {
        sink.message(kParentsDoNotFit);
        return false;
    }

    treeSavePrev(t);
    if (p > 2) {
        // The spouse's family becomes family 1, its head the top; the chain
        // above it goes.
        const int32_t h = t.family(f).head;
        const int32_t shift = p - 2;
        t.person(h).childOrdinal = 0;
        swapInd(t, h, 1);
        shuffleUpInd(t, p, shift);
        adjustFamHeadAndIndStNONTOP(t, f, shift);
        shuffleUpFam(t, f, f - 1);
        t.treePersonCount -= shift;
        t.treeFamilyCount -= f - 1;
        t.person(1).label = fullLabel(s, t.person(1).individual);
    }
    if (p > 1) {
        swapInd(t, 1, 2);
        t.selectedPerson = 1;
    }

    // Room for the parents' block: the old top moves to the place of child
    // c, and everything below it n + 1 entries and one family down.
    shuffleDownInd(t, 2, n + 1);
    swapInd(t, 1, c + 2);
    adjustFamHeadAndIndSt(t, c + 1, n + 1);
    shuffleDownFam(t, 1, 1);
    t.treePersonCount += n + 1;
    t.treeFamilyCount += 1;

    // Without a husband the wife heads the family, so that she is shown at all.
    prepareTopPerson(t, s, fr.husbandIndex != 0 ? fr.husbandIndex : fr.wifeIndex);
    int32_t next = 2;
    prepareFamily(t, s, parents, 1, next, 1, c, 1);
    keepCountsInTables(t);
    return true;
}

bool upArrow(TreeState& t, Tovel1& s, MessageSink& sink) {
    t.selectedPerson = 1;
    return showParents(t, s, sink);
}

bool downArrow(TreeState& t, Tovel1& s) {
    if (t.treePersonCount == 1) return false;
    t.selectedFamily = 1;
    t.selectedPerson = t.family(1).continuingChild + 2;
    return setTop(t, s);
}

}  // namespace tovel
