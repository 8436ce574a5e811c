// SPDX-License-Identifier: GPL-3.0-or-later
#include "lineage/DescendentCounts.h"

#include <algorithm>
#include <array>
#include <climits>
#include <optional>
#include <unordered_map>
#include <vector>

#include "lineage/CircleCounts.h"
#include "records/InParts.h"

namespace tovel {

namespace {

constexpr int64_t kNoGeneration = INT64_MIN;

// Steps from a parent to a child in the same circle of damaged descent
// (someone his or her own descendant) that one walk takes in full. Lines
// inside such a circle depend on the whole line above them, so no part of
// them can be reused, and their number can grow exponentially with the
// circle's size; beyond this many, a child in the same circle as its parent
// is counted but not expanded. Far more than any real file's circle needs.
constexpr int64_t kCircleSteps = int64_t{1} << 18;

// One level of the walk: the person expanded there and where it stands among
// its children, counted over all its spouse families together. fillRow sets
// everything a row's use reads, so the walk need not clear 101 rows that it
// mostly never reaches.
// A row's numbers by spouse family: twenty in the row, and as many more as a
// person of a file read whole may have in a list of their own.
class FamilySlots {
public:
    static constexpr size_t kInline = 21;
    void hold(size_t slots) {
        if (slots > kInline && more_.size() < slots - kInline) more_.resize(slots - kInline);
    }
    int32_t& operator[](size_t k) { return k < kInline ? inline_[k] : more_[k - kInline]; }
    int32_t operator[](size_t k) const { return k < kInline ? inline_[k] : more_[k - kInline]; }

private:
    std::array<int32_t, kInline> inline_;
    std::vector<int32_t> more_;
};

struct LevelRow {
    int32_t person;
    int32_t familyCount;
    int32_t childTotal;
    int32_t nextChild;
    // The first family whose running total may reach nextChild: the next
    // child only moves forward, so the search for its family does too, and
    // a person of a million families costs a million steps, not their square.
    int32_t cursor;
    FamilySlots runningTotal;
    FamilySlots familyIndex;
    // What the part of the walk below this person has found so far, so that
    // its totals can be remembered when the person is done: the sums when it
    // was reached, and the deepest generation level and row level below it.
    uint64_t serial;
    int64_t startDescendants, startSpouses;
    int64_t deepestGeneration;
    int32_t deepestRow;
    // The part below does not depend on the line above (see contextFree).
    bool contextFree;
};

// The totals of one person's part of a walk, relative to the person's level.
struct PartTotals {
    bool hasGeneration = false;
    int32_t generationsBelow = 0;  // deepest generation level less the person's level
    int32_t rowsBelow = 0;         // deepest row level less the person's level
    int64_t descendants = 0, spouses = 0;
};

// What one walk remembers of each person's parts. A part that does not
// depend on the line above is the same walk wherever the person is met
// again: at any level while its rows keep clear of the last one (`free`),
// otherwise at the same level (`atLevel`). Any part is the same again under
// the same parent row, whose line and level are those of the first time
// (`local`: a child listed many times in one family).
struct PersonMemo {
    uint32_t freeWalk = 0, localWalk = 0;
    PartTotals free, local;
    uint64_t parentSerial = 0;
};

// The people one walk can expand (within the level rows, stored counts not
// gone below) and the circles among them: strongly connected parts of the
// child links. Someone outside every circle, or met from a parent outside
// his or her circle, cannot meet anyone of the line above below himself, so
// the part below does not depend on that line.
struct WalkScratch {
    std::vector<uint32_t> seen;  // == walk: the person is among the expandable
    std::vector<int32_t> local;  // the person's place in the lists below
    std::vector<PersonMemo> memos;
    std::unordered_map<uint64_t, PartTotals> atLevel;
    uint32_t walk = 0;
    uint64_t serial = 0;

    // Per place: the person, the circle, whether that circle is a real one.
    std::vector<int32_t> people, depth, circle, edgeStart, edges;
    std::vector<uint8_t> inCircle;
    // Tarjan's bookkeeping.
    std::vector<int32_t> index, lowLink, stack, callNode, callEdge;
    std::vector<uint8_t> onStack;

    void begin(int32_t individuals) {
        const size_t n = static_cast<size_t>(std::max(individuals, 0)) + 1;
        if (seen.size() < n) {
            seen.resize(n, 0);
            local.resize(n, 0);
            memos.resize(n);
        }
        if (++walk == 0) {
            std::fill(seen.begin(), seen.end(), 0u);
            for (PersonMemo& m : memos) m.freeWalk = m.localWalk = 0;
            walk = 1;
        }
        atLevel.clear();
    }
    int32_t placeOf(int32_t person) const {
        if (person <= 0 || static_cast<size_t>(person) >= seen.size() || seen[static_cast<size_t>(person)] != walk)
            return -1;
        return local[static_cast<size_t>(person)];
    }
    PersonMemo* memo(int32_t person) {
        if (person <= 0 || static_cast<size_t>(person) >= memos.size()) return nullptr;
        return &memos[static_cast<size_t>(person)];
    }
};

template <typename Each>
void forEachChild(const RecordStore& store, int32_t person, Each each) {
    const IndividualRecord& r = store.ind(person);
    for (int32_t k = 1; k <= r.spouseFamiliesInUse(); ++k) {
        const FamilyRecord& f = store.fam(r.spouseFamilyIndexes[static_cast<size_t>(k)]);
        for (int32_t c = 1; c <= f.childrenInUse(); ++c) each(f.childIndexes[static_cast<size_t>(c)]);
    }
}

// Finds the people the walk from `root` can expand, breadth first down to
// the last level row, and the circles among them (Tarjan's algorithm, kept
// off the call stack). Costs the people and links found, once per walk.
void findCircles(const RecordStore& store, int32_t root, WalkScratch& w) {
    w.people.clear();
    w.depth.clear();
    const int32_t n = static_cast<int32_t>(w.seen.size()) - 1;
    auto add = [&](int32_t person, int32_t depth) {
        if (person <= 0 || person > n || w.seen[static_cast<size_t>(person)] == w.walk) return;
        if (store.counts(person).countsCached) return;
        w.seen[static_cast<size_t>(person)] = w.walk;
        w.local[static_cast<size_t>(person)] = static_cast<int32_t>(w.people.size());
        w.people.push_back(person);
        w.depth.push_back(depth);
    };
    add(root, 1);
    for (size_t i = 0; i < w.people.size(); ++i) {
        if (w.depth[i] >= kMaxDescentLevel) continue;
        forEachChild(store, w.people[i], [&](int32_t child) { add(child, w.depth[i] + 1); });
    }
    const size_t m = w.people.size();
    w.edgeStart.assign(m + 1, 0);
    w.edges.clear();
    for (size_t i = 0; i < m; ++i) {
        w.edgeStart[i] = static_cast<int32_t>(w.edges.size());
        forEachChild(store, w.people[i], [&](int32_t child) {
            const int32_t place = w.placeOf(child);
            if (place >= 0) w.edges.push_back(place);
        });
    }
    w.edgeStart[m] = static_cast<int32_t>(w.edges.size());

    w.index.assign(m, -1);
    w.lowLink.assign(m, 0);
    w.onStack.assign(m, 0);
    w.circle.assign(m, -1);
    w.inCircle.assign(m, 0);
    w.stack.clear();
    int32_t nextIndex = 0, circles = 0;
    for (size_t startNode = 0; startNode < m; ++startNode) {
        if (w.index[startNode] >= 0) continue;
        w.callNode.assign(1, static_cast<int32_t>(startNode));
        w.callEdge.assign(1, w.edgeStart[startNode]);
        w.index[startNode] = w.lowLink[startNode] = nextIndex++;
        w.stack.push_back(static_cast<int32_t>(startNode));
        w.onStack[startNode] = 1;
        while (!w.callNode.empty()) {
            const int32_t v = w.callNode.back();
            int32_t& e = w.callEdge.back();
            if (e < w.edgeStart[static_cast<size_t>(v) + 1]) {
                const int32_t u = w.edges[static_cast<size_t>(e++)];
                if (w.index[static_cast<size_t>(u)] < 0) {
                    w.index[static_cast<size_t>(u)] = w.lowLink[static_cast<size_t>(u)] = nextIndex++;
                    w.stack.push_back(u);
                    w.onStack[static_cast<size_t>(u)] = 1;
                    w.callNode.push_back(u);
                    w.callEdge.push_back(w.edgeStart[static_cast<size_t>(u)]);
                } else if (w.onStack[static_cast<size_t>(u)]) {
                    w.lowLink[static_cast<size_t>(v)] =
                        std::min(w.lowLink[static_cast<size_t>(v)], w.index[static_cast<size_t>(u)]);
                }
                continue;
            }
            w.callNode.pop_back();
            w.callEdge.pop_back();
            if (!w.callNode.empty()) {
                const size_t parent = static_cast<size_t>(w.callNode.back());
                w.lowLink[parent] = std::min(w.lowLink[parent], w.lowLink[static_cast<size_t>(v)]);
            }
            if (w.lowLink[static_cast<size_t>(v)] != w.index[static_cast<size_t>(v)]) continue;
            // v heads a strongly connected part: everything above it on the stack.
            const size_t first = w.stack.size() - 1 -
                                 static_cast<size_t>(std::find(w.stack.rbegin(), w.stack.rend(), v) - w.stack.rbegin());
            bool real = w.stack.size() - first > 1;
            for (int32_t e2 = w.edgeStart[static_cast<size_t>(v)]; e2 < w.edgeStart[static_cast<size_t>(v) + 1]; ++e2)
                if (w.edges[static_cast<size_t>(e2)] == v) real = true;
            for (size_t i = first; i < w.stack.size(); ++i) {
                const size_t u = static_cast<size_t>(w.stack[i]);
                w.onStack[u] = 0;
                w.circle[u] = circles;
                w.inCircle[u] = real ? 1 : 0;
            }
            w.stack.resize(first);
            ++circles;
        }
    }
}

void fillRow(const RecordStore& store, LevelRow& row, int32_t person) {
    const IndividualRecord& r = store.ind(person);
    row.person = person;
    row.familyCount = r.spouseFamiliesInUse();
    row.childTotal = 0;
    // Every row is at its first child when it is filled: a finished row
    // starts again at 1.
    row.nextChild = 1;
    row.cursor = 1;
    const size_t slots = static_cast<size_t>(std::max(row.familyCount, 1)) + 1;
    row.familyIndex.hold(slots);
    row.runningTotal.hold(slots);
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
void chooseChild(LevelRow& row, int32_t& family, int32_t& slot) {
    while (row.cursor <= row.familyCount && row.runningTotal[static_cast<size_t>(row.cursor)] < row.nextChild)
        ++row.cursor;
    if (row.cursor <= row.familyCount) {
        family = row.cursor;
        slot = row.nextChild - row.runningTotal[static_cast<size_t>(row.cursor - 1)];
        return;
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

uint64_t levelKey(int32_t person, int level) {
    return static_cast<uint64_t>(static_cast<uint32_t>(person)) << 8 | static_cast<uint64_t>(level);
}

}  // namespace

namespace {

// One walk from `person`. Without `withCircles` it takes every part as
// independent of the line above, which holds while no child is passed over
// (nobody met is his own descendant, no line reaches the last row), and
// gives up (nothing) at the first child passed over, so that the walk is
// made again knowing the circles: the common file pays nothing for them.
std::optional<DescendentCounts> walk(const RecordStore& store, int32_t person, bool withCircles) {
    std::array<LevelRow, kMaxDescentLevel + 1> rows;
    // Row 0 is never filled: it only takes the root's last step back.
    rows[0].person = rows[0].childTotal = rows[0].familyCount = 0;
    rows[0].nextChild = 1;
    rows[0].serial = 0;
    // Sums are kept wide so that a damaged file cannot overflow them.
    int64_t descendants = 0, spouses = 0, generations = 0;
    // Scratch shared by the walks of one thread; each walk starts it anew.
    thread_local WalkScratch w;
    w.begin(store.individuals.filled());
    if (withCircles) findCircles(store, person, w);
    int64_t circleSteps = 0;
    bool gaveUp = false;

    // Whether `child` and the person expanded at `parentLevel` stand in one circle.
    auto sameCircle = [&](int32_t child, int parentLevel) {
        const int32_t a = w.placeOf(child), b = w.placeOf(rows[static_cast<size_t>(parentLevel)].person);
        return a >= 0 && b >= 0 && w.inCircle[static_cast<size_t>(a)] &&
               w.circle[static_cast<size_t>(a)] == w.circle[static_cast<size_t>(b)];
    };
    // A child that must not be expanded: one already on the line down to
    // `level`, or one that would need a row below the last, or one more in a
    // circle walked too long already. It still counts as a child (the row's
    // child total holds it); it is simply passed over.
    auto passedOver = [&](int32_t child, int level) {
        if (child == 0) return false;
        bool passed = false;
        if (level >= kMaxDescentLevel) {
            passed = !store.counts(child).countsCached;
        } else if (sameCircle(child, level) && ++circleSteps > kCircleSteps) {
            passed = true;
        } else {
            for (int l = 1; l <= level && !passed; ++l) passed = rows[static_cast<size_t>(l)].person == child;
        }
        if (passed && !withCircles) gaveUp = true;
        return passed;
    };
    // What a finished part, or one taken from the memo, hands to the row above.
    auto handUp = [&](int level, int64_t deepestGeneration, int32_t deepestRow) {
        if (level < 2) return;
        LevelRow& parent = rows[static_cast<size_t>(level - 1)];
        parent.deepestGeneration = std::max(parent.deepestGeneration, deepestGeneration);
        parent.deepestRow = std::max(parent.deepestRow, deepestRow);
    };
    auto take = [&](const PartTotals& t, int level) {
        descendants = plus(descendants, t.descendants);
        spouses = plus(spouses, t.spouses);
        int64_t deepest = kNoGeneration;
        if (t.hasGeneration) {
            deepest = int64_t{level} + t.generationsBelow;
            generations = std::max(generations, deepest);
        }
        handUp(level, deepest, level + t.rowsBelow);
        return true;
    };
    // The remembered part of `visit` met at `level`, when it is the same walk.
    auto reuse = [&](int32_t visit, int level, bool contextFree) {
        if (level < 2) return false;
        PersonMemo* m = w.memo(visit);
        if (!m) return false;
        if (m->localWalk == w.walk && m->parentSerial == rows[static_cast<size_t>(level - 1)].serial)
            return take(m->local, level);
        if (!contextFree) return false;
        if (m->freeWalk == w.walk && level + m->free.rowsBelow < kMaxDescentLevel) return take(m->free, level);
        const auto it = w.atLevel.find(levelKey(visit, level));
        return it != w.atLevel.end() && take(it->second, level);
    };
    auto remember = [&](const LevelRow& row, int level) {
        PersonMemo* m = w.memo(row.person);
        if (!m) return;
        PartTotals t;
        t.hasGeneration = row.deepestGeneration != kNoGeneration;
        t.generationsBelow = t.hasGeneration ? static_cast<int32_t>(row.deepestGeneration - level) : 0;
        t.rowsBelow = row.deepestRow - level;
        t.descendants = minus(descendants, row.startDescendants);
        t.spouses = minus(spouses, row.startSpouses);
        m->local = t;
        m->localWalk = w.walk;
        m->parentSerial = level >= 2 ? rows[static_cast<size_t>(level - 1)].serial : 0;
        if (!row.contextFree) return;
        if (row.deepestRow < kMaxDescentLevel) {
            m->free = t;
            m->freeWalk = w.walk;
        } else {
            w.atLevel[levelKey(row.person, level)] = t;
        }
    };

    int level = 0;
    int32_t visit = person;
    for (;;) {
        ++level;
        bool descend = false;
        const bool contextFree = level < 2 || !sameCircle(visit, level - 1);
        if (store.counts(visit).countsCached) {
            descendants = plus(descendants, store.counts(visit).descendentCount);
            spouses = plus(spouses, store.counts(visit).spouseCount);
            const int64_t deepest = int64_t{level} + store.counts(visit).maxGeneration - 1;
            generations = std::max<int64_t>(generations, deepest);
            handUp(level, deepest, level);
        } else if (!reuse(visit, level, contextFree)) {
            LevelRow& row = rows[static_cast<size_t>(level)];
            fillRow(store, row, visit);
            row.serial = ++w.serial;
            row.startDescendants = descendants;
            row.startSpouses = spouses;
            row.deepestGeneration = kNoGeneration;
            row.deepestRow = level;
            row.contextFree = contextFree;
            int32_t k = 1, slot = 1;
            chooseChild(row, k, slot);
            int32_t fi = row.familyIndex[static_cast<size_t>(k)];
            if (fi != 0) {
                if (row.childTotal > 0) {
                    row.deepestGeneration = level;
                    if (level > generations) generations = level;
                }
                int32_t child = childAt(store, fi, slot);
                const bool passed = passedOver(child, level);
                if (gaveUp) return std::nullopt;
                if (!passed) {
                    visit = child;
                    descend = true;
                } else {
                    // As if the child had been visited as a leaf.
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
                const bool passed = passedOver(child, level);
                if (gaveUp) return std::nullopt;
                if (passed) {
                    ++row.nextChild;
                    continue;
                }
                visit = child;
                break;
            }
            if (level < 1) {
                return DescendentCounts{saturate(descendants), saturate(spouses), saturate(generations)};
            }
            descendants = plus(descendants, row.childTotal);
            // A person with families but no children made one visit, to the
            // empty first slot of its first family.
            if (row.nextChild == row.childTotal + 1 || (row.childTotal == 0 && row.nextChild == 2))
                spouses = plus(spouses, row.familyCount);
            remember(row, level);
            handUp(level, row.deepestGeneration, row.deepestRow);
            row.nextChild = 1;
            --level;
            ++rows[static_cast<size_t>(level)].nextChild;
        }
    }
}

}  // namespace

DescendentCounts countDescendents(const RecordStore& store, int32_t person) {
    if (std::optional<DescendentCounts> quick = walk(store, person, false)) return *quick;
    if (std::optional<DescendentCounts> graph = circleCounts(store, person, nullptr)) return *graph;
    return *walk(store, person, true);
}

namespace {

// A copy: storing everyone's counts may make or grow the table.
CachedCounts cachedCounts(RecordStore& store, int32_t person) {
    if (store.counts(person).countsCached) return store.counts(person);
    if (store.IndividualCount >= store.tuning.everyoneAtOnceFrom && storeEveryonesCounts(store) &&
        store.counts(person).countsCached)
        return store.counts(person);
    std::optional<DescendentCounts> found = walk(store, person, false);
    if (!found) {
        // A line that meets a circle: everyone met below whose line meets it
        // too has the counts this one search finds, and storing them all
        // keeps a circle from being searched again for each of its people.
        std::vector<std::pair<int32_t, DescendentCounts>> circlePeople;
        if (circleCounts(store, person, &circlePeople)) {
            for (const auto& [p, c] : circlePeople) {
                if (store.counts(p).countsCached) continue;
                CachedCounts& w = store.countsAt(p);
                w.descendentCount = c.descendants;
                w.spouseCount = c.spouses;
                w.maxGeneration = c.generations;
                w.countsCached = true;
            }
            return store.counts(person);
        }
        found = walk(store, person, true);
    }
    const DescendentCounts c = *found;
    CachedCounts& w = store.countsAt(person);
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

// One person of the pass below that stores everybody's counts: where the
// child slots stand in the one list of them, the spouse families, and what
// the pass finds. Kept together so that a person costs one cache line or so.
struct CountNode {
    int32_t kidsFrom = 0, kidsTo = 0;
    // Spouse families in use, or 0 where the walk enters none: the first
    // is missing and no family has a child.
    int32_t families = 0;
    // The generations of the longest line below.
    int32_t below = 0;
    DescendentCounts counts;
    // Counts stored before, which the walks of the parents take as they stand.
    bool stored = false;
    uint8_t state = 0;
};

// Everybody's child slots over all spouse families, as the walk visits them
// (an empty slot included, as 0), one list after another: reading them once,
// in parts side by side, leaves the pass below to run over small arrays
// instead of the records.
struct ChildLists {
    std::vector<CountNode> nodes;
    std::vector<int32_t> kids;
    // Someone the sums cannot stand in for the walk for: a child slot
    // outside the people counted, or a childless first family whose first
    // slot, beyond those in use, still names someone the walk would visit.
    bool odd = false;
    // More slots than a sound file has (a family listed over and over by
    // one person, say): the lists are not made, and the counts are left to
    // be found as they are asked.
    bool tooMany = false;
    // Child slots naming someone after the parent in the file, and before.
    int64_t childrenAfter = 0, childrenBefore = 0;
};

ChildLists childListsOf(const RecordStore& store, int32_t n) {
    ChildLists lists;
    lists.nodes.resize(static_cast<size_t>(n) + 1);
    struct Part {
        std::vector<int32_t> kids;
        bool odd = false, tooMany = false;
        int64_t after = 0, before = 0;
    };
    std::array<Part, kMaxParts> parts;
    const int32_t partCount = inParts(store.tuning, n, [&](int32_t first, int32_t last, int32_t k) {
        Part& part = parts[static_cast<size_t>(k)];
        // Each child is a slot of two parents at most, but a family may be
        // listed more than once: room for a few times that.
        const size_t most = 8 * static_cast<size_t>(last - first + 1) + 1024;
        for (int32_t p = first; p <= last && !part.tooMany; ++p) {
            const IndividualRecord& r = store.ind(p);
            CountNode& node = lists.nodes[static_cast<size_t>(p)];
            node.kidsFrom = static_cast<int32_t>(part.kids.size());
            const int32_t families = r.spouseFamiliesInUse();
            for (int32_t f = 1; f <= families && !part.tooMany; ++f) {
                const FamilyRecord& fam = store.fam(r.spouseFamilyIndexes[static_cast<size_t>(f)]);
                const int32_t children = fam.childrenInUse();
                for (int32_t c = 1; c <= children; ++c) {
                    const int32_t child = fam.childIndexes[static_cast<size_t>(c)];
                    if (child < 0 || child > n) part.odd = true;
                    if (child != 0) {
                        part.after += child > p;
                        part.before += child < p;
                    }
                    part.kids.push_back(child);
                }
                part.tooMany = part.kids.size() > most;
            }
            node.kidsTo = static_cast<int32_t>(part.kids.size());
            node.families = families;
            if (node.kidsTo == node.kidsFrom && families > 0) {
                const int32_t firstFamily = r.spouseFamilyIndexes[1];
                if (firstFamily == 0) node.families = 0;
                if (firstFamily != 0 && childAt(store, firstFamily, 1) != 0) part.odd = true;
            }
            if (store.counts(p).countsCached) {
                node.stored = true;
                node.counts = {store.counts(p).descendentCount, store.counts(p).spouseCount,
                               store.counts(p).maxGeneration};
            }
        }
    });
    size_t total = 0;
    std::array<int32_t, kMaxParts> base{};
    for (int32_t k = 0; k < partCount; ++k) {
        const Part& part = parts[static_cast<size_t>(k)];
        base[static_cast<size_t>(k)] = static_cast<int32_t>(std::min<size_t>(total, INT32_MAX));
        total += part.kids.size();
        lists.odd = lists.odd || part.odd;
        lists.tooMany = lists.tooMany || part.tooMany;
        lists.childrenAfter += part.after;
        lists.childrenBefore += part.before;
    }
    if (lists.tooMany || total > INT32_MAX) {
        lists.tooMany = true;
        return lists;
    }
    lists.kids.resize(total);
    inParts(store.tuning, n, [&](int32_t first, int32_t last, int32_t k) {
        const std::vector<int32_t>& kids = parts[static_cast<size_t>(k)].kids;
        const int32_t offset = base[static_cast<size_t>(k)];
        std::copy(kids.begin(), kids.end(), lists.kids.begin() + offset);
        for (int32_t p = first; p <= last; ++p) {
            CountNode& node = lists.nodes[static_cast<size_t>(p)];
            node.kidsFrom += offset;
            node.kidsTo += offset;
        }
    });
    return lists;
}

}  // namespace

namespace {

// The pass over child lists for files in which nobody is his own
// descendant; false where it cannot store (it then stores nothing).
bool storeAcyclicCounts(RecordStore& store, int32_t n) {
    ChildLists lists = childListsOf(store, n);
    if (lists.tooMany) return false;
    auto& nodes = lists.nodes;
    const auto& kids = lists.kids;
    const auto node = [&](int32_t i) -> CountNode& { return nodes[static_cast<size_t>(i)]; };
    // One depth-first pass finds an order with children before parents (or a
    // person who is his own descendant, in which case nothing is stored), the
    // longest line below each person, and what each walk adds up: a row for
    // every child slot, the person's spouse families once its children are
    // done, and each child's stored counts (record 0, an empty slot, counts
    // nothing). The sums are wide and held to 32 bits at the end of each
    // person, as stored.
    enum : uint8_t { kNew, kOnLine, kDone };
    std::vector<int32_t> childrenFirst;
    if (lists.odd) childrenFirst.reserve(static_cast<size_t>(n));
    struct Open {
        int32_t person;
        int32_t next;
    };
    std::vector<Open> line;
    // The pass goes from person to child across the whole file, a cache miss
    // a step: asking for all of a person's children at once lets the misses
    // of brothers and sisters overlap.
    auto open = [&](int32_t p, CountNode& me) {
        me.state = kOnLine;
        for (int32_t k = me.kidsFrom; k < me.kidsTo; ++k)
            if (const int32_t child = kids[static_cast<size_t>(k)]; child > 0 && child <= n)
                __builtin_prefetch(&nodes[static_cast<size_t>(child)]);
        line.push_back({p, me.kidsFrom});
    };
    int32_t deepest = 0;
    auto finish = [&](int32_t p) {
        CountNode& me = node(p);
        int32_t longest = 0;
        int64_t descendants = me.kidsTo - me.kidsFrom, spouses = me.families;
        int32_t generations = me.kidsTo == me.kidsFrom ? 0 : 1;
        for (int32_t k = me.kidsFrom; k < me.kidsTo; ++k) {
            const int32_t child = kids[static_cast<size_t>(k)];
            if (child <= 0 || child > n) continue;
            const CountNode& c = node(child);
            longest = std::max(longest, c.below + 1);
            descendants = plus(descendants, c.counts.descendants);
            spouses = plus(spouses, c.counts.spouses);
            generations = std::max(generations, c.counts.generations + 1);
        }
        me.below = longest;
        deepest = std::max(deepest, longest);
        me.state = kDone;
        if (lists.odd) childrenFirst.push_back(p);
        if (!me.stored && me.families != 0)
            me.counts = {saturate(descendants), saturate(spouses), saturate(generations)};
    };
    // The pass starts from the people in the file's order, backwards where
    // most children stand after their parents (as the files of many
    // programs have them), forwards where most stand before: each person's
    // children are then mostly done already when the person is reached, and
    // the pass goes from one person to the next in memory rather than down
    // the lines of descent across the whole file.
    const bool backwards = lists.childrenAfter >= lists.childrenBefore;
    for (int32_t k = 1; k <= n; ++k) {
        const int32_t root = backwards ? n + 1 - k : k;
        if (node(root).state != kNew) continue;
        open(root, node(root));
        while (!line.empty()) {
            Open& top = line.back();
            if (top.next == node(top.person).kidsTo) {
                finish(top.person);
                line.pop_back();
                continue;
            }
            const int32_t child = kids[static_cast<size_t>(top.next++)];
            if (child <= 0 || child > n) continue;
            CountNode& c = node(child);
            if (c.state == kOnLine) return false;
            if (c.state == kNew) open(child, c);
        }
    }
    // The walk expands a person up to kMaxDescentLevel - 1 generations below
    // the one asked about; a margin of two keeps clear of the last row.
    if (deepest >= kMaxDescentLevel - 2) return false;
    if (lists.odd) {
        // The walks themselves, children first, each stopping at its children.
        for (int32_t p : childrenFirst) getDescendentCount(store, p);
        store.everyCountStored = true;
        return true;
    }
    // Made before the parts write into it.
    store.prepareCounts();
    inParts(store.tuning, n, [&](int32_t first, int32_t last, int32_t) {
        for (int32_t p = first; p <= last; ++p) {
            const CountNode& me = node(p);
            if (me.stored) continue;
            CachedCounts& r = store.countsAt(p);
            r.descendentCount = me.counts.descendants;
            r.spouseCount = me.counts.spouses;
            r.maxGeneration = me.counts.generations;
            r.countsCached = true;
        }
    });
    store.everyCountStored = true;
    return true;
}

}  // namespace

bool storeEveryonesCounts(RecordStore& store) {
    if (store.everyCountStored) return true;
    if (store.everyCountTried) return false;
    store.everyCountTried = true;
    const int32_t n = std::min(store.IndividualCount, store.individuals.filled());
    if (n <= 0) return false;
    if (storeAcyclicCounts(store, n)) return true;
    // A circle, a person of more child slots than are worth listing, or a
    // line too deep for the walk's rows: the graph finds the counts of
    // everyone whose line meets a circle, and of everyone else too unless
    // some line is too deep, whose walk the counts stored would change.
    const EveryonesCircleCounts all = everyonesCircleCounts(store, n, 2);
    for (int32_t p = 1; p <= n; ++p) {
        const uint8_t found = all.found[static_cast<size_t>(p)];
        if (found == 0 || (!all.everyone && found != EveryonesCircleCounts::kMeetsCircle)) continue;
        CachedCounts& r = store.countsAt(p);
        if (r.countsCached) continue;
        const DescendentCounts& c = all.counts[static_cast<size_t>(p)];
        r.descendentCount = c.descendants;
        r.spouseCount = c.spouses;
        r.maxGeneration = c.generations;
        r.countsCached = true;
    }
    store.everyCountStored = all.everyone;
    return all.everyone;
}

}  // namespace tovel
