#include "lineage/DescendentCounts.h"

#include <algorithm>
#include <array>
#include <climits>
#include <vector>

namespace tovel {

namespace {

constexpr int64_t kNoGeneration = INT64_MIN;

// One level of the walk: the person expanded there and where it stands among
// its children, counted over all its spouse families together. fillRow sets
// everything a row's use reads, so the walk need not clear 101 rows that it
// mostly never reaches.
struct LevelRow {
    int32_t person;
    int32_t familyCount;
    int32_t childTotal;
    int32_t nextChild;
    // By spouse family: as many as the person has (a file read whole may
    // give anyone any number), kept between walks so they rarely grow.
    std::vector<int32_t> runningTotal;
    std::vector<int32_t> familyIndex;
    // What the part of the walk below this person has found so far, so that
    // its totals can be remembered when the person is done: the sums when it
    // was reached, the deepest generation level and row level below it, and
    // whether a child anywhere below it was passed over.
    uint64_t serial;
    int64_t startDescendants, startSpouses;
    int64_t deepestGeneration;
    int32_t deepestRow;
    bool passedOverBelow;
};

// The totals of one person's part of a walk, kept for the rest of the walk.
// Files that list one child many times in family after family, or reach one
// person along many lines, would otherwise have the same part walked again
// for every line, which grows exponentially with the generations.
//
// A part is the same walk wherever the person is met again when nothing in it
// was passed over (nobody in it is also its ancestor, so the line above cannot
// matter) and its rows stay clear of the last level; and it is always the same
// under the same parent row, whose line and level are those of the first time.
struct WalkMemo {
    uint32_t walk = 0;
    bool passedOverBelow = false;
    int32_t generationsBelow = 0;  // deepest generation level less the person's level
    int32_t rowsBelow = 0;         // deepest row level less the person's level
    bool hasGeneration = false;
    uint64_t parentSerial = 0;
    int64_t descendants = 0, spouses = 0;
};

struct WalkMemos {
    std::vector<WalkMemo> entries;
    uint32_t walk = 0;
    uint64_t serial = 0;

    // A fresh walk over a store of `individuals` records: the entries of
    // earlier walks no longer count.
    void begin(int32_t individuals) {
        const size_t n = static_cast<size_t>(std::max(individuals, 0)) + 1;
        if (entries.size() < n) entries.resize(n);
        if (++walk == 0) {
            for (WalkMemo& e : entries) e.walk = 0;
            walk = 1;
        }
    }
    WalkMemo* find(int32_t person) {
        if (person <= 0 || static_cast<size_t>(person) >= entries.size()) return nullptr;
        WalkMemo& e = entries[static_cast<size_t>(person)];
        return e.walk == walk ? &e : nullptr;
    }
    WalkMemo* slot(int32_t person) {
        if (person <= 0 || static_cast<size_t>(person) >= entries.size()) return nullptr;
        return &entries[static_cast<size_t>(person)];
    }
};

void fillRow(const RecordStore& store, LevelRow& row, int32_t person) {
    const IndividualRecord& r = store.ind(person);
    row.person = person;
    row.familyCount = r.spouseFamiliesInUse();
    row.childTotal = 0;
    // Every row is at its first child when it is filled: a finished row
    // starts again at 1.
    row.nextChild = 1;
    const size_t slots = static_cast<size_t>(std::max(row.familyCount, 1)) + 1;
    if (row.familyIndex.size() < slots) row.familyIndex.resize(slots), row.runningTotal.resize(slots);
    // Slot 1 is read even when the person has no family, so it must say "none".
    row.familyIndex[1] = 0;
    row.runningTotal[0] = row.runningTotal[1] = 0;
    for (int32_t k = 1; k <= row.familyCount; ++k) {
        int32_t fi = r.spouseFamilyIndexes[static_cast<size_t>(k)];
        row.familyIndex[static_cast<size_t>(k)] = fi;
        int32_t n = store.fam(fi).childrenInUse();
        row.runningTotal[static_cast<size_t>(k)] = row.runningTotal[static_cast<size_t>(k - 1)] + n;
        row.childTotal += n;
    }
}

// The family (by ordinal) and the slot in it of the row's next child; with no
// children anywhere, slot 1 of the first family.
void chooseChild(const LevelRow& row, int32_t& family, int32_t& slot) {
    for (int32_t k = 1; k <= row.familyCount; ++k) {
        if (row.runningTotal[static_cast<size_t>(k)] >= row.nextChild) {
            family = k;
            slot = row.nextChild - row.runningTotal[static_cast<size_t>(k - 1)];
            return;
        }
    }
    family = 1;
    slot = 1;
}

int32_t childAt(const RecordStore& store, int32_t familyIndex, int32_t slot) {
    const FamilyRecord& f = store.fam(familyIndex);
    if (slot < 1 || slot > f.childIndexes.held()) return 0;
    return f.childIndexes[static_cast<size_t>(slot)];
}

int32_t saturate(int64_t v) { return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX)); }

// Sums that stop at the ends of 64 bits: a remembered part can stand for
// more lines of descent than 64 bits can count.
int64_t plus(int64_t a, int64_t b) {
    int64_t r = 0;
    if (__builtin_add_overflow(a, b, &r)) return b > 0 ? INT64_MAX : INT64_MIN;
    return r;
}
int64_t minus(int64_t a, int64_t b) {
    int64_t r = 0;
    if (__builtin_sub_overflow(a, b, &r)) return b < 0 ? INT64_MAX : INT64_MIN;
    return r;
}

}  // namespace

DescendentCounts countDescendents(const RecordStore& store, int32_t person) {
    // Scratch shared by the walks of one thread, like the memos below.
    thread_local std::array<LevelRow, kMaxDescentLevel + 1> rows;
    // Row 0 is never filled: it only takes the root's last step back.
    rows[0].person = rows[0].childTotal = rows[0].familyCount = 0;
    rows[0].nextChild = 1;
    rows[0].serial = 0;
    // Sums are kept wide so that a damaged file cannot overflow them.
    int64_t descendants = 0, spouses = 0, generations = 0;
    // Scratch shared by the walks of one thread; each walk starts it anew.
    thread_local WalkMemos memos;
    memos.begin(store.individuals.filled());

    // A child that must not be expanded: one already on the line down to
    // `level`, or one that would need a row below the last. It still counts as
    // a child (the row's child total holds it); it is simply passed over.
    auto passedOver = [&](int32_t child, int level) {
        if (child == 0) return false;
        if (level >= kMaxDescentLevel) return !store.ind(child).countsCached;
        for (int l = 1; l <= level; ++l)
            if (rows[static_cast<size_t>(l)].person == child) return true;
        return false;
    };
    // What a finished part, or one taken from the memo, hands to the row above.
    auto handUp = [&](int level, int64_t deepestGeneration, int32_t deepestRow, bool passed) {
        if (level < 2) return;
        LevelRow& parent = rows[static_cast<size_t>(level - 1)];
        parent.deepestGeneration = std::max(parent.deepestGeneration, deepestGeneration);
        parent.deepestRow = std::max(parent.deepestRow, deepestRow);
        parent.passedOverBelow = parent.passedOverBelow || passed;
    };
    // The remembered part of `visit` met at `level`, when it is the same walk.
    auto reuse = [&](int32_t visit, int level) {
        if (level < 2) return false;
        const WalkMemo* m = memos.find(visit);
        if (!m) return false;
        const bool sameParentRow = m->parentSerial == rows[static_cast<size_t>(level - 1)].serial;
        if (!sameParentRow && (m->passedOverBelow || level + m->rowsBelow >= kMaxDescentLevel)) return false;
        descendants = plus(descendants, m->descendants);
        spouses = plus(spouses, m->spouses);
        int64_t deepest = kNoGeneration;
        if (m->hasGeneration) {
            deepest = int64_t{level} + m->generationsBelow;
            generations = std::max(generations, deepest);
        }
        handUp(level, deepest, level + m->rowsBelow, m->passedOverBelow);
        return true;
    };
    auto remember = [&](const LevelRow& row, int level) {
        WalkMemo* m = memos.slot(row.person);
        if (!m) return;
        m->walk = memos.walk;
        m->passedOverBelow = row.passedOverBelow;
        m->hasGeneration = row.deepestGeneration != kNoGeneration;
        m->generationsBelow = m->hasGeneration ? static_cast<int32_t>(row.deepestGeneration - level) : 0;
        m->rowsBelow = row.deepestRow - level;
        m->parentSerial = level >= 2 ? rows[static_cast<size_t>(level - 1)].serial : 0;
        m->descendants = minus(descendants, row.startDescendants);
        m->spouses = minus(spouses, row.startSpouses);
    };

    int level = 0;
    int32_t visit = person;
    for (;;) {
        ++level;
        const IndividualRecord& r = store.ind(visit);
        bool descend = false;
        if (r.countsCached) {
            descendants = plus(descendants, r.descendentCount);
            spouses = plus(spouses, r.spouseCount);
            const int64_t deepest = int64_t{level} + r.maxGeneration - 1;
            generations = std::max<int64_t>(generations, deepest);
            handUp(level, deepest, level, false);
        } else if (!reuse(visit, level)) {
            LevelRow& row = rows[static_cast<size_t>(level)];
            fillRow(store, row, visit);
            row.serial = ++memos.serial;
            row.startDescendants = descendants;
            row.startSpouses = spouses;
            row.deepestGeneration = kNoGeneration;
            row.deepestRow = level;
            row.passedOverBelow = false;
            int32_t k = 1, slot = 1;
            chooseChild(row, k, slot);
            int32_t fi = row.familyIndex[static_cast<size_t>(k)];
            if (fi != 0) {
                if (row.childTotal > 0) {
                    row.deepestGeneration = level;
                    if (level > generations) generations = level;
                }
                int32_t child = childAt(store, fi, slot);
                if (!passedOver(child, level)) {
                    visit = child;
                    descend = true;
                } else {
                    // As if the child had been visited as a leaf.
                    row.passedOverBelow = true;
                    ++level;
                }
            }
        }
        if (descend) continue;

        // Back up until a level has another child to visit.
        --level;
        ++rows[static_cast<size_t>(level)].nextChild;
        for (;;) {
            LevelRow& row = rows[static_cast<size_t>(level)];
            if (level >= 1 && row.nextChild <= row.childTotal) {
                int32_t k = 1, slot = 1;
                chooseChild(row, k, slot);
                int32_t child = childAt(store, row.familyIndex[static_cast<size_t>(k)], slot);
                if (passedOver(child, level)) {
                    row.passedOverBelow = true;
                    ++row.nextChild;
                    continue;
                }
                visit = child;
                break;
            }
            if (level < 1) {
                return {saturate(descendants), saturate(spouses), saturate(generations)};
            }
            descendants = plus(descendants, row.childTotal);
            // A person with families but no children made one visit, to the
            // empty first slot of its first family.
            if (row.nextChild == row.childTotal + 1 || (row.childTotal == 0 && row.nextChild == 2))
                spouses = plus(spouses, row.familyCount);
            remember(row, level);
            handUp(level, row.deepestGeneration, row.deepestRow, row.passedOverBelow);
            row.nextChild = 1;
            --level;
            ++rows[static_cast<size_t>(level)].nextChild;
        }
    }
}

namespace {

const IndividualRecord& cachedCounts(RecordStore& store, int32_t person) {
    const IndividualRecord& r = store.ind(person);
    if (r.countsCached) return r;
    DescendentCounts c = countDescendents(store, person);
    IndividualRecord& w = store.individuals.at(person);
    w.descendentCount = c.descendants;
    w.spouseCount = c.spouses;
    w.maxGeneration = c.generations;
    w.countsCached = true;
    return w;
}

}  // namespace

int32_t getDescendentCount(RecordStore& store, int32_t person) { return cachedCounts(store, person).descendentCount; }

int32_t getSpouseCount(RecordStore& store, int32_t person) { return cachedCounts(store, person).spouseCount; }

int32_t getMaxGeneration(RecordStore& store, int32_t person) { return cachedCounts(store, person).maxGeneration; }

int32_t getChildCount(const RecordStore& store, int32_t person) {
    const IndividualRecord& r = store.ind(person);
    int32_t total = 0;
    for (int32_t k = 1; k <= r.spouseFamiliesInUse(); ++k)
        total += store.fam(r.spouseFamilyIndexes[static_cast<size_t>(k)]).childrenInUse();
    return total;
}

int32_t getMostDescendedFamily(RecordStore& store, int32_t person) {
    int64_t best = 0;
    int32_t result = 0;
    const int32_t families = store.ind(person).spouseFamiliesInUse();
    for (int32_t k = 1; k <= families; ++k) {
        // Re-read each time: the getters below write the store.
        const FamilyRecord& f = store.fam(store.ind(person).spouseFamilyIndexes[static_cast<size_t>(k)]);
        const int32_t n = f.childrenInUse();
        for (int32_t c = 1; c <= n; ++c) {
            int64_t value = int64_t{n} + getDescendentCount(store, f.childIndexes[static_cast<size_t>(c)]);
            if (value > best) {
                best = value;
                result = k;
            }
        }
    }
    return result;
}

int32_t personWithMostDescendants(RecordStore& store) {
    storeEveryonesCounts(store);
    int32_t best = -1, result = 1;
    for (int32_t i = 1; i <= store.IndividualCount; ++i) {
        const int32_t count = getDescendentCount(store, i);
        if (count > best) {
            best = count;
            result = i;
        }
    }
    return result;
}

namespace {

// The classic Str() of a whole number: a blank stands where a minus would.
std::string strNumber(int32_t n) {
    std::string s = std::to_string(n);
    if (n >= 0) s.insert(s.begin(), ' ');
    return s;
}

}  // namespace

std::string countDescendentsMessage(RecordStore& store, int32_t person) {
    int32_t d = getDescendentCount(store, person);
    int32_t s = getSpouseCount(store, person);
    int32_t g = getMaxGeneration(store, person);
    return "Children:" + strNumber(d) + "  Spouses:" + strNumber(s) + "  maxGen:" + strNumber(g);
}

namespace {

// Calls f(child) for every child slot of every spouse family of the person,
// as the walk visits them (an empty slot included, as 0).
template <typename F>
void eachChild(const RecordStore& store, int32_t person, F f) {
    const IndividualRecord& r = store.ind(person);
    for (int32_t k = 1; k <= r.spouseFamiliesInUse(); ++k) {
        const FamilyRecord& fam = store.fam(r.spouseFamilyIndexes[static_cast<size_t>(k)]);
        for (int32_t c = 1; c <= fam.childrenInUse(); ++c) f(fam.childIndexes[static_cast<size_t>(c)]);
    }
}

}  // namespace

bool storeEveryonesCounts(RecordStore& store) {
    if (store.everyCountStored) return true;
    const int32_t n = std::min(store.IndividualCount, store.individuals.filled());
    if (n <= 0) return false;
    const auto at = [](int32_t i) { return static_cast<size_t>(i); };
    // Parents before children (Kahn's order); a person left out is on a cycle.
    std::vector<int32_t> parentsLeft(at(n) + 1, 0);
    for (int32_t i = 1; i <= n; ++i)
        eachChild(store, i, [&](int32_t child) {
            if (child > 0 && child <= n) ++parentsLeft[at(child)];
        });
    std::vector<int32_t> order;
    order.reserve(at(n));
    for (int32_t i = 1; i <= n; ++i)
        if (parentsLeft[at(i)] == 0) order.push_back(i);
    // The generations below each person's first ancestor, by the longest line.
    std::vector<int32_t> depth(at(n) + 1, 0);
    int32_t deepest = 0;
    for (size_t next = 0; next < order.size(); ++next) {
        const int32_t person = order[next];
        eachChild(store, person, [&](int32_t child) {
            if (child <= 0 || child > n) return;
            depth[at(child)] = std::max(depth[at(child)], depth[at(person)] + 1);
            deepest = std::max(deepest, depth[at(child)]);
            if (--parentsLeft[at(child)] == 0) order.push_back(child);
        });
    }
    // The walk expands a person up to kMaxDescentLevel - 1 generations below
    // the one asked about; a margin of two keeps clear of the last row.
    if (static_cast<int32_t>(order.size()) != n || deepest >= kMaxDescentLevel - 2) return false;
    for (auto it = order.rbegin(); it != order.rend(); ++it) getDescendentCount(store, *it);
    store.everyCountStored = true;
    return true;
}

}  // namespace tovel
