#include "relationship/Relationship.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <utility>
#include <vector>

#include "lineage/Partners.h"
#include "records/Casing.h"
#include "session/Requests.h"
#include "session/Tovel1.h"

namespace tovel {

namespace {

const char* word(const IndividualRecord& r, const char* male, const char* female) { return isMale(r) ? male : female; }

std::string repeated(const char* text, int32_t times) {
    std::string s;
    for (int32_t k = 0; k < times; ++k) s += text;
    return s;
}

// The word of a direct line: "the grand father", "the great grand son".
std::string directWord(int32_t generations, const std::string& base) {
    return "the " + repeated("great ", generations - 2) + "grand " + base;
}

// The word of a line through a sibling: "uncle", "the grand niece".
std::string collateralWord(int32_t generations, const std::string& base) {
    if (generations == 2) return base;
    return "the " + repeated("great ", generations - 3) + "grand " + base;
}

// True when one of a's spouse families names b as the wife (a being male) or
// as the husband (otherwise). A family that cannot be found, or names no such
// partner, marries a to nobody, not to the empty record.
bool marriedTo(const RecordStore& store, int32_t a, int32_t b) {
    const IndividualRecord& ra = store.ind(a);
    const int32_t families = ra.spouseFamiliesInUse();
    for (int32_t k = 1; k <= families; ++k) {
        const FamilyRecord& f = store.fam(ra.spouseFamilyIndexes[static_cast<size_t>(k)]);
        const int32_t spouse = partnerBySex(ra, f);
        if (spouse != 0 && spouse == b) return true;
    }
    return false;
}

}  // namespace

// Links are followed through the indexes the load resolved (lookupInd and
// lookupFam of each number, done once): a full list then costs a fraction of
// a millisecond instead of some thirty thousand bisections.
AncestorList AncestorList::of(const RecordStore& store, int32_t person) {
    AncestorList list;
    list.entries_.reserve(64);
    list.entries_.push_back({person, 1});
    // A file read whole may hold more lines of ancestry than the capacity:
    // the list may then grow with the file, a few entries for each person.
    const int32_t capacity =
        store.wholeFile ? static_cast<int32_t>(std::clamp<int64_t>(int64_t{4} * store.IndividualCount, kCapacity,
                                                                   std::numeric_limits<int32_t>::max() / 2))
                        : kCapacity;
    auto append = [&list, capacity](int32_t individual, int64_t pedigree) {
        if (individual == 0 || list.count() >= capacity) return;
        if (pedigree > std::numeric_limits<int32_t>::max()) return;
        list.entries_.push_back({individual, static_cast<int32_t>(pedigree)});
    };
    // Entries appended while the list is walked are walked in their turn.
    for (int32_t p = 1; p <= list.count() && list.count() < capacity; ++p) {
        const AncestorEntry e = list.entries_[static_cast<size_t>(p)];
        const FamilyRecord& parents = store.fam(store.ind(e.individual).parentFamilyIndex);
        const int64_t n = e.pedigree;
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

std::string ordinalWord(int32_t n) {
    const std::string digits = std::to_string(n);
    const int u = digits.back() - '0';
    int t = 0;
    if (digits.size() >= 2) {
        const char tens = digits[digits.size() - 2];
        t = tens == '-' ? -u : (tens - '0') * 10 + u;
    }
    const char* suffix = "th";
    if (t != 11 && t != 12 && t != 13) {
        if (u == 1) suffix = "st";
        if (u == 2) suffix = "nd";
        if (u == 3) suffix = "rd";
    }
    return digits + suffix;
}

std::string timesWord(int32_t n) {
    if (n < 0) return "";
    if (n == 0) return "zero times";
    if (n == 1) return "once";
    if (n == 2) return "twice";
    if (n == 3) return "thrice";
    return std::to_string(n) + " times";
}

std::string numberWord(int32_t n, std::string_view style) {
    const std::string s = upperCase(style);
    if (s == "ST") return ordinalWord(n);
    if (s == "ONCE") return timesWord(n);
    return "";
}

std::string relationshipText(const RecordStore& store, int32_t a, int32_t b, const std::string& lineBreak) {
    const IndividualRecord& ra = store.ind(a);
    const IndividualRecord& rb = store.ind(b);
    const std::string twoBreaks = lineBreak + lineBreak;
    std::string answer;
    if (marriedTo(store, a, b)) {
        answer = ra.name + " is the " + word(ra, "husband", "wife") + " of " + rb.name + twoBreaks + rb.name +
                 " is the " + word(rb, "husband", "wife") + " of " + ra.name;
    } else {
        const AncestorList listA = AncestorList::of(store, a);
        const AncestorList listB = AncestorList::of(store, b);
        const CommonAncestor c = firstCommonAncestor(listA, listB);
        if (c.i == 0) {
            answer = "No relationship found";
        } else {
            const int32_t dA = generationDistance(listA[c.i].pedigree);
            const int32_t dB = generationDistance(listB[c.j].pedigree);
            std::string phraseA, phraseB;
            bool samePerson = false;
            if (dA >= 2 && dB >= 2) {
                phraseA = ordinalWord(std::min(dA, dB) - 1) + " cousin";
                if (dA != dB) phraseA += " " + timesWord(std::abs(dA - dB)) + " removed";
                phraseB = phraseA;
            } else if (dA == 0 && dB == 0) {
                samePerson = true;
            } else if (dA == 1 && dB == 1) {
                phraseA = word(ra, "the brother", "the sister");
                phraseB = word(rb, "the brother", "the sister");
            } else if (dA == 0 && dB == 1) {
                phraseA = word(ra, "father", "mother");
                phraseB = word(rb, "son", "daughter");
            } else if (dA == 1 && dB == 0) {
                phraseA = word(ra, "son", "daughter");
                phraseB = word(rb, "father", "mother");
            } else {
                // One side is a parent or sibling of the line, the other two or more generations down.
                const int32_t x = std::min(dA, dB);
                const int32_t y = std::max(dA, dB);
                auto elder = [&](const IndividualRecord& r) {
                    return x == 0 ? directWord(y, word(r, "father", "mother"))
                                  : collateralWord(y, word(r, "uncle", "aunt"));
                };
                auto younger = [&](const IndividualRecord& r) {
                    return x == 0 ? directWord(y, word(r, "son", "daughter"))
                                  : collateralWord(y, word(r, "nephew", "niece"));
                };
                phraseA = dA < dB ? elder(ra) : younger(ra);
                phraseB = dA < dB ? younger(rb) : elder(rb);
            }
            if (samePerson)
                answer = ra.name + " is " + rb.name;
            else
                answer = ra.name + " is " + phraseA + " of " + rb.name + twoBreaks + rb.name + " is " + phraseB +
                         " of " + ra.name;
        }
    }
    return answer + twoBreaks + "(Blood relations only)";
}

void findRelationship(Tovel1& state, int32_t a, int32_t b) {
    showText(state, kFindRelationshipTitle, relationshipText(state.store, a, b, state.LineBreak));
}

bool FindRelationshipItem::mnuFindRel_Click(Tovel1& state, int32_t person) {
    if (!checked_) {
        checked_ = true;
        state.RelationshipMark = person;
        caption_ = std::string(kFindRelationshipTitle) + " (" + std::to_string(state.RelationshipMark) + ")";
        return false;
    }
    checked_ = false;
    caption_ = kFindRelationshipTitle;
    findRelationship(state, person, state.RelationshipMark);
    return true;
}

}  // namespace tovel
