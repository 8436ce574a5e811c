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
#include "records/TextDecoding.h"
#include "records/TextValue.h"
#include "relationship/RelationshipWords.h"
#include "session/Tovel1.h"

namespace tovel {

namespace {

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
    // In a circle of descent (someone his own ancestor) every line may pass
    // a nearer common ancestor of another line, and so all be blocked: the
    // nearest, which the answer tells, is then the line.
    if (lines.empty()) {
        const CommonAncestor nearest = firstCommonAncestor(a, b);
        if (nearest.i != 0)
            lines.push_back(
                {nearest, generationDistance(a[nearest.i].pedigree) + generationDistance(b[nearest.j].pedigree)});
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

namespace {

struct Phrases {
    KinPhrase a, b;
    bool samePerson = false;
};

Kin kin(Kin::Kind kind, const IndividualRecord& r, int32_t generations = 0) {
    Kin k;
    k.kind = kind;
    k.sex = sexOf(r);
    k.generations = generations;
    return k;
}

// What each is to the other along a line of distances dA and dB from the common ancestor.
Phrases bloodPhrases(int32_t dA, int32_t dB, bool half, const IndividualRecord& ra, const IndividualRecord& rb) {
    using K = Kin::Kind;
    Phrases p;
    if (dA >= 2 && dB >= 2) {
        p.a.kin.kind = K::Cousin;
        p.a.kin.degree = std::min(dA, dB) - 1;
        p.a.kin.removed = std::abs(dA - dB);
        // One phrase both ways, in the sex of each (English's cousin does not say it).
        p.b = p.a;
        p.a.kin.sex = sexOf(ra);
        p.b.kin.sex = sexOf(rb);
    } else if (dA == 0 && dB == 0) {
        p.samePerson = true;
        return p;
    } else if (dA == 1 && dB == 1) {
        p.a.kin = kin(K::Sibling, ra);
        p.b.kin = kin(K::Sibling, rb);
    } else if (dA == 0 && dB == 1) {
        p.a.kin = kin(K::Parent, ra);
        p.b.kin = kin(K::Child, rb);
    } else if (dA == 1 && dB == 0) {
        p.a.kin = kin(K::Child, ra);
        p.b.kin = kin(K::Parent, rb);
    } else {
        // One side is a parent or sibling of the line, the other two or more generations down.
        const int32_t x = std::min(dA, dB);
        const int32_t y = std::max(dA, dB);
        const K elder = x == 0 ? K::Ancestor : K::Elder;
        const K younger = x == 0 ? K::Descendant : K::Younger;
        p.a.kin = kin(dA < dB ? elder : younger, ra, y);
        p.b.kin = kin(dA < dB ? younger : elder, rb, y);
    }
    p.a.kin.half = half;
    p.b.kin.half = half;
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

// The answer by marriage: the nearest blood line from one person's spouse
// to the other person. Empty when there is none.
std::optional<Phrases> marriagePhrases(const RecordStore& store, int32_t a, int32_t b, const AncestorList& listA,
                                       const AncestorList& listB) {
    const IndividualRecord& ra = store.ind(a);
    const IndividualRecord& rb = store.ind(b);
    using K = Kin::Kind;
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
                    p.a.kin = kin(K::StepParent, ra);
                    p.b.kin = kin(K::StepChild, rb);
                } else if (dNear == 1 && dFar == 0) {
                    p.a.kin = kin(K::ChildInLaw, ra);
                    p.b.kin = kin(K::ParentInLaw, rb);
                } else if (dNear == 1 && dFar == 1) {
                    p.a.kin = kin(K::SiblingInLaw, ra);
                    p.b.kin = kin(K::SiblingInLaw, rb);
                } else {
                    p.a = {blood.a.kin, KinPhrase::Via::SpouseOf, sexOf(ra)};
                    p.b = {blood.b.kin, KinPhrase::Via::OfSpouse, sexOf(rs)};
                }
            } else {
                // b is married to the spouse, of whom a is blood.a.
                if (dNear == 1 && dFar == 0) {
                    p.a.kin = kin(K::StepChild, ra);
                    p.b.kin = kin(K::StepParent, rb);
                } else if (dNear == 0 && dFar == 1) {
                    p.a.kin = kin(K::ParentInLaw, ra);
                    p.b.kin = kin(K::ChildInLaw, rb);
                } else if (dNear == 1 && dFar == 1) {
                    p.a.kin = kin(K::SiblingInLaw, ra);
                    p.b.kin = kin(K::SiblingInLaw, rb);
                } else {
                    p.a = {blood.a.kin, KinPhrase::Via::OfSpouse, sexOf(rs)};
                    p.b = {blood.b.kin, KinPhrase::Via::SpouseOf, sexOf(rb)};
                }
            }
            best = p;
            bestGenerations = dNear + dFar;
        }
    }
    return best;
}

// The names as one language's answer writes them.
struct Teller {
    const RecordStore& store;
    const RelationshipWords& words;
    std::string name(int32_t individual) const {
        const std::string plain = plainName(store.ind(individual).name);
        return words.namesAsUtf8() ? displayUtf8(plain, store.CharacterSet) : plain;
    }
};

// One line of blood as the answer tells it.
struct ToldLine {
    CommonAncestor at;
    Phrases words;
    // Whom the line is told through, when it says so: a line through a
    // sibling names the ancestors it meets at (the partner 0 for one).
    bool told = false;
    int32_t ancestor = 0, partner = 0;
    // A direct line's way down: the ancestor's child on it.
    int32_t route = 0;
};

ToldLine toldLine(const RecordStore& store, const AncestorList& la, const AncestorList& lb, const CommonAncestor& l,
                  Phrases words) {
    ToldLine t{l, std::move(words), false, 0, 0, 0};
    if (l.i > 1 && l.j > 1) {
        t.told = true;
        t.ancestor = la[l.i].individual;
        const FamilyRecord& f = store.fam(store.ind(la[la[l.i].child].individual).parentFamilyIndex);
        const int32_t partner = otherPartner(store, f, la[l.i].individual);
        if (partner != 0 && !halfLine(store, la, lb, l)) t.partner = partner;
    } else if (l.i > 1) {
        t.route = la[la[l.i].child].individual;
    } else if (l.j > 1) {
        t.route = lb[lb[l.j].child].individual;
    }
    return t;
}

std::string throughText(const Teller& teller, const ToldLine& t) {
    if (!t.told) return "";
    return teller.words.through(teller.name(t.ancestor), t.partner == 0 ? std::string() : teller.name(t.partner));
}

// The answer along its nearest line c, both ways, then each further line of
// blood: every line says through whom it runs, so that no two read the same.
// Which lines read the same is judged by the English words, so that every
// language tells the same lines.
std::string toldLines(const Teller& teller, const AncestorList& la, const AncestorList& lb, const CommonAncestor& c,
                      const Phrases& p, const std::string& nameA, const std::string& nameB,
                      const std::string& lineBreak) {
    const RecordStore& store = teller.store;
    const RelationshipWords& english = relationshipWords("en");
    const Teller plain{store, english};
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
    std::vector<std::string> key;
    for (const ToldLine& t : lines) key.push_back(english.phrase(t.words.a));
    for (size_t k = 0; k < lines.size(); ++k) {
        ToldLine& t = lines[k];
        if (t.route == 0) continue;
        for (size_t m = 0; m < lines.size(); ++m)
            if (m != k && lines[m].route != 0 && key[m] == key[k]) {
                t.told = true;
                t.ancestor = t.route;
                t.partner = 0;
            }
    }
    const RelationshipWords& words = teller.words;
    std::string text = words.is(nameA, words.phrase(p.a), nameB) + throughText(teller, lines.front()) + lineBreak +
                       lineBreak + words.is(nameB, words.phrase(p.b), nameA);
    std::vector<std::string> told{key.front() + throughText(plain, lines.front())};
    std::string further;
    for (size_t k = 1; k < lines.size(); ++k) {
        // Two ways through the same people would still read the same: one is enough.
        const std::string said = key[k] + throughText(plain, lines[k]);
        if (std::find(told.begin(), told.end(), said) != told.end()) continue;
        told.push_back(said);
        further +=
            lineBreak + words.alsoIs(nameA, words.phrase(lines[k].words.a), nameB) + throughText(teller, lines[k]);
    }
    if (!further.empty()) text += lineBreak + further;
    return text;
}

}  // namespace

std::string lineOfDescentWords(const RecordStore& store, const AncestorList& a, const AncestorList& b,
                               const CommonAncestor& line, std::string_view lang) {
    const Phrases p = linePhrases(store, a, b, line);
    return p.samePerson ? std::string() : relationshipWords(lang).phrase(p.a);
}

std::string relationshipText(const RecordStore& store, int32_t a, int32_t b, const std::string& lineBreak,
                             std::string_view lang) {
    const RelationshipWords& words = relationshipWords(lang);
    const Teller teller{store, words};
    const IndividualRecord& ra = store.ind(a);
    const IndividualRecord& rb = store.ind(b);
    const std::string nameA = teller.name(a), nameB = teller.name(b);
    const std::string twoBreaks = lineBreak + lineBreak;
    std::string note = words.bloodNote();
    std::string answer;
    const auto both = [&](const KinPhrase& pa, const KinPhrase& pb) {
        return words.is(nameA, words.phrase(pa), nameB) + twoBreaks + words.is(nameB, words.phrase(pb), nameA);
    };
    if (marriedTo(store, a, b)) {
        answer = both({kin(Kin::Kind::Spouse, ra)}, {kin(Kin::Kind::Spouse, rb)});
    } else {
        const AncestorList listA = AncestorList::of(store, a);
        const AncestorList listB = AncestorList::of(store, b);
        const CommonAncestor c = firstCommonAncestor(listA, listB);
        if (c.i == 0) {
            if (const std::optional<Phrases> p = marriagePhrases(store, a, b, listA, listB)) {
                answer = both(p->a, p->b);
                note = words.marriageNote();
            } else {
                answer = words.noneFound();
            }
        } else {
            const Phrases p = linePhrases(store, listA, listB, c);
            if (p.samePerson)
                answer = words.samePerson(nameA, nameB);
            else
                answer = toldLines(teller, listA, listB, c, p, nameA, nameB, lineBreak);
        }
    }
    return answer + twoBreaks + note;
}

std::string findRelationship(const Tovel1& state, int32_t a, int32_t b, std::string_view lang) {
    return relationshipText(state.store, a, b, state.LineBreak, lang);
}

std::optional<std::string> FindRelationshipItem::mnuFindRel_Click(Tovel1& state, int32_t person,
                                                                  std::string_view lang) {
    if (!checked_) {
        checked_ = true;
        state.RelationshipMark = person;
        caption_ = std::string(kFindRelationshipTitle) + " (" + std::to_string(state.RelationshipMark) + ")";
        return std::nullopt;
    }
    checked_ = false;
    caption_ = kFindRelationshipTitle;
    return findRelationship(state, person, state.RelationshipMark, lang);
}

}  // namespace tovel
