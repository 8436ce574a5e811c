// SPDX-License-Identifier: GPL-3.0-or-later
#include "reports/NameReports.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "dates/NameDisplay.h"
#include "lineage/Partners.h"
#include "records/Casing.h"
#include "records/InParts.h"
#include "records/TextValue.h"
#include "records/Tr.h"
#include "reports/ReportText.h"

namespace tovel {

namespace {

// A person's first and second given-name texts, upper-cased, as numbers:
// equal texts have equal numbers. The texts are made once per different
// name, so that a person listed in many families costs two integer
// compares for each.
struct GivenNames {
    int32_t first = 0;
    int32_t second = 0;
};

// The numbers of the texts every name list starts with.
constexpr int32_t kEmptyName = 0;    // ""
constexpr int32_t kUnknownName = 1;  // "?"
constexpr int32_t kMissingName = 2;  // "***"

// A child's numbers: a missing name can never match a parent's.
GivenNames asChild(GivenNames g) {
    for (int32_t* n : {&g.first, &g.second})
        if (*n == kEmptyName || *n == kUnknownName) *n = kMissingName;
    return g;
}

bool sharesName(const GivenNames& child, const GivenNames& parent) {
    return child.first == parent.first || child.first == parent.second || child.second == parent.first ||
           child.second == parent.second;
}

// The different given-name texts of a run of people, each with its number
// in the run. The key is the text as shown with the casing it is raised in:
// one decision for the whole name, as nameDisplay makes one, though a text
// of ASCII alone is raised alike in either.
class GivenNameIds {
public:
    GivenNameIds() {
        for (const char* t : {"", "?", "***"}) numbered(t, CharMode::Bytes);
    }
    // The number of the shown text, raising it on its first meeting.
    int32_t of(const std::string& shown, const std::string_view& name, std::optional<CharMode>& mode) {
        const bool ascii =
            std::all_of(shown.begin(), shown.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
        if (!ascii && !mode) mode = charModeOf(trimBlanks(name));
        return numbered(shown, ascii ? CharMode::Bytes : *mode);
    }
    const std::vector<std::string>& texts() const { return upper_; }

private:
    int32_t numbered(std::string_view shown, CharMode mode) {
        key_.assign(1, mode == CharMode::Utf8 ? 'u' : 'b');
        key_.append(shown);
        const auto [it, added] = ids_.try_emplace(key_, static_cast<int32_t>(upper_.size()));
        if (added) upper_.push_back(upperCase(shown, mode));
        return it->second;
    }
    std::unordered_map<std::string, int32_t> ids_;
    std::vector<std::string> upper_;
    std::string key_;
};

// The numbers of one name's two given-name texts, as nameDisplay shows them
// under npFirstGiven and npSecondGiven.
GivenNames givenNamesOf(std::string_view name, GivenNameIds& ids, std::string& shown) {
    const GivenNameParts g = givenNameParts(name);
    if (g.unnamed) return {kUnknownName, kUnknownName};
    std::optional<CharMode> mode;
    GivenNames n;
    shown.assign(g.first);
    n.first = ids.of(shown, name, mode);
    shown.clear();
    if (!g.second.empty()) shown.append(1, ' ').append(g.second);
    n.second = ids.of(shown, name, mode);
    return n;
}

// Of one sex: how many, and how many carry the parent's name.
struct Tally {
    int32_t all = 0;
    int32_t matches = 0;
    void add(bool match) {
        ++all;
        if (match) ++matches;
    }
    void add(const Tally& o) {
        all += o.all;
        matches += o.matches;
    }
};

}  // namespace

std::string givenNamesReport(Tovel1& state, MessageSink& sink) {
    const RecordStore& store = state.store;
    if (store.firstNameTally.empty()) namesCount("GivenNames", state, sink);
    const std::string& br = state.LineBreak;
    const NameTally& first = store.firstNameTally;
    const NameTally& second = store.secondNameTally;

    std::string t;
    t += "------" TOVEL_TR("Tovel", "First Names") "------------------------" + br;
    t += TOVEL_TR("Tovel", "No. of different first names") ":" + countText(first.count()) + br;
    t += TOVEL_TR("Tovel", "No. of different second names") ":" + countText(second.count()) + br;
    t += br;
    appendNameList(t, first, br);
    t += br;
    appendFrequencyLines(t, first, br);
    t += br + br + br;
    t += "------" TOVEL_TR("Tovel", "Second Names") "------------------------" + br;
    appendNameList(t, second, br);
    t += br;
    appendFrequencyLines(t, second, br);
    t += br + br + br;
    return t;
}

namespace {

// The grandchildren under one person's spouse families, of one sex group, as
// far as a grandparent's names are compared with them: how many carry each
// name, and each pair of two different names. A child listed in thousands
// of families is then compared with each grandparent at the cost of a few
// look-ups, not once per grandchild.
struct GrandchildNames {
    int32_t all = 0;
    std::unordered_map<int32_t, int32_t> withName;
    std::unordered_map<uint64_t, int32_t> withPair;

    static uint64_t pairKey(int32_t a, int32_t b) {
        const auto x = static_cast<uint32_t>(a), y = static_cast<uint32_t>(b);
        return x < y ? uint64_t{x} << 32 | y : uint64_t{y} << 32 | x;
    }
    void add(const GivenNames& g) {
        ++all;
        ++withName[g.first];
        if (g.second != g.first) {
            ++withName[g.second];
            ++withPair[pairKey(g.first, g.second)];
        }
    }
    template <typename Map, typename Key>
    static int32_t count(const Map& m, Key key) {
        const auto it = m.find(key);
        return it == m.end() ? 0 : it->second;
    }
    // How many share a name with the grandparent: those with either of the
    // grandparent's names, less those counted twice for holding both.
    int32_t sharing(const GivenNames& grandparent) const {
        if (grandparent.first == grandparent.second) return count(withName, grandparent.first);
        return count(withName, grandparent.first) + count(withName, grandparent.second) -
               count(withPair, pairKey(grandparent.first, grandparent.second));
    }
};

struct Grandchildren {
    GrandchildNames sons, others;
};

struct ChildNamingTallies {
    Tally sons, daughters, grandsons, granddaughters;
};

// Every person's given names and sex by record index; 0, the empty record,
// stands for any index outside.
struct People {
    std::vector<GivenNames> names;
    std::vector<uint8_t> male;
    size_t at(int32_t person) const {
        return person > 0 && static_cast<size_t>(person) < names.size() ? static_cast<size_t>(person) : 0;
    }
    GivenNames parent(int32_t person) const { return names[at(person)]; }
    GivenNames child(int32_t person) const { return asChild(names[at(person)]); }
    bool isMale(int32_t person) const { return male[at(person)] != 0; }
};

People peopleOf(const RecordStore& store) {
    People people;
    const size_t size = static_cast<size_t>(std::max(store.individuals.filled(), 0)) + 1;
    people.names.resize(size);
    people.male.resize(size);
    people.names[0] = {kUnknownName, kUnknownName};
    people.male[0] = isMale(store.ind(0));
    // Each part numbers the texts it meets; the numbers are then made the
    // same across parts by the texts themselves.
    std::array<GivenNameIds, kMaxParts> ids;
    const int32_t parts =
        inParts(store.tuning, static_cast<int32_t>(size) - 1, [&](int32_t first, int32_t last, int32_t part) {
            GivenNameIds& own = ids[static_cast<size_t>(part)];
            std::string shown;
            for (int32_t i = first; i <= last; ++i) {
                const IndividualRecord& ind = store.ind(i);
                people.names[static_cast<size_t>(i)] = givenNamesOf(ind.name, own, shown);
                people.male[static_cast<size_t>(i)] = isMale(ind);
            }
        });
    std::unordered_map<std::string_view, int32_t> common;
    std::array<std::vector<int32_t>, kMaxParts> toCommon;
    for (int32_t k = 0; k < parts; ++k)
        for (const std::string& text : ids[static_cast<size_t>(k)].texts())
            toCommon[static_cast<size_t>(k)].push_back(
                common.try_emplace(text, static_cast<int32_t>(common.size())).first->second);
    // The same count is cut into the same parts again.
    inParts(store.tuning, static_cast<int32_t>(size) - 1, [&](int32_t first, int32_t last, int32_t part) {
        const std::vector<int32_t>& map = toCommon[static_cast<size_t>(part)];
        for (int32_t i = first; i <= last; ++i) {
            GivenNames& g = people.names[static_cast<size_t>(i)];
            g = {map[static_cast<size_t>(g.first)], map[static_cast<size_t>(g.second)]};
        }
    });
    return people;
}

// The families first to last.
ChildNamingTallies countChildNames(const RecordStore& store, const People& people, int32_t first, int32_t last) {
    ChildNamingTallies t;
    Tally &sons = t.sons, &daughters = t.daughters, &grandsons = t.grandsons, &granddaughters = t.granddaughters;
    // Calls `each` with every grandchild under the person's spouse families.
    auto forEachGrandchild = [&](int32_t person, const auto& each) {
        const IndividualRecord& child = store.ind(person);
        for (int32_t k = 1; k <= child.spouseFamiliesInUse(); ++k) {
            const FamilyRecord& own = store.fam(child.spouseFamilyIndexes[static_cast<size_t>(k)]);
            for (int32_t g = 1; g <= own.childrenInUse(); ++g) each(own.childIndexes[static_cast<size_t>(g)]);
        }
    };
    // A child met the first time is compared grandchild by grandchild; one
    // met again (listed in many families) has its grandchildren gathered
    // once, so that each further family costs a few look-ups.
    std::unordered_map<int32_t, Grandchildren> gathered;
    std::vector<uint8_t> metBefore(people.names.size(), 0);
    auto addGrandchildren = [&](int32_t person, const GivenNames& father, const GivenNames& mother) {
        uint8_t& met = metBefore[people.at(person)];
        if (!met) {
            met = 1;
            forEachGrandchild(person, [&](int32_t grandchild) {
                const GivenNames gn = people.child(grandchild);
                if (people.isMale(grandchild))
                    grandsons.add(sharesName(gn, father));
                else
                    granddaughters.add(sharesName(gn, mother));
            });
            return;
        }
        const auto placed = gathered.try_emplace(person);
        Grandchildren& g = placed.first->second;
        if (placed.second)
            forEachGrandchild(person, [&](int32_t grandchild) {
                (people.isMale(grandchild) ? g.sons : g.others).add(people.child(grandchild));
            });
        grandsons.all += g.sons.all;
        grandsons.matches += g.sons.sharing(father);
        granddaughters.all += g.others.all;
        granddaughters.matches += g.others.sharing(mother);
    };

    for (int32_t f = first; f <= last; ++f) {
        const FamilyRecord& fam = store.fam(f);
        const GivenNames father = people.parent(fam.husbandIndex);
        const GivenNames mother = people.parent(fam.wifeIndex);
        for (int32_t c = 1; c <= fam.childrenInUse(); ++c) {
            const int32_t child = fam.childIndexes[static_cast<size_t>(c)];
            const GivenNames cn = people.child(child);
            if (people.isMale(child))
                sons.add(sharesName(cn, father));
            else
                daughters.add(sharesName(cn, mother));
            addGrandchildren(child, father, mother);
        }
    }
    return t;
}

}  // namespace

std::string childNamingReport(const Tovel1& state) {
    const RecordStore& store = state.store;
    // Each person's names are cut once, however many families list the
    // person; a large file's people and families are taken in parts side by
    // side, their sums added after.
    const People people = peopleOf(store);
    std::array<ChildNamingTallies, kMaxParts> partsOf;
    const int32_t parts = inParts(store.tuning, store.FamilyCount, [&](int32_t first, int32_t last, int32_t part) {
        partsOf[static_cast<size_t>(part)] = countChildNames(store, people, first, last);
    });
    Tally sons, daughters, grandsons, granddaughters;
    for (int32_t k = 0; k < parts; ++k) {
        const ChildNamingTallies& t = partsOf[static_cast<size_t>(k)];
        sons.add(t.sons);
        daughters.add(t.daughters);
        grandsons.add(t.grandsons);
        granddaughters.add(t.granddaughters);
    }

    const std::string& br = state.LineBreak;
    const int32_t individuals = store.IndividualCount;
    auto share = [](const Tally& of) { return countText(of.matches) + " (" + percentText(of.matches, of.all) + "%)"; };
    std::string t;
    t += "------" TOVEL_TR("Tovel", "Child Naming") "------" + br;
    t += br;
    t += TOVEL_TR("Tovel", "No. individuals") ":" + countText(individuals) + br;
    t += "  " TOVEL_TR("Tovel", "males") ":" + countText(sons.all) + " (" + percentText(sons.all, individuals) + "%)" +
         br;
    t += "  females" + countText(daughters.all) + " (" + percentText(daughters.all, individuals) + "%)" + br;
    t += br;
    t += "  " TOVEL_TR("Tovel", "Son takes father's name") ":" + share(sons) + br;
    t += "  " TOVEL_TR("Tovel", "Daughter takes mother's name") ":" + share(daughters) + br;
    t += br;
    t += "  " TOVEL_TR("Tovel", "Grandson takes grandfather's name") ":" + share(grandsons) + br;
    t += "  " TOVEL_TR("Tovel", "Grandaughter takes grandmother's name") ":" + share(granddaughters) + br;
    t += br;
    t += "  " TOVEL_TR("Tovel", "(first and second names only)") + br;
    return t;
}

}  // namespace tovel
