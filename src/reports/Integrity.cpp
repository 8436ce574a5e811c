#include "reports/Integrity.h"

#include <algorithm>
#include <array>
#include <string>

#include "dates/Dates.h"
#include "dates/NameDisplay.h"
#include "records/InParts.h"
#include "records/TextValue.h"
#include "reports/ReportText.h"

namespace tovel {

namespace {

// The year of a readable date.
bool yearOf(const std::string& date, int64_t& year) {
    int32_t d = 0, m = 0, y = 0;
    if (!dateParse(date, d, m, y)) return false;
    year = y;
    return true;
}

bool emptyOrUnknown(std::string_view s) { return s.empty() || s == "?"; }

// The warnings for individuals first to last, and what they lack.
struct IndividualPart {
    int32_t noName = 0, noSurname = 0, noGiven = 0, noBirth = 0, noDeath = 0;
    std::string w;
};

void individualWarnings(const Tovel1& state, int32_t first, int32_t last, IndividualPart& part) {
    const RecordStore& store = state.store;
    const std::string& br = state.LineBreak;
    int32_t &noName = part.noName, &noSurname = part.noSurname, &noGiven = part.noGiven, &noBirth = part.noBirth,
            &noDeath = part.noDeath;
    std::string& w = part.w;
    for (int32_t i = first; i <= last; ++i) {
        const IndividualRecord& ind = store.ind(i);
        if (emptyOrUnknown(trimBlanks(ind.name))) ++noName;
        if (emptyOrUnknown(bareSurname(ind.name))) ++noSurname;
        const std::string given = nameDisplay(ind.name, npFirstGiven | npSecondGiven, state.settings.SurnameStyle,
                                              state.settings.SurnamePosn);
        if (emptyOrUnknown(trimBlanks(given))) ++noGiven;
        // Years are bare numbers without bounds, so sums of them are taken in 64 bits.
        int64_t born = 0, died = 0;
        const bool hasBirth = yearOf(ind.birthDate, born);
        if (!hasBirth) ++noBirth;
        const bool hasDeath = yearOf(ind.deathDate, died);
        if (!hasDeath) ++noDeath;
        const int32_t families = ind.spouseFamiliesInUse();
        auto marriage = [&](int32_t k) -> const FamilyRecord& {
            return store.fam(ind.spouseFamilyIndexes[static_cast<size_t>(k)]);
        };
        // Made only for the few people a warning names.
        auto who = [&] { return countText(i) + " " + ind.name; };

        if (hasBirth) {
            auto life = [&] { return who() + " b." + ind.birthDate + "  d." + ind.deathDate + br; };
            if (dateCompare(ind.birthDate, ind.deathDate) == 2) w += life();
            if (hasDeath && born + 100 < died) w += life();
            for (int32_t k = 1; k <= families; ++k) {
                const std::string& date = marriage(k).marriageDate;
                int64_t married = 0;
                if (!yearOf(date, married)) continue;
                const char* mark = married < born + 18 ? "(-18)" : married > born + 50 ? "(+50)" : nullptr;
                if (mark) w += who() + " b." + ind.birthDate + "  marr. (" + countText(k) + ") " + date + mark + br;
            }
        }
        if (hasDeath) {
            for (int32_t k = 1; k <= families; ++k) {
                const std::string& date = marriage(k).marriageDate;
                int64_t married = 0;
                if (yearOf(date, married) && died < married)
                    w += who() + " d." + ind.deathDate + "  marr. (" + countText(k) + ") " + date + "(d bef marr)" + br;
            }
        }
    }
}

// The warnings for families first to last.
void familyWarnings(const Tovel1& state, int32_t first, int32_t last, std::string& w) {
    const RecordStore& store = state.store;
    const std::string& br = state.LineBreak;
    for (int32_t f = first; f <= last; ++f) {
        const FamilyRecord& fam = store.fam(f);
        const int32_t children = fam.childrenInUse();
        for (int32_t c = 1; c < children; ++c) {
            const std::string& earlier = store.ind(fam.childIndexes[static_cast<size_t>(c)]).birthDate;
            const std::string& later = store.ind(fam.childIndexes[static_cast<size_t>(c) + 1]).birthDate;
            if (dateCompare(earlier, later) == 2)
                w += std::to_string(f) + " " + store.ind(fam.husbandIndex).name + " & " +
                     store.ind(fam.wifeIndex).name + " (child b. dates:" + std::to_string(c) + "&" +
                     std::to_string(c + 1) + ")" + br;
        }
    }
}

}  // namespace

std::string gedcomIntegrityReport(const Tovel1& state) {
    const RecordStore& store = state.store;
    const std::string& br = state.LineBreak;
    // A large file is read in parts side by side, joined in order afterwards.
    std::array<IndividualPart, kMaxParts> people;
    const int32_t parts = inParts(store.IndividualCount, [&](int32_t first, int32_t last, int32_t part) {
        individualWarnings(state, first, last, people[static_cast<size_t>(part)]);
    });
    int32_t noName = 0, noSurname = 0, noGiven = 0, noBirth = 0, noDeath = 0;
    std::string w = br + br + "-------Warnings for individuals-----" + br;
    for (int32_t k = 0; k < parts; ++k) {
        const IndividualPart& p = people[static_cast<size_t>(k)];
        noName += p.noName;
        noSurname += p.noSurname;
        noGiven += p.noGiven;
        noBirth += p.noBirth;
        noDeath += p.noDeath;
        w += p.w;
    }

    w += br + br + "-------Warnings for families-----" + br;
    std::array<std::string, kMaxParts> families;
    const int32_t familyParts = inParts(store.FamilyCount, [&](int32_t first, int32_t last, int32_t part) {
        familyWarnings(state, first, last, families[static_cast<size_t>(part)]);
    });
    for (int32_t k = 0; k < familyParts; ++k) w += families[static_cast<size_t>(k)];

    const int32_t individuals = store.IndividualCount;
    auto line = [&](const char* label, int32_t n) {
        return label + countText(n) + " (" + percentText(n, individuals, NumberPattern::One) + "%)" + br;
    };
    std::string t;
    t += "------Gedcom Integrity------" + br;
    t += br;
    t += "No. individuals:" + countText(individuals) + br;
    t += line("  without name:", noName);
    t += line("  without surname:", noSurname);
    t += line("  without given name:", noGiven);
    t += br;
    t += line("  without birth date:", noBirth);
    t += line("  without death date:", noDeath);
    t += w;
    return t;
}

}  // namespace tovel
