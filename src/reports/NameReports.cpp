#include "reports/NameReports.h"

#include <algorithm>
#include <array>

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

// The children and grandchildren of families first to last.
void countChildNames(const RecordStore& store, const SettingsValues& settings, int32_t first, int32_t last, Tally& sons,
                     Tally& daughters, Tally& grandsons, Tally& granddaughters) {
    for (int32_t f = first; f <= last; ++f) {
        const FamilyRecord& fam = store.fam(f);
        const GivenNames father = givenNamesOf(store.ind(fam.husbandIndex).name, settings);
        const GivenNames mother = givenNamesOf(store.ind(fam.wifeIndex).name, settings);
        for (int32_t c = 1; c <= fam.childrenInUse(); ++c) {
            const IndividualRecord& child = store.ind(fam.childIndexes[static_cast<size_t>(c)]);
            const GivenNames cn = childNamesOf(child.name, settings);
            if (isMale(child))
                sons.add(sharesName(cn, father));
            else
                daughters.add(sharesName(cn, mother));
            for (int32_t k = 1; k <= child.spouseFamiliesInUse(); ++k) {
                const FamilyRecord& own = store.fam(child.spouseFamilyIndexes[static_cast<size_t>(k)]);
                for (int32_t g = 1; g <= own.childrenInUse(); ++g) {
                    const IndividualRecord& grandchild = store.ind(own.childIndexes[static_cast<size_t>(g)]);
                    const GivenNames gn = childNamesOf(grandchild.name, settings);
                    if (isMale(grandchild))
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
    std::array<Tallies, kMaxParts> partsOf;
    const int32_t parts = inParts(store.FamilyCount, [&](int32_t first, int32_t last, int32_t part) {
        Tallies& t = partsOf[static_cast<size_t>(part)];
        countChildNames(store, settings, first, last, t.sons, t.daughters, t.grandsons, t.granddaughters);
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
