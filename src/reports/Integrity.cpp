#include "reports/Integrity.h"

#include <algorithm>

#include "dates/Dates.h"
#include "dates/NameDisplay.h"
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

}  // namespace

std::string gedcomIntegrityReport(const Tovel1& state) {
    const RecordStore& store = state.store;
    const std::string& br = state.LineBreak;
    int32_t noName = 0, noSurname = 0, noGiven = 0, noBirth = 0, noDeath = 0;
    std::string w = br + br + "-------Warnings for individuals-----" + br;

    for (int32_t i = 1; i <= store.IndividualCount; ++i) {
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
        const std::string who = countText(i) + " " + ind.name;

        if (hasBirth) {
            const std::string life = who + " b." + ind.birthDate + "  d." + ind.deathDate + br;
            if (dateCompare(ind.birthDate, ind.deathDate) == 2) w += life;
            if (hasDeath && born + 100 < died) w += life;
            for (int32_t k = 1; k <= families; ++k) {
                const std::string& date = marriage(k).marriageDate;
                int64_t married = 0;
                if (!yearOf(date, married)) continue;
                const char* mark = married < born + 18 ? "(-18)" : married > born + 50 ? "(+50)" : nullptr;
                if (mark) w += who + " b." + ind.birthDate + "  marr. (" + countText(k) + ") " + date + mark + br;
            }
        }
        if (hasDeath) {
            for (int32_t k = 1; k <= families; ++k) {
                const std::string& date = marriage(k).marriageDate;
                int64_t married = 0;
                if (yearOf(date, married) && died < married)
                    w += who + " d." + ind.deathDate + "  marr. (" + countText(k) + ") " + date + "(d bef marr)" + br;
            }
        }
    }

    w += br + br + "-------Warnings for families-----" + br;
    for (int32_t f = 1; f <= store.FamilyCount; ++f) {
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
