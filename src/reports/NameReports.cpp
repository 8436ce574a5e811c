#include "reports/NameReports.h"

#include <algorithm>
#include <array>
#include <unordered_map>
#include <vector>

#include "dates/NameDisplay.h"
#include "lineage/Partners.h"
#include "records/Casing.h"
#include "records/InParts.h"
#include "records/TextValue.h"
#include "reports/ReportText.h"

namespace tovel {

namespace {

// The first and second given-name texts of a name, upper-cased.
struct GivenNames {
    std::string first;
    std::string second;
};

GivenNames givenNamesOf(const std::string& name, const SettingsValues& settings) {
    // One casing decision for the whole name, as nameDisplay makes one.
    const CharMode mode = charModeOf(trimBlanks(name));
    return {upperCase(nameDisplay(name, npFirstGiven, settings.SurnameStyle, settings.SurnamePosn), mode),
            upperCase(nameDisplay(name, npSecondGiven, settings.SurnameStyle, settings.SurnamePosn), mode)};
}

// A child's texts: a missing name can never match a parent's.
GivenNames childNamesOf(const std::string& name, const SettingsValues& settings) {
    GivenNames g = givenNamesOf(name, settings);
    for (std::string* s : {&g.first, &g.second})
        if (s->empty() || *s == "?") *s = "***";
    return g;
}

bool sharesName(const GivenNames& child, const GivenNames& parent) {
    return child.first == parent.first || child.first == parent.second || child.second == parent.first ||
           child.second == parent.second;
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
    if (store.firstNameTally.count == 0) namesCount("GivenNames", state, sink);
    const std::string& br = state.LineBreak;
    const NameTally& first = store.firstNameTally;
    const NameTally& second = store.secondNameTally;

    std::string t;
    t += "------First Names------------------------" + br;
    t += "No. of different first names:" + countText(first.count) + br;
    t += "No. of different second names:" + countText(second.count) + br;
    t += br;
    appendNameList(t, first, br);
    t += br;
    appendFrequencyLines(t, first, br);
    t += br + br + br;
    t += "------Second Names------------------------" + br;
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
    std::unordered_map<std::string, int32_t> withName;
    std::unordered_map<std::string, int32_t> withPair;

    static std::string pairKey(const std::string& a, const std::string& b) {
        return a < b ? a + '\0' + b : b + '\0' + a;
    }
    void add(const GivenNames& g) {
        ++all;
        ++withName[g.first];
        if (g.second != g.first) {
            ++withName[g.second];
            ++withPair[pairKey(g.first, g.second)];
        }
    }
    static int32_t count(const std::unordered_map<std::string, int32_t>& m, const std::string& key) {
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

// The families first to last; childForm holds every person's names as a
// child's (by record index; 0, the empty record, for any index outside).
ChildNamingTallies countChildNames(const RecordStore& store, const SettingsValues& settings,
                                   const std::vector<GivenNames>& childForm, int32_t first, int32_t last) {
    ChildNamingTallies t;
    Tally &sons = t.sons, &daughters = t.daughters, &grandsons = t.grandsons, &granddaughters = t.granddaughters;
    auto childNames = [&](int32_t person) -> const GivenNames& {
        return person > 0 && static_cast<size_t>(person) < childForm.size() ? childForm[static_cast<size_t>(person)]
                                                                            : childForm[0];
    };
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
    std::vector<uint8_t> metBefore(childForm.size(), 0);
    auto addGrandchildren = [&](int32_t person, const GivenNames& father, const GivenNames& mother) {
        uint8_t& met =
            metBefore[static_cast<size_t>(std::clamp(person, 0, static_cast<int32_t>(childForm.size()) - 1))];
        if (!met) {
            met = 1;
            forEachGrandchild(person, [&](int32_t grandchild) {
                const GivenNames& gn = childNames(grandchild);
                if (isMale(store.ind(grandchild)))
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
                (isMale(store.ind(grandchild)) ? g.sons : g.others).add(childNames(grandchild));
            });
        grandsons.all += g.sons.all;
        grandsons.matches += g.sons.sharing(father);
        granddaughters.all += g.others.all;
        granddaughters.matches += g.others.sharing(mother);
    };

    for (int32_t f = first; f <= last; ++f) {
        const FamilyRecord& fam = store.fam(f);
        const GivenNames father = givenNamesOf(store.ind(fam.husbandIndex).name, settings);
        const GivenNames mother = givenNamesOf(store.ind(fam.wifeIndex).name, settings);
        for (int32_t c = 1; c <= fam.childrenInUse(); ++c) {
            const int32_t child = fam.childIndexes[static_cast<size_t>(c)];
            const GivenNames& cn = childNames(child);
            if (isMale(store.ind(child)))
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
    const SettingsValues& settings = state.settings;
    // Each person's names are cut once, however many families list the
    // person; a large file's people and families are taken in parts side by
    // side, their sums added after.
    std::vector<GivenNames> childForm(static_cast<size_t>(std::max(store.individuals.filled(), 0)) + 1);
    childForm[0] = childNamesOf(store.ind(0).name, settings);
    inParts(static_cast<int32_t>(childForm.size()) - 1, [&](int32_t first, int32_t last, int32_t) {
        for (int32_t i = first; i <= last; ++i)
            childForm[static_cast<size_t>(i)] = childNamesOf(store.ind(i).name, settings);
    });
    std::array<ChildNamingTallies, kMaxParts> partsOf;
    const int32_t parts = inParts(store.FamilyCount, [&](int32_t first, int32_t last, int32_t part) {
        partsOf[static_cast<size_t>(part)] = countChildNames(store, settings, childForm, first, last);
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
    auto share = [](const Tally& of) {
        return countText(of.matches) + " (" + percentText(of.matches, of.all, NumberPattern::One) + "%)";
    };
    std::string t;
    t += "------Child Naming------" + br;
    t += br;
    t += "No. individuals:" + countText(individuals) + br;
    t += "  males:" + countText(sons.all) + " (" + percentText(sons.all, individuals, NumberPattern::OneOrNone) + "%)" +
         br;
    t += "  females" + countText(daughters.all) + " (" +
         percentText(daughters.all, individuals, NumberPattern::OneOrNone) + "%)" + br;
    t += br;
    t += "  Son takes father's name:" + share(sons) + br;
    t += "  Daughter takes mother's name:" + share(daughters) + br;
    t += br;
    t += "  Grandson takes grandfather's name:" + share(grandsons) + br;
    t += "  Grandaughter takes grandmother's name:" + share(granddaughters) + br;
    t += br;
    t += "  (first and second names only)" + br;
    return t;
}

}  // namespace tovel
