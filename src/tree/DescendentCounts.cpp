#include "tree/DescendentCounts.h"

#include <algorithm>
#include <array>
#include <climits>
#include <unordered_map>

namespace tovel {

namespace {

// One level of the walk: the person expanded there and where it stands among
// its children, counted over all its spouse families together.
struct LevelRow {
    static constexpr int kFamilySlots = 20;
    int32_t person = 0;
    int32_t familyCount = 0;
    int32_t childTotal = 0;
    int32_t nextChild = 1;
    std::array<int32_t, kFamilySlots + 1> runningTotal{};
    std::array<int32_t, kFamilySlots + 1> familyIndex{};
};

int32_t clampedFamilyCount(const IndividualRecord& r) {
    return std::clamp(r.spouseFamilyCount, 0, IndividualRecord::kMaxSpouseFamilies);
}

int32_t clampedChildCount(const FamilyRecord& f) { return std::clamp(f.childCount, 0, FamilyRecord::kMaxChildren); }

void fillRow(const RecordStore& store, LevelRow& row, int32_t person) {
    const IndividualRecord& r = store.ind(person);
    row.person = person;
    row.familyCount = clampedFamilyCount(r);
    row.childTotal = 0;
    // Slot 1 is read even when the person has no family, so it must say "none".
    row.familyIndex[1] = 0;
    row.runningTotal[1] = 0;
    for (int32_t k = 1; k <= row.familyCount; ++k) {
        int32_t fi = r.spouseFamilyIndexes[static_cast<size_t>(k)];
        row.familyIndex[static_cast<size_t>(k)] = fi;
        int32_t n = clampedChildCount(store.fam(fi));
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
    if (slot < 1 || slot > FamilyRecord::kMaxChildren) return 0;
    return store.fam(familyIndex).childIndexes[static_cast<size_t>(slot)];
}

int32_t saturate(int64_t v) { return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX)); }

// Visits the line-by-line walk makes before it hands over to the walk that
// shares subtrees: many times what a full file needs when everybody in it is
// reached along one line, and some milliseconds of work.
constexpr int64_t kVisitBudget = int64_t{1} << 20;

// The walk line by line. False, with nothing written, when it would need more
// than `budget` visits.
bool walkEveryLine(const RecordStore& store, int32_t person, int64_t budget, DescendentCounts& result) {
    std::array<LevelRow, kMaxDescentLevel + 1> rows;
    // Sums are kept wide so that a damaged file cannot overflow them.
    int64_t descendants = 0, spouses = 0, generations = 0;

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

    int level = 0;
    int32_t visit = person;
    int64_t visits = 0;
    for (;;) {
        if (++visits > budget) return false;
        ++level;
        const IndividualRecord& r = store.ind(visit);
        bool descend = false;
        if (r.countsCached) {
            descendants += r.descendentCount;
            spouses += r.spouseCount;
            generations = std::max<int64_t>(generations, int64_t{level} + r.maxGeneration - 1);
        } else {
            LevelRow& row = rows[static_cast<size_t>(level)];
            fillRow(store, row, visit);
            int32_t k = 1, slot = 1;
            chooseChild(row, k, slot);
            int32_t fi = row.familyIndex[static_cast<size_t>(k)];
            if (fi != 0) {
                if (level > generations && row.childTotal > 0) generations = level;
                int32_t child = childAt(store, fi, slot);
                if (!passedOver(child, level)) {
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
                if (passedOver(child, level)) {
                    ++row.nextChild;
                    continue;
                }
                visit = child;
                break;
            }
            if (level < 1) {
                result = {saturate(descendants), saturate(spouses), saturate(generations)};
                return true;
            }
            descendants += row.childTotal;
            // A person with families but no children made one visit, to the
            // empty first slot of its first family.
            if (row.nextChild == row.childTotal + 1 || (row.childTotal == 0 && row.nextChild == 2))
                spouses += row.familyCount;
            row.nextChild = 1;
            --level;
            ++rows[static_cast<size_t>(level)].nextChild;
        }
    }
}

}  // namespace

// What the subtree below a person at a given level adds to the walk does not
// depend on the line above it as long as nobody below is his own ancestor: the
// same person at the same level always finds the same descendants, and the
// rows' depth is the same. So each (person, level) is walked once and its sums
// are added again wherever it turns up once more.
DescendentCounts countDescendentsSharingSubtrees(const RecordStore& store, int32_t person) {
    struct Sums {
        int64_t descendants = 0, spouses = 0, generations = 0;
    };
    // Partial sums are held within 32 bits, so that a file in which the lines
    // multiply beyond counting cannot overflow them.
    auto add = [](Sums& into, int64_t d, int64_t s, int64_t g) {
        into.descendants = saturate(into.descendants + d);
        into.spouses = saturate(into.spouses + s);
        into.generations = std::max(into.generations, g);
    };
    std::array<LevelRow, kMaxDescentLevel + 1> rows;
    // sums[l]: what the walk has found below the person at level l; sums[0] the totals.
    std::array<Sums, kMaxDescentLevel + 1> sums{};
    std::unordered_map<int64_t, Sums> walked;
    auto key = [](int32_t who, int level) { return int64_t{who} * (kMaxDescentLevel + 1) + level; };

    auto passedOver = [&](int32_t child, int level) {
        if (child == 0) return false;
        if (level >= kMaxDescentLevel) return !store.ind(child).countsCached;
        for (int l = 1; l <= level; ++l)
            if (rows[static_cast<size_t>(l)].person == child) return true;
        return false;
    };

    // Meets `who` at `level`: adds what is known of it to the level above, or
    // fills its row and returns true when it is to be walked.
    auto enter = [&](int32_t who, int level) {
        Sums& above = sums[static_cast<size_t>(level - 1)];
        const IndividualRecord& r = store.ind(who);
        if (r.countsCached) {
            add(above, r.descendentCount, r.spouseCount, int64_t{level} + r.maxGeneration - 1);
            return false;
        }
        if (auto it = walked.find(key(who, level)); it != walked.end()) {
            add(above, it->second.descendants, it->second.spouses, it->second.generations);
            return false;
        }
        LevelRow& row = rows[static_cast<size_t>(level)];
        fillRow(store, row, who);
        row.nextChild = 1;
        int32_t k = 1, slot = 1;
        chooseChild(row, k, slot);
        if (row.familyIndex[static_cast<size_t>(k)] == 0) return false;  // a leaf
        sums[static_cast<size_t>(level)] = {0, 0, row.childTotal > 0 ? level : 0};
        return true;
    };

    auto totals = [&sums]() -> DescendentCounts {
        const Sums& t = sums[0];
        return {saturate(t.descendants), saturate(t.spouses), saturate(t.generations)};
    };
    if (!enter(person, 1)) return totals();
    int level = 1;
    for (;;) {
        LevelRow& row = rows[static_cast<size_t>(level)];
        // A person with families but no children visits the empty first slot once.
        if (row.nextChild <= std::max(row.childTotal, 1)) {
            int32_t k = 1, slot = 1;
            chooseChild(row, k, slot);
            const int32_t child = childAt(store, row.familyIndex[static_cast<size_t>(k)], slot);
            ++row.nextChild;
            if (!passedOver(child, level) && enter(child, level + 1)) ++level;
            continue;
        }
        Sums own = sums[static_cast<size_t>(level)];
        add(own, row.childTotal, row.familyCount, 0);
        walked[key(row.person, level)] = own;
        --level;
        add(sums[static_cast<size_t>(level)], own.descendants, own.spouses, own.generations);
        if (level == 0) return totals();
    }
}

DescendentCounts countDescendents(const RecordStore& store, int32_t person) {
    DescendentCounts result;
    if (walkEveryLine(store, person, kVisitBudget, result)) return result;
    return countDescendentsSharingSubtrees(store, person);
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
    for (int32_t k = 1; k <= clampedFamilyCount(r); ++k)
        total += clampedChildCount(store.fam(r.spouseFamilyIndexes[static_cast<size_t>(k)]));
    return total;
}

int32_t getMostDescendedFamily(RecordStore& store, int32_t person) {
    int64_t best = 0;
    int32_t result = 0;
    const int32_t families = clampedFamilyCount(store.ind(person));
    for (int32_t k = 1; k <= families; ++k) {
        // Re-read each time: the getters below write the store.
        const FamilyRecord& f = store.fam(store.ind(person).spouseFamilyIndexes[static_cast<size_t>(k)]);
        const int32_t n = clampedChildCount(f);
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

}  // namespace tovel
