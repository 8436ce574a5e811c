#include "tree/DescendentCounts.h"

#include <algorithm>
#include <array>
#include <climits>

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

}  // namespace

DescendentCounts countDescendents(const RecordStore& store, int32_t person) {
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
    for (;;) {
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
                return {saturate(descendants), saturate(spouses), saturate(generations)};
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
