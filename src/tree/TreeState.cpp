// SPDX-License-Identifier: GPL-3.0-or-later
#include "tree/TreeState.h"

#include <algorithm>
#include <vector>

#include "dates/NameDisplay.h"
#include "lineage/DescendentCounts.h"
#include "lineage/Partners.h"

namespace tovel {

// The text depends on the name settings and the store's character set as well as on the record,
// and nodes keep the result as a string. After a change to any of these, stored labels stay stale
// until relabelTree runs.
std::string labelOf(const Tovel1& s, int32_t individual, int32_t parts) {
    return nameDisplay(s.store.ind(individual).name, parts, s.settings.SurnameStyle, s.settings.SurnamePosn,
                       s.store.CharacterSet);
}

namespace {

// RecordIndex of the k-th spouse family of an individual; 0 when none.
int32_t spouseFamily(const RecordStore& store, int32_t individual, int32_t k) {
    const IndividualRecord& r = store.ind(individual);
    // k counts from 1, so 0 or an ordinal past the list gives 0, which callers read as no family.
    if (k < 1 || k > r.spouseFamilyIndexes.held()) return 0;
    return r.spouseFamilyIndexes[static_cast<size_t>(k)];
}

// Where a preparation below person entry p of family entry f starts filling:
// everything up to f and the whole child block holding p is kept.
void setStart(TreeState& t, int32_t p, int32_t f) {
    if (p == 1) {
        t.nextPerson = 2;
        t.nextFamily = 1;
    } else {
        const PersonNode& pn = t.person(p);
        // A child's later siblings are skipped so that its block stays whole. With the spouse at
        // entry 2 and three children at 3 to 5, child 2 is entry 4, and 3 - 2 + 4 + 1 = 6 is the
        // first entry after the block.
        t.nextPerson = pn.childOrdinal == 0 ? p + 1 : t.family(f).childCount - pn.childOrdinal + p + 1;
        t.nextFamily = f + 1;
    }
    // A damaged saved view could hold any numbers; the counts set from these
    // must still describe entries of the tables.
    t.nextPerson = std::clamp(t.nextPerson, 2, TreeState::kMaxPersonNodes + 1);
    // Both indexes point one past the last entry in use, so the upper limits are the table size
    // plus one: 1001 becomes a count of 1000 in setCounts. The lower limits, 2 and 1, stand for
    // the top alone.
    t.nextFamily = std::clamp(t.nextFamily, 1, TreeState::kMaxFamilyNodes + 1);
}

void setCounts(TreeState& t) {
    t.treePersonCount = t.nextPerson - 1;
    t.treeFamilyCount = t.nextFamily - 1;
}

void topPersonAlone(TreeState& t) {
    t.treeFamilyCount = 0;
    t.treePersonCount = 1;
}

// No family to show below a person: the top alone when the person is the top;
// otherwise the tree above is kept, ending with the person's own block.
void nothingBelow(TreeState& t, int32_t p, int32_t f) {
    if (p == 1) {
        topPersonAlone(t);
        return;
    }
    setStart(t, p, f);
    setCounts(t);
}

}  // namespace

// Resets only the links to records and entries. Labels and boxes keep their old values until a
// preparation and the layout write them again.
void clearArrays(TreeState& t, int32_t p, int32_t f) {
    for (int32_t i = std::max(p, 0); i <= TreeState::kMaxPersonNodes; ++i) {
        PersonNode& n = t.persons[i];
        n.individual = 0;
        n.childOrdinal = 0;
        n.spouseFamilyOrdinal = 0;
    }
    for (int32_t i = std::max(f, 0); i <= TreeState::kMaxFamilyNodes; ++i) {
        FamilyNode& n = t.families[i];
        n.family = 0;
        n.head = 0;
        n.indStart = 0;
        n.childCount = 0;
        n.continuingChild = 0;
    }
}

void prepareTopPerson(TreeState& t, const Tovel1& s, int32_t individual) {
    PersonNode& top = t.persons[1];
    top.individual = individual;
    top.label = labelOf(s, individual, kFullLabelParts);
    top.spouseFamilyOrdinal = 1;
    top.childOrdinal = 0;
}

bool prepareFamily(TreeState& t, const Tovel1& s, int32_t fam, int32_t head, int32_t& next, int32_t f, int32_t mark,
                   int32_t /*ordinal*/) {
    const RecordStore& store = s.store;
    const FamilyRecord& fr = store.fam(fam);
    const int32_t n = childrenOf(store, fam);
    // The spouse takes entry next and the children next + 1 to next + n, so next + n is the last
    // entry written. From entry 990, ten children end at 1000 and fit; eleven do not. The test
    // stands before the first write so that a refusal leaves the tables and next unchanged.
    if (f < 1 || f > TreeState::kMaxFamilyNodes || next < 1 || next + n > TreeState::kMaxPersonNodes) return false;

    FamilyNode& fn = t.families[f];
    fn.family = fam;
    fn.head = head;
    fn.indStart = next;
    fn.childCount = n;
    fn.continuingChild = 0;

    // The spouse is worked out from the individual in the head's entry, so that entry must be
    // filled before this call.
    const int32_t spouse = otherPartner(store, fr, t.person(head).individual);
    PersonNode& sp = t.persons[next];
    sp.individual = spouse;
    sp.label = labelOf(s, spouse, kFullLabelParts);
    sp.childOrdinal = 0;
    ++next;

    for (int32_t c = 1; c <= n; ++c) {
        PersonNode& ch = t.persons[next];
        ch.individual = fr.childIndexes[static_cast<size_t>(c)];
        ch.label = labelOf(s, ch.individual, kChildLabelParts);
        ch.childOrdinal = c;
        ch.spouseFamilyOrdinal = 1;
        if (c == mark) fn.continuingChild = c;
        ++next;
    }
    return true;
}

void prepareDescendents(TreeState& t, const Tovel1& s, int32_t p, int32_t f, int32_t k) {
    const RecordStore& store = s.store;
    // Looked up before setStart, because without a family nothingBelow sets the counts itself and
    // no block is written.
    int32_t cur = spouseFamily(store, t.person(p).individual, k);
    if (cur == 0) {
        nothingBelow(t, p, f);
        return;
    }
    setStart(t, p, f);
    int32_t ordinal = k;
    for (;;) {
        const int32_t prev = cur;
        const int32_t fe = t.nextFamily;
        // Child 1 is marked for now; the search below may move the mark. nextFamily advances only
        // after success, so the counts never include a refused family. Each round uses up a family
        // entry, so even records that loop back on themselves end here once a table is full.
        if (!prepareFamily(t, s, cur, p, t.nextPerson, fe, 1, ordinal)) break;
        ++t.nextFamily;
        ordinal = 1;
        FamilyNode& fn = t.families[fe];
        // A childless family ends the line: its spouse is no descendant.
        if (fn.childCount == 0) break;
        p = fn.indStart + fn.continuingChild;
        cur = spouseFamily(store, t.person(p).individual, 1);
        // The eldest child leads nowhere, so its younger siblings are tried in order. If none has
        // children in its first family, p and cur still describe the eldest child and its own
        // childless marriage, if any.
        if (childrenOf(store, cur) == 0) {
            const int32_t last = fn.indStart + fn.childCount;
            for (int32_t q = p + 1; q <= last; ++q) {
                const int32_t g = spouseFamily(store, t.person(q).individual, 1);
                if (childrenOf(store, g) > 0) {
                    // Must come before p moves to q. With the spouse at entry 2, p = 3 and q = 5,
                    // the mark goes from 1 to 3, and 2 + 3 is entry 5 again.
                    fn.continuingChild += q - p;
                    p = q;
                    cur = g;
                    break;
                }
            }
        }
        if (cur == 0) break;
        if (childrenOf(store, cur) > 0) continue;
        // The childless marriage is added as the last family, unless it is the very family just
        // prepared, which would then appear twice. If it does not fit, the line ends one family
        // earlier.
        if (cur != prev && prepareFamily(t, s, cur, p, t.nextPerson, t.nextFamily, 1, 1)) ++t.nextFamily;
        break;
    }
    setCounts(t);
}

int32_t prepareDescendents3(TreeState& t, Tovel1& s, int32_t p, int32_t f, int32_t k) {
    RecordStore& store = s.store;
    if (k == 0) k = getMostDescendedFamily(store, t.person(p).individual);
    // k is used again for each generation below, so the ordinal for the starting person is set
    // aside for the return value.
    const int32_t chosen = k;
    int32_t cur = spouseFamily(store, t.person(p).individual, k);
    if (cur == 0) {
        nothingBelow(t, p, f);
        return chosen;
    }
    setStart(t, p, f);
    clearArrays(t, t.nextPerson, t.nextFamily);
    for (;;) {
        const int32_t fe = t.nextFamily;
        if (!prepareFamily(t, s, cur, p, t.nextPerson, fe, 1, k)) break;
        ++t.nextFamily;
        FamilyNode& fn = t.families[fe];
        if (fn.childCount == 0) break;
        // Only a strictly greater count replaces the choice, so the eldest wins a tie: counts 4,
        // 9, 9 give child 2. When no child has descendants, child 1 stays marked.
        int32_t best = 0, choice = 1;
        for (int32_t c = 1; c <= fn.childCount; ++c) {
            int32_t count = getDescendentCount(store, t.persons[fn.indStart + c].individual);
            if (count > best) {
                best = count;
                choice = c;
            }
        }
        fn.continuingChild = choice;
        p = fn.indStart + choice;
        const int32_t ind = t.person(p).individual;
        k = getMostDescendedFamily(store, ind);
        cur = spouseFamily(store, ind, k);
        // Unlike prepareDescendents, this line stops before a childless marriage and does not show
        // it.
        if (cur == 0 || childrenOf(store, cur) == 0) break;
    }
    setCounts(t);
    return chosen;
}

void prepareTree(TreeState& t, Tovel1& s, int32_t individual, bool eldest) {
    // Clearing comes first, then the top person, since both preparations find their first family
    // through the individual in entry 1.
    clearArrays(t, 1, 1);
    prepareTopPerson(t, s, individual);
    if (eldest)
        prepareDescendents(t, s, 1, 0, 1);
    else
        prepareDescendents3(t, s, 1, 0, 0);
}

namespace {

// personAt(i) and spouseOf(f) reach entry i and family f's spouse entry.
template <typename PersonAt, typename SpouseOf>
void relabelEntries(int32_t personCount, int32_t familyCount, const Tovel1& s, PersonAt personAt, SpouseOf spouseOf) {
    // Indexed by entry number, hence the extra element. The spouses are marked from the families
    // in a first pass, because the second pass meets the persons without knowing their role.
    std::vector<bool> full(static_cast<size_t>(personCount) + 1, false);
    if (personCount >= 1) full[1] = true;
    for (int32_t f = 1; f <= familyCount; ++f) {
        const int32_t spouse = spouseOf(f);
        // indStart may come from a damaged saved view and point outside the entries in use.
        if (spouse >= 1 && spouse <= personCount) full[static_cast<size_t>(spouse)] = true;
    }
    for (int32_t p = 1; p <= personCount; ++p) {
        PersonNode& n = personAt(p);
        n.label = labelOf(s, n.individual, full[static_cast<size_t>(p)] ? kFullLabelParts : kChildLabelParts);
    }
}

}  // namespace

void relabelTree(TreeState& t, const Tovel1& s) {
    relabelEntries(
        personsInUse(t), familiesInUse(t), s, [&t](int32_t p) -> PersonNode& { return t.person(p); },
        [&t](int32_t f) { return t.family(f).indStart; });
    // The kept view holds its entries from index 0 on, as the tables do.
    const auto kept = [](int32_t count, size_t size) {
        // Index 0 takes one element, so a vector of 4 holds entries 1 to 3. Before any view is
        // kept the vectors are empty; the inner max then makes the limit 0 instead of -1, and
        // nothing is relabelled.
        return std::clamp(count, 0, std::max(0, static_cast<int32_t>(size) - 1));
    };
    relabelEntries(
        kept(t.prevPersonCount, t.prevPersons.size()), kept(t.prevFamilyCount, t.prevFamilies.size()), s,
        [&t](int32_t p) -> PersonNode& { return t.prevPersons[static_cast<size_t>(p)]; },
        [&t](int32_t f) { return t.prevFamilies[static_cast<size_t>(f)].indStart; });
}

// Must run before a command changes the tables, as it copies whatever they hold at that moment.
void treeSavePrev(TreeState& t) {
    t.prevPersonCount = std::clamp(t.treePersonCount, 0, TreeState::kMaxPersonNodes);
    t.prevFamilyCount = std::clamp(t.treeFamilyCount, 0, TreeState::kMaxFamilyNodes);
    // The extra element takes entry 0 along, so an entry has the same index in the copy as in the
    // table.
    t.prevPersons.assign(t.persons.begin(), t.persons.begin() + t.prevPersonCount + 1);
    t.prevFamilies.assign(t.families.begin(), t.families.begin() + t.prevFamilyCount + 1);
    t.GoBackAvailable = true;
}

void treeGetPrev(TreeState& t) {
    if (!t.GoBackAvailable) return;
    t.treePersonCount = t.prevPersonCount;
    t.treeFamilyCount = t.prevFamilyCount;
    // The counts were clamped when the view was kept, so these indexes fit the tables. Entries
    // past them keep their content but are no longer in use.
    for (int32_t i = 1; i <= t.prevPersonCount; ++i) t.persons[i] = t.prevPersons[static_cast<size_t>(i)];
    for (int32_t i = 1; i <= t.prevFamilyCount; ++i) t.families[i] = t.prevFamilies[static_cast<size_t>(i)];
}

int32_t personHit(const TreeState& t, double x, double y) {
    const int32_t last = std::min(t.treePersonCount, TreeState::kMaxPersonNodes);
    for (int32_t i = 1; i <= last; ++i) {
        const PersonNode& n = t.person(i);
        // The far edges are summed as doubles, because left + width could overflow 32 bits with
        // positions from a saved view.
        if (n.left <= x && x <= static_cast<double>(n.left) + n.width && n.top <= y &&
            y <= static_cast<double>(n.top) + n.height)
            return i;
    }
    return 0;
}

int32_t familyHit(const TreeState& t, double x, double y) {
    const int32_t last = std::min(t.treeFamilyCount, TreeState::kMaxFamilyNodes);
    for (int32_t i = 1; i <= last; ++i) {
        const FamilyNode& n = t.family(i);
        // The layout lets one band end where the next begins: with a gap of 100 and a head ending
        // at 40, the first band covers 40 to 140 and the next starts at 140. A point on that edge
        // within both rows goes to the upper family, which has the lower index.
        if (n.rowLeft <= x && x <= static_cast<double>(n.rowLeft) + n.rowWidth && n.lineTop <= y &&
            y <= static_cast<double>(n.lineTop) + n.bandHeight)
            return i;
    }
    return 0;
}

std::vector<std::string> treeTableLines(const TreeState& t) {
    std::vector<std::string> lines;
    auto field = [](std::string& line, int32_t v) {
        line += '\t';
        line += std::to_string(v);
    };
    for (int32_t p = 1; p <= t.treePersonCount; ++p) {
        const PersonNode& e = t.person(p);
        std::string line = "P";
        for (int32_t v : {p, e.individual, e.childOrdinal}) field(line, v);
        line += '\t';
        line += e.label;
        lines.push_back(std::move(line));
    }
    for (int32_t f = 1; f <= t.treeFamilyCount; ++f) {
        const FamilyNode& e = t.family(f);
        std::string line = "F";
        // For example, values 1, 12, 1, 2, 3, 2 mean family entry 1 for record 12, headed by
        // person entry 1, with the spouse at entry 2, three children at 3 to 5, and the line
        // continuing from child 2 at entry 4.
        for (int32_t v : {f, e.family, e.head, e.indStart, e.childCount, e.continuingChild}) field(line, v);
        lines.push_back(std::move(line));
    }
    return lines;
}

}  // namespace tovel
