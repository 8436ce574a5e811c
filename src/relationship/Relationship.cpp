// SPDX-License-Identifier: GPL-3.0-or-later
#include "relationship/Relationship.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "dates/NameDisplay.h"
#include "lineage/Partners.h"
#include "records/Casing.h"
#include "records/TextValue.h"
#include "session/Tovel1.h"

namespace tovel {

namespace {

// The word for the person's sex; the neutral one when it is not known.
const char* word(const IndividualRecord& r, const char* male, const char* female, const char* neutral) {
    switch (sexOf(r)) {
        case Sex::Male: return male;
        case Sex::Female: return female;
        case Sex::Unknown: break;
    }
    return neutral;
}

// A name as the answer writes it: the surname's slashes taken out, its
// words one blank apart ("William Henry /Hale/" is William Henry Hale).
std::string plainName(std::string_view stored) {
    const NameSplit parts = splitName(trimBlanks(stored));
    std::string name;
    for (const std::string_view piece : {parts.given, parts.surname, parts.suffix}) {
        std::string_view text = piece;
        for (;;) {
            const size_t start = text.find_first_not_of(" /");
            if (start == std::string_view::npos) break;
            text.remove_prefix(start);
            const size_t end = std::min(text.find_first_of(" /"), text.size());
            if (!name.empty()) name += ' ';
            name += text.substr(0, end);
            text.remove_prefix(end);
        }
    }
    return name;
}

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

// True when one of a's spouse families names b as the wife (a being a man,
// "m" as well as "M"), as the husband (a being a woman), or, for a person
// of unknown sex, as the partner a is not. A family that cannot be found, or
// names no such partner, marries a to nobody, not to the empty record.
bool marriedTo(const RecordStore& store, int32_t a, int32_t b) {
    const IndividualRecord& ra = store.ind(a);
    const int32_t families = ra.spouseFamiliesInUse();
    for (int32_t k = 1; k <= families; ++k) {
        const FamilyRecord& f = store.fam(ra.spouseFamilyIndexes[static_cast<size_t>(k)]);
        const Sex sex = sexOf(ra);
        const int32_t spouse = sex == Sex::Male     ? f.wifeIndex
                               : sex == Sex::Female ? f.husbandIndex
                                                    : otherPartner(store, f, a);
        if (spouse != 0 && spouse == b) return true;
    }
    return false;
}

}  // namespace

std::vector<CommonAncestor> commonAncestorLines(const AncestorList& a, const AncestorList& b, size_t limit) {
    // Which individuals stand in both lists, and where in b.
    std::vector<std::pair<int32_t, int32_t>> inB;
    inB.reserve(static_cast<size_t>(b.count()));
    for (int32_t j = 1; j <= b.count(); ++j) inB.emplace_back(b[j].individual, j);
    std::sort(inB.begin(), inB.end());
    std::vector<int32_t> inA;
    inA.reserve(static_cast<size_t>(a.count()));
    for (int32_t i = 1; i <= a.count(); ++i) inA.push_back(a[i].individual);
    std::sort(inA.begin(), inA.end());
    auto common = [&](int32_t individual) { return std::binary_search(inA.begin(), inA.end(), individual); };
    auto commonB = [&](int32_t individual) {
        auto it = std::lower_bound(inB.begin(), inB.end(), std::pair<int32_t, int32_t>{individual, 0});
        return it != inB.end() && it->first == individual;
    };
    // An entry is behind a nearer common ancestor when its line down to the
    // person passes one; children come before their parents in a list.
    auto blockedIn = [](const AncestorList& list, auto isCommon) {
        std::vector<char> blocked(static_cast<size_t>(list.count()) + 1, 0);
        for (int32_t k = 2; k <= list.count(); ++k) {
            const int32_t c = list[k].child;
            blocked[static_cast<size_t>(k)] =
                c > 1 && (blocked[static_cast<size_t>(c)] || isCommon(list[c].individual));
        }
        return blocked;
    };
    const std::vector<char> blockedA = blockedIn(a, commonB);
    const std::vector<char> blockedB = blockedIn(b, common);

    struct Line {
        CommonAncestor at;
        int32_t generations;
    };
    std::vector<Line> lines;
    std::set<std::pair<int32_t, int32_t>> seen;  // the children the lines come down through
    // A pedigree that collapses into itself may give a great many lines;
    // beyond this many the rest are not looked at.
    constexpr size_t kMostExamined = 4096;
    size_t examined = 0;
    for (int32_t i = 1; i <= a.count() && examined < kMostExamined; ++i) {
        if (blockedA[static_cast<size_t>(i)]) continue;
        const int32_t individual = a[i].individual;
        for (auto it = std::lower_bound(inB.begin(), inB.end(), std::pair<int32_t, int32_t>{individual, 0});
             it != inB.end() && it->first == individual && examined < kMostExamined; ++it, ++examined) {
            const int32_t j = it->second;
            if (blockedB[static_cast<size_t>(j)]) continue;
            // The two partners of a couple of ancestors are one line.
            const std::pair<int32_t, int32_t> through{i == 1 ? -1 : a[i].child, j == 1 ? -1 : b[j].child};
            if (i > 1 && j > 1) {
                if (!seen.insert(through).second) continue;
            }
            lines.push_back({{i, j}, generationDistance(a[i].pedigree) + generationDistance(b[j].pedigree)});
        }
    }
    std::stable_sort(lines.begin(), lines.end(),
                     [](const Line& x, const Line& y) { return x.generations < y.generations; });
    std::vector<CommonAncestor> result;
    for (const Line& l : lines) {
        if (result.size() >= limit) break;
        result.push_back(l.at);
    }
    return result;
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

namespace {

// "the half brother", "half uncle", "the half grand niece", "half 1st cousin".
std::string halfWord(const std::string& phrase) {
    return phrase.rfind("the ", 0) == 0 ? "the half " + phrase.substr(4) : "half " + phrase;
}

// With "the " in front, as the sentences of a relationship by marriage read.
std::string withThe(const std::string& phrase) { return phrase.rfind("the ", 0) == 0 ? phrase : "the " + phrase; }

struct Phrases {
    std::string a, b;
    bool samePerson = false;
};

// The words for a line of distances dA and dB from the common ancestor.
Phrases bloodPhrases(int32_t dA, int32_t dB, bool half, const IndividualRecord& ra, const IndividualRecord& rb) {
    Phrases p;
    if (dA >= 2 && dB >= 2) {
        p.a = ordinalWord(std::min(dA, dB) - 1) + " cousin";
        if (dA != dB) p.a += " " + timesWord(std::abs(dA - dB)) + " removed";
        p.b = p.a;
    } else if (dA == 0 && dB == 0) {
        p.samePerson = true;
        return p;
    } else if (dA == 1 && dB == 1) {
        p.a = word(ra, "the brother", "the sister", "the sibling");
        p.b = word(rb, "the brother", "the sister", "the sibling");
    } else if (dA == 0 && dB == 1) {
        p.a = word(ra, "father", "mother", "parent");
        p.b = word(rb, "son", "daughter", "child");
    } else if (dA == 1 && dB == 0) {
        p.a = word(ra, "son", "daughter", "child");
        p.b = word(rb, "father", "mother", "parent");
    } else {
        // One side is a parent or sibling of the line, the other two or more generations down.
        const int32_t x = std::min(dA, dB);
        const int32_t y = std::max(dA, dB);
        auto elder = [&](const IndividualRecord& r) {
            return x == 0 ? directWord(y, word(r, "father", "mother", "parent"))
                          : collateralWord(y, word(r, "uncle", "aunt", "uncle or aunt"));
        };
        auto younger = [&](const IndividualRecord& r) {
            return x == 0 ? directWord(y, word(r, "son", "daughter", "child"))
                          : collateralWord(y, word(r, "nephew", "niece", "nephew or niece"));
        };
        p.a = dA < dB ? elder(ra) : younger(ra);
        p.b = dA < dB ? younger(rb) : elder(rb);
    }
    if (half) {
        p.a = halfWord(p.a);
        p.b = halfWord(p.b);
    }
    return p;
}

// Two lines that meet at one parent only: the children on them, just below
// the common ancestor, have that ancestor as a parent but not the same other
// parent (or one not known). Two families of the same couple are one couple
// whichever of them each family names as husband: a file corrected by hand
// often holds the second family with the partners the other way round.
bool halfLine(const RecordStore& store, const AncestorList& la, const AncestorList& lb, const CommonAncestor& c) {
    const int32_t ca = la[la[c.i].child].individual;
    const int32_t cb = lb[lb[c.j].child].individual;
    if (c.i == 1 || c.j == 1 || ca == cb) return false;
    const int32_t fa = store.ind(ca).parentFamilyIndex;
    const int32_t fb = store.ind(cb).parentFamilyIndex;
    if (fa == fb) return false;
    const int32_t ancestor = la[c.i].individual;
    const int32_t otherA = otherPartner(store, store.fam(fa), ancestor);
    const int32_t otherB = otherPartner(store, store.fam(fb), ancestor);
    return otherA == 0 || otherA != otherB;
}

Phrases linePhrases(const RecordStore& store, const AncestorList& la, const AncestorList& lb, const CommonAncestor& c) {
    return bloodPhrases(generationDistance(la[c.i].pedigree), generationDistance(lb[c.j].pedigree),
                        halfLine(store, la, lb, c), store.ind(la[1].individual), store.ind(lb[1].individual));
}

// The people a person is married to, each once, in the order of the spouse
// families; the partner the person is not, whatever the sex lines say.
std::vector<int32_t> spousesOf(const RecordStore& store, int32_t person) {
    std::vector<int32_t> spouses;
    const IndividualRecord& r = store.ind(person);
    const int32_t families = r.spouseFamiliesInUse();
    for (int32_t k = 1; k <= families; ++k) {
        const int32_t s = otherPartner(store, store.fam(r.spouseFamilyIndexes[static_cast<size_t>(k)]), person);
        if (s != 0 && s != person && std::find(spouses.begin(), spouses.end(), s) == spouses.end())
            spouses.push_back(s);
    }
    return spouses;
}

const char* spouseWord(const IndividualRecord& r) { return word(r, "husband", "wife", "spouse"); }

// The answer by marriage: the nearest blood line from one person's spouse
// to the other person. Empty when there is none.
std::optional<Phrases> marriagePhrases(const RecordStore& store, int32_t a, int32_t b, const AncestorList& listA,
                                       const AncestorList& listB) {
    const IndividualRecord& ra = store.ind(a);
    const IndividualRecord& rb = store.ind(b);
    std::optional<Phrases> best;
    int32_t bestGenerations = 0;
    // viaA: the spouse is a's; otherwise b's.
    for (const bool viaA : {true, false}) {
        for (const int32_t spouse : spousesOf(store, viaA ? a : b)) {
            if (spouse == a || spouse == b) continue;
            const AncestorList listS = AncestorList::of(store, spouse);
            const AncestorList& near = viaA ? listS : listA;
            const AncestorList& far = viaA ? listB : listS;
            const CommonAncestor c = firstCommonAncestor(near, far);
            if (c.i == 0) continue;
            const int32_t dNear = generationDistance(near[c.i].pedigree);
            const int32_t dFar = generationDistance(far[c.j].pedigree);
            if (best && dNear + dFar >= bestGenerations) continue;
            const IndividualRecord& rs = store.ind(spouse);
            // blood: how the spouse (viaA) or a (otherwise) is related to b (viaA) or the spouse.
            const Phrases blood = linePhrases(store, near, far, c);
            Phrases p;
            if (viaA) {
                // a is married to the spouse, who is blood.a of b.
                if (dNear == 0 && dFar == 1) {
                    p.a = word(ra, "the stepfather", "the stepmother", "the stepparent");
                    p.b = word(rb, "the stepson", "the stepdaughter", "the stepchild");
                } else if (dNear == 1 && dFar == 0) {
                    p.a = word(ra, "the son-in-law", "the daughter-in-law", "the child-in-law");
                    p.b = word(rb, "the father-in-law", "the mother-in-law", "the parent-in-law");
                } else if (dNear == 1 && dFar == 1) {
                    p.a = word(ra, "the brother-in-law", "the sister-in-law", "the sibling-in-law");
                    p.b = word(rb, "the brother-in-law", "the sister-in-law", "the sibling-in-law");
                } else {
                    p.a = std::string("the ") + spouseWord(ra) + " of " + withThe(blood.a);
                    p.b = withThe(blood.b) + " of the " + spouseWord(rs);
                }
            } else {
                // b is married to the spouse, of whom a is blood.a.
                if (dNear == 1 && dFar == 0) {
                    p.a = word(ra, "the stepson", "the stepdaughter", "the stepchild");
                    p.b = word(rb, "the stepfather", "the stepmother", "the stepparent");
                } else if (dNear == 0 && dFar == 1) {
                    p.a = word(ra, "the father-in-law", "the mother-in-law", "the parent-in-law");
                    p.b = word(rb, "the son-in-law", "the daughter-in-law", "the child-in-law");
                } else if (dNear == 1 && dFar == 1) {
                    p.a = word(ra, "the brother-in-law", "the sister-in-law", "the sibling-in-law");
                    p.b = word(rb, "the brother-in-law", "the sister-in-law", "the sibling-in-law");
                } else {
                    p.a = withThe(blood.a) + " of the " + spouseWord(rs);
                    p.b = std::string("the ") + spouseWord(rb) + " of " + withThe(blood.b);
                }
            }
            best = p;
            bestGenerations = dNear + dFar;
        }
    }
    return best;
}

// One line of blood as the answer tells it.
struct ToldLine {
    CommonAncestor at;
    Phrases words;
    // " (through ...)" when written; a line through a sibling names the
    // ancestors it meets at.
    std::string through;
    // A direct line's way down: the ancestor's child on it.
    int32_t route = 0;
};

ToldLine toldLine(const RecordStore& store, const AncestorList& la, const AncestorList& lb, const CommonAncestor& l,
                  Phrases words) {
    ToldLine t{l, std::move(words), {}, 0};
    if (l.i > 1 && l.j > 1) {
        t.through = " (through " + plainName(store.ind(la[l.i].individual).name);
        const FamilyRecord& f = store.fam(store.ind(la[la[l.i].child].individual).parentFamilyIndex);
        const int32_t partner = otherPartner(store, f, la[l.i].individual);
        if (partner != 0 && !halfLine(store, la, lb, l)) t.through += " and " + plainName(store.ind(partner).name);
        t.through += ")";
    } else if (l.i > 1) {
        t.route = la[la[l.i].child].individual;
    } else if (l.j > 1) {
        t.route = lb[lb[l.j].child].individual;
    }
    return t;
}

// The answer along its nearest line c, both ways, then each further line of
// blood: every line says through whom it runs, so that no two read the same.
std::string toldLines(const RecordStore& store, const AncestorList& la, const AncestorList& lb, const CommonAncestor& c,
                      const Phrases& p, const std::string& nameA, const std::string& nameB,
                      const std::string& lineBreak) {
    std::vector<ToldLine> lines{toldLine(store, la, lb, c, p)};
    // The other lines, the answer's own (and its ancestor's partner) left out.
    const auto through = [&](const CommonAncestor& l) {
        return std::pair<int32_t, int32_t>{la[l.i].child, lb[l.j].child};
    };
    for (const CommonAncestor& l : commonAncestorLines(la, lb, kMaxFurtherLines + 2)) {
        if (lines.size() == kMaxFurtherLines + 1) break;
        if ((l.i == c.i && l.j == c.j) || (l.i > 1 && l.j > 1 && through(l) == through(c))) continue;
        Phrases q = linePhrases(store, la, lb, l);
        if (q.samePerson) continue;
        lines.push_back(toldLine(store, la, lb, l, std::move(q)));
    }
    // Direct lines of the same words (a descendant reached by two ways) are
    // told apart by the child of the ancestor each comes down through.
    for (ToldLine& t : lines) {
        if (t.route == 0) continue;
        for (const ToldLine& other : lines)
            if (&other != &t && other.route != 0 && other.words.a == t.words.a)
                t.through = " (through " + plainName(store.ind(t.route).name) + ")";
    }
    std::string text = nameA + " is " + p.a + " of " + nameB + lines.front().through + lineBreak + lineBreak + nameB +
                       " is " + p.b + " of " + nameA;
    std::vector<std::string> told{lines.front().words.a + lines.front().through};
    std::string further;
    for (size_t k = 1; k < lines.size(); ++k) {
        // Two ways through the same people would still read the same: one is enough.
        const std::string said = lines[k].words.a + lines[k].through;
        if (std::find(told.begin(), told.end(), said) != told.end()) continue;
        told.push_back(said);
        further += lineBreak + nameA + " is also " + lines[k].words.a + " of " + nameB + lines[k].through;
    }
    if (!further.empty()) text += lineBreak + further;
    return text;
}

}  // namespace

std::string lineOfDescentWords(const RecordStore& store, const AncestorList& a, const AncestorList& b,
                               const CommonAncestor& line) {
    const Phrases p = linePhrases(store, a, b, line);
    return p.samePerson ? std::string() : p.a;
}

std::string relationshipText(const RecordStore& store, int32_t a, int32_t b, const std::string& lineBreak) {
    const IndividualRecord& ra = store.ind(a);
    const IndividualRecord& rb = store.ind(b);
    const std::string nameA = plainName(ra.name), nameB = plainName(rb.name);
    const std::string twoBreaks = lineBreak + lineBreak;
    std::string note = "(Blood relations only)";
    std::string answer;
    if (marriedTo(store, a, b)) {
        answer = nameA + " is the " + spouseWord(ra) + " of " + nameB + twoBreaks + nameB + " is the " +
                 spouseWord(rb) + " of " + nameA;
    } else {
        const AncestorList listA = AncestorList::of(store, a);
        const AncestorList listB = AncestorList::of(store, b);
        const CommonAncestor c = firstCommonAncestor(listA, listB);
        if (c.i == 0) {
            if (const std::optional<Phrases> p = marriagePhrases(store, a, b, listA, listB)) {
                answer = nameA + " is " + p->a + " of " + nameB + twoBreaks + nameB + " is " + p->b + " of " + nameA;
                note = "(Relationship by marriage)";
            } else {
                answer = "No relationship found";
            }
        } else {
            const Phrases p = linePhrases(store, listA, listB, c);
            if (p.samePerson)
                answer = nameA + " is " + nameB;
            else
                answer = toldLines(store, listA, listB, c, p, nameA, nameB, lineBreak);
        }
    }
    return answer + twoBreaks + note;
}

std::string findRelationship(const Tovel1& state, int32_t a, int32_t b) {
    return relationshipText(state.store, a, b, state.LineBreak);
}

std::optional<std::string> FindRelationshipItem::mnuFindRel_Click(Tovel1& state, int32_t person) {
    if (!checked_) {
        checked_ = true;
        state.RelationshipMark = person;
        caption_ = std::string(kFindRelationshipTitle) + " (" + std::to_string(state.RelationshipMark) + ")";
        return std::nullopt;
    }
    checked_ = false;
    caption_ = kFindRelationshipTitle;
    return findRelationship(state, person, state.RelationshipMark);
}

}  // namespace tovel
