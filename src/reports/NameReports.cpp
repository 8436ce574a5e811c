#include "reports/NameReports.h"

#include <algorithm>
#include <array>
#include <string_view>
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
struct ChildNames {
    std::string_view first, second;
};
ChildNames childNamesOf(const GivenNames& g) {
    auto shown = [](const std::string& s) {
        return s.empty() || s == "?" ? std::string_view("***") : std::string_view(s);
    };
    return {shown(g.first), shown(g.second)};
}

bool sharesName(const ChildNames& child, const GivenNames& parent) {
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

// The children and grandchildren of families first to last; given holds
// every person's given names by record index (0 for the empty record, which
// every index outside the store reads as).
void countChildNames(const RecordStore& store, const std::vector<GivenNames>& given, int32_t first, int32_t last,
                     Tally& sons, Tally& daughters, Tally& grandsons, Tally& granddaughters) {
    auto namesOf = [&given](int32_t i) -> const GivenNames& {
        return i > 0 && static_cast<size_t>(i) < given.size() ? given[static_cast<size_t>(i)] : given[0];
    };
    for (int32_t f = first; f <= last; ++f) {
        const FamilyRecord& fam = store.fam(f);
        const GivenNames& father = namesOf(fam.husbandIndex);
        const GivenNames& mother = namesOf(fam.wifeIndex);
        for (int32_t c = 1; c <= fam.childrenInUse(); ++c) {
            const int32_t ci = fam.childIndexes[static_cast<size_t>(c)];
            const IndividualRecord& child = store.ind(ci);
            const ChildNames cn = childNamesOf(namesOf(ci));
            if (isMale(child))
                sons.add(sharesName(cn, father));
            else
                daughters.add(sharesName(cn, mother));
            for (int32_t k = 1; k <= child.spouseFamiliesInUse(); ++k) {
                const FamilyRecord& own = store.fam(child.spouseFamilyIndexes[static_cast<size_t>(k)]);
                for (int32_t g = 1; g <= own.childrenInUse(); ++g) {
                    const int32_t gi = own.childIndexes[static_cast<size_t>(g)];
                    const ChildNames gn = childNamesOf(namesOf(gi));
                    if (isMale(store.ind(gi)))
                        grandsons.add(sharesName(gn, father));
                    else
                        granddaughters.add(sharesName(gn, mother));
                }
            }
        }
    }
}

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

std::string childNamingReport(const Tovel1& state) {
    const RecordStore& store = state.store;
    const SettingsValues& settings = state.settings;
    // A large file is counted in parts side by side, the sums added after.
    struct Tallies {
        Tally sons, daughters, grandsons, granddaughters;
    };
    // Everybody's given names once, rather than at every family that lists them.
    std::vector<GivenNames> given(static_cast<size_t>(std::max(store.individuals.filled(), 0)) + 1);
    given[0] = givenNamesOf(store.ind(0).name, settings);
    inParts(static_cast<int32_t>(given.size()) - 1, [&](int32_t first, int32_t last, int32_t) {
        for (int32_t i = first; i <= last; ++i)
            given[static_cast<size_t>(i)] = givenNamesOf(store.ind(i).name, settings);
    });
    std::array<Tallies, kMaxParts> partsOf;
    const int32_t parts = inParts(store.FamilyCount, [&](int32_t first, int32_t last, int32_t part) {
        Tallies& t = partsOf[static_cast<size_t>(part)];
        countChildNames(store, given, first, last, t.sons, t.daughters, t.grandsons, t.granddaughters);
    });
    Tally sons, daughters, grandsons, granddaughters;
    for (int32_t k = 0; k < parts; ++k) {
        const Tallies& t = partsOf[static_cast<size_t>(k)];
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
