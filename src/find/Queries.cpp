// SPDX-License-Identifier: GPL-3.0-or-later
#include "find/Queries.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <tuple>
#include <utility>
#include <vector>

#include "dates/Ages.h"
#include "find/Search.h"
#include "lineage/DescendentCounts.h"
#include "records/InParts.h"
#include "records/TextValue.h"

namespace tovel {

namespace {

constexpr const char* kMonthWords[] = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                       "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};

// The start of "Latest born": any real birth date is later.
constexpr const char* kLatestBornStart = "15 JUN 100";
constexpr int32_t kAgeStart = 0;
constexpr int32_t kYoungestStart = 2000;
constexpr int32_t kOldestAgeAtDeath = 199;
constexpr int32_t kLargestGapStart = -200;
constexpr const char* kAtDeath = "at death";

// The running best of a best-value question and every record that shares
// it. The current record (the seed at the start) is the latest holder; the
// earlier holders sit in the list in store order. The list is complete once
// finish() has written the latest holder after them.
template <typename Value>
class BestHolders {
public:
    BestHolders(FoundList& list, int32_t& current, Value start)
        : list_(list), current_(current), best_(std::move(start)) {}

    const Value& best() const { return best_; }

    void take(int32_t record, const Value& v) {
        count_ = 1;
        current_ = record;
        best_ = v;
    }
    void tie(int32_t record, const Value& v) {
        // A full list keeps its first holders; later ones are not listed.
        if (count_ >= FoundList::kCapacity) return;
        list_.entries[count_] = current_;
        ++count_;
        current_ = record;
        best_ = v;
    }
    // Larger (or, with smallerWins, smaller) values beat the best.
    void offer(int32_t record, const Value& v, bool smallerWins) {
        if (smallerWins ? v < best_ : v > best_)
            take(record, v);
        else if (v == best_)
            tie(record, v);
    }
    int32_t finish() {
        list_.entries[count_] = current_;
        list_.count = count_;
        return count_;
    }

private:
    FoundList& list_;
    int32_t& current_;
    Value best_;
    int32_t count_ = 1;
};

// The values a question takes from records 1 to count, handed to fold
// record by record in order, as one pass gives them. valueOf(i, emit) emits
// the record's values; a file beyond the limits is valued in parts side by
// side first.
template <typename Value, typename ValueOf, typename Fold>
void inOrder(const Tuning& tuning, int32_t count, ValueOf valueOf, Fold fold) {
    if (count < 2 * tuning.leastPerPart) {
        for (int32_t i = 1; i <= count; ++i) valueOf(i, [&](const Value& v) { fold(i, v); });
        return;
    }
    struct Found {
        int32_t record;
        Value value;
    };
    std::array<std::vector<Found>, kMaxParts> found;
    const int32_t parts = inParts(tuning, count, [&](int32_t first, int32_t last, int32_t part) {
        std::vector<Found>& mine = found[static_cast<size_t>(part)];
        for (int32_t i = first; i <= last; ++i) valueOf(i, [&](const Value& v) { mine.push_back({i, v}); });
    });
    for (int32_t p = 0; p < parts; ++p)
        for (const Found& f : found[static_cast<size_t>(p)]) fold(f.record, f.value);
}

void append(FoundList& list, int32_t record) {
    if (list.count < FoundList::kCapacity) list.entries[++list.count] = record;
}

const IndividualRecord& child(const RecordStore& s, const FamilyRecord& f, int32_t j) {
    const size_t k = static_cast<size_t>(std::clamp(j, 0, f.childIndexes.held()));
    return s.ind(f.childIndexes[k]);
}

bool parses(std::string_view date) {
    int32_t d = 0, m = 0, y = 0;
    return dateParse(date, d, m, y);
}

// Earliest (0) or latest (1) birth date.
void bornQuestion(Tovel1& state, bool earliest) {
    RecordStore& s = state.store;
    // A date compares as its year, month and day, and one that cannot be
    // read compares with nothing, so each birth date is read once, in parts
    // for a large file, and the dates are then compared in order as read.
    using Key = std::tuple<int32_t, int32_t, int32_t>;
    auto keyOf = [](std::string_view date, Key& key) {
        int32_t d = 0, m = 0, y = 0;
        if (!dateParse(date, d, m, y)) return false;
        key = {y, m, d};
        return true;
    };
    Key start{};
    const bool startReads = keyOf(earliest ? dateText(state.today()) : std::string(kLatestBornStart), start);
    BestHolders<Key> b(state.FoundIndividuals, s.CurrentIndividual, start);
    if (startReads)
        inOrder<Key>(
            s.tuning, s.IndividualCount,
            [&](int32_t i, auto emit) {
                Key k;
                if (keyOf(s.ind(i).birthDate, k)) emit(k);
            },
            [&](int32_t i, const Key& k) {
                if (earliest ? k < b.best() : k > b.best())
                    b.take(i, k);
                else if (k == b.best())
                    b.tie(i, k);
            });
    state.FoundTotal = b.finish();
}

// Oldest (2) or youngest (3) at death.
void deathAgeQuestion(Tovel1& state, bool oldest) {
    RecordStore& s = state.store;
    BestHolders<int32_t> b(state.FoundIndividuals, s.CurrentIndividual, oldest ? kAgeStart : kYoungestStart);
    const DateParts today = state.today();
    inOrder<int32_t>(
        s.tuning, s.IndividualCount,
        [&](int32_t i, auto emit) {
            const IndividualRecord& r = s.ind(i);
            std::string basis;
            const int32_t age = ageCalc(r.birthDate, r.deathDate, basis, today);
            if (basis != kAtDeath || age < 1 || (oldest && age > kOldestAgeAtDeath)) return;
            emit(age);
        },
        [&](int32_t i, int32_t age) { b.offer(i, age, !oldest); });
    state.FoundTotal = b.finish();
}

// 9: the husband's age over the wife's, where she is not the elder.
void marriageGapQuestion(Tovel1& state) {
    RecordStore& s = state.store;
    BestHolders<int32_t> b(state.FoundFamilies, s.CurrentFamily, kAgeStart);
    const DateParts today = state.today();
    inOrder<int32_t>(
        s.tuning, s.FamilyCount,
        [&](int32_t f, auto emit) {
            const FamilyRecord& fam = s.fam(f);
            const std::string_view husband = s.ind(fam.husbandIndex).birthDate;
            const std::string_view wife = s.ind(fam.wifeIndex).birthDate;
            if (!parses(husband) || !parses(wife)) return;
            std::string basis;
            const int32_t v = ageCalc(husband, wife, basis, today);
            if (v >= 0) emit(v);
        },
        [&](int32_t f, int32_t v) { b.offer(f, v, false); });
    state.FoundTotal = b.finish();
}

// Oldest (10) or youngest (11) at marriage: one value per spouse family.
void marriageAgeQuestion(Tovel1& state, bool oldest) {
    RecordStore& s = state.store;
    BestHolders<int32_t> b(state.FoundIndividuals, s.CurrentIndividual, oldest ? kAgeStart : kYoungestStart);
    inOrder<int32_t>(
        s.tuning, s.IndividualCount,
        [&](int32_t i, auto emit) {
            const IndividualRecord& r = s.ind(i);
            const int32_t families = r.spouseFamiliesInUse();
            for (int32_t k = 1; k <= families; ++k) {
                const FamilyRecord& fam = s.fam(r.spouseFamilyIndexes[static_cast<size_t>(k)]);
                const int32_t v = yearsBetween(r.birthDate, fam.marriageDate);
                if (v != -1) emit(v);
            }
        },
        [&](int32_t i, int32_t v) { b.offer(i, v, !oldest); });
    state.FoundTotal = b.finish();
}

// 12: the first child born on or before the marriage date.
void bornBeforeMarriageQuestion(Tovel1& state) {
    const RecordStore& s = state.store;
    FoundList& list = state.FoundFamilies;
    list.count = 0;
    inOrder<bool>(
        s.tuning, s.FamilyCount,
        [&](int32_t f, auto emit) {
            const FamilyRecord& fam = s.fam(f);
            if (dateCompare(fam.marriageDate, child(s, fam, 1).birthDate) > 0) emit(true);
        },
        [&](int32_t f, bool) { append(list, f); });
}

// 13: two neighbouring children born on the same day.
void twinsQuestion(Tovel1& state) {
    const RecordStore& s = state.store;
    FoundList& list = state.FoundFamilies;
    list.count = 0;
    inOrder<bool>(
        s.tuning, s.FamilyCount,
        [&](int32_t f, auto emit) {
            const FamilyRecord& fam = s.fam(f);
            const int32_t children = fam.childrenInUse();
            for (int32_t j = 1; j < children; ++j) {
                if (dateCompare(child(s, fam, j).birthDate, child(s, fam, j + 1).birthDate) == 1) {
                    emit(true);
                    return;
                }
            }
        },
        [&](int32_t f, bool) { append(list, f); });
}

// 14: years between the first and the last child.
void childGapQuestion(Tovel1& state) {
    const RecordStore& s = state.store;
    FoundList& list = state.FoundFamilies;
    list.count = 0;
    int32_t best = kLargestGapStart;
    inOrder<int32_t>(
        s.tuning, s.FamilyCount,
        [&](int32_t f, auto emit) {
            const FamilyRecord& fam = s.fam(f);
            const int32_t v = yearsBetween(child(s, fam, 1).birthDate, child(s, fam, fam.childrenInUse()).birthDate);
            if (v != -1) emit(v);
        },
        [&](int32_t f, int32_t v) {
            if (v > best) {
                best = v;
                list.count = 0;
                append(list, f);
            } else if (v == best) {
                append(list, f);
            }
        });
}

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

}  // namespace

bool questionTakesN(int32_t q) { return q == 4 || q == 5 || q == 6 || q == 8; }

bool isNumberText(std::string_view text) {
    size_t b = 0, e = text.size();
    while (b < e && isSpace(text[b])) ++b;
    while (e > b && isSpace(text[e - 1])) --e;
    size_t i = b;
    if (i < e && (text[i] == '+' || text[i] == '-')) ++i;
    bool digits = false;
    while (i < e && isDigit(text[i])) ++i, digits = true;
    if (i < e && text[i] == '.') {
        ++i;
        while (i < e && isDigit(text[i])) ++i, digits = true;
    }
    if (!digits) return false;
    if (i < e && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < e && (text[i] == '+' || text[i] == '-')) ++i;
        bool exponent = false;
        while (i < e && isDigit(text[i])) ++i, exponent = true;
        if (!exponent) return false;
    }
    return i == e;
}

double questionParameter(std::string_view text) {
    const double v = textValue(text);
    // Halves to even, as every whole number taken from a text.
    const double r = std::nearbyint(v);
    return std::isfinite(r) ? r : v;
}

std::string dateText(const DateParts& date) {
    const int32_t m = std::clamp(date.month, 1, 12);
    return std::to_string(date.day) + " " + kMonthWords[m - 1] + " " + std::to_string(date.year);
}

void runQuestion(Tovel1& state, int32_t q) {
    switch (q) {
        case 0: return bornQuestion(state, true);
        case 1: return bornQuestion(state, false);
        case 2: return deathAgeQuestion(state, true);
        case 3: return deathAgeQuestion(state, false);
        case 9: return marriageGapQuestion(state);
        case 10: return marriageAgeQuestion(state, true);
        case 11: return marriageAgeQuestion(state, false);
        case 12: bornBeforeMarriageQuestion(state); break;
        case 13: twinsQuestion(state); break;
        case 14: childGapQuestion(state); break;
        default: return;
    }
    // The collecting questions count like every other result.
    state.FoundTotal = foundSum(state);
}

namespace {

void emptyAllBut(Tovel1& state, const FoundList& kept) {
    for (FoundList* l : {&state.FoundIndividuals, &state.FoundFamilies, &state.FoundSources, &state.FoundNotes})
        if (l != &kept) l->count = 0;
}

}  // namespace

void familiesWithChildren(Tovel1& state, double n, bool moreThan) {
    const RecordStore& s = state.store;
    FoundList& list = state.FoundFamilies;
    list.count = 0;
    for (int32_t f = 1; f <= s.FamilyCount && list.count < FoundList::kCapacity; ++f) {
        const double children = s.fam(f).childCount;
        if (moreThan ? children > n : children < n) append(list, f);
    }
    emptyAllBut(state, list);
    state.FoundTotal = foundSum(state);
}

void peopleMarriedMoreThan(Tovel1& state, double n) {
    const RecordStore& s = state.store;
    FoundList& list = state.FoundIndividuals;
    list.count = 0;
    for (int32_t i = 1; i <= s.IndividualCount && list.count < FoundList::kCapacity; ++i)
        if (static_cast<double>(s.ind(i).spouseFamilyCount) > n) append(list, i);
    emptyAllBut(state, list);
    state.FoundTotal = foundSum(state);
}

void personWithMostDescendents(Tovel1& state) {
    RecordStore& s = state.store;
    storeEveryonesCounts(s);
    FoundList& list = state.FoundIndividuals;
    list.count = 0;
    int32_t best = -1;
    for (int32_t i = 1; i <= s.IndividualCount; ++i) {
        const int32_t d = getDescendentCount(s, i);
        if (d > best) {
            best = d;
            list.count = 0;
            append(list, i);
        } else if (d == best) {
            append(list, i);
        }
    }
    emptyAllBut(state, list);
    state.FoundTotal = foundSum(state);
}

void peopleWithMoreDescendents(Tovel1& state, double n) {
    RecordStore& s = state.store;
    FoundList& list = state.FoundIndividuals;
    list.count = 0;
    storeEveryonesCounts(s);
    for (int32_t i = 1; i <= s.IndividualCount && list.count < FoundList::kCapacity; ++i)
        if (static_cast<double>(getDescendentCount(s, i)) > n) append(list, i);
    emptyAllBut(state, list);
    state.FoundTotal = foundSum(state);
}

}  // namespace tovel
