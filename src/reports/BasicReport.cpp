// SPDX-License-Identifier: GPL-3.0-or-later
#include "reports/BasicReport.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "lineage/Partners.h"
#include "records/Tr.h"
#include "reports/NameReports.h"
#include "reports/ReportText.h"

namespace tovel {

// Counts sexes, families, divorces and children in one pass over the individuals and one over the
// families, then writes the text from those totals. Records are numbered from 1, so both loops run
// up to and including the count. The surname tally is shared through the state: it is reused when
// already filled, and otherwise namesCount has to run before the names section reads it. Lines end
// with the state's own LineBreak.
std::string basicReport(Tovel1& state, MessageSink& sink) {
    const RecordStore& store = state.store;
    const std::string& br = state.LineBreak;
    const int32_t individuals = store.IndividualCount;
    const int32_t families = store.FamilyCount;

    int32_t males = 0, females = 0;
    for (int32_t i = 1; i <= individuals; ++i) {
        const Sex sex = sexOf(store.ind(i));
        if (sex == Sex::Male) ++males;
        if (sex == Sex::Female) ++females;
    }
    // Whatever sexOf reports as neither male nor female lands here, so the three figures add up to
    // the number of individuals.
    const int32_t unknown = individuals - males - females;

    int32_t divorces = 0;
    int64_t children = 0;
    // Rows 0 to 9 children, then row 10 for more than 9.
    std::array<int32_t, 11> rows{};
    for (int32_t f = 1; f <= families; ++f) {
        const FamilyRecord& fam = store.fam(f);
        if (fam.divorced) ++divorces;
        children += fam.childCount;
        // A family of 12 adds 12 to the children total but one to row 10; the clamp also keeps a
        // negative count from indexing outside the array.
        ++rows[static_cast<size_t>(std::clamp(fam.childCount, 0, 10))];
    }

    if (store.surnameTally.empty()) namesCount("Surnames", state, sink);
    const NameTally& surnames = store.surnameTally;

    std::string t;
    t += "------" TOVEL_TR("Tovel", "Basic Statistics") "------------------------------------" + br;
    t += br;
    t += TOVEL_TR("Tovel", "No. individuals") ":" + countText(individuals) + br;
    t += "  " TOVEL_TR("Tovel", "males") ":" + countText(males) + " (" + percentText(males, individuals) + "%)" + br;
    t += "  " TOVEL_TR("Tovel", "females") ":" + countText(females) + " (" + percentText(females, individuals) + "%)" +
         br;
    if (unknown > 0)
        t += "  " TOVEL_TR("Tovel", "unknown sex") ":" + countText(unknown) + " (" + percentText(unknown, individuals) +
             "%)" + br;
    t += br;
    t += TOVEL_TR("Tovel", "No. families") ":" + countText(families) + br;
    // Without families the average is set to 0, since 0.0 / 0 would give NaN.
    const double average = families == 0 ? 0 : static_cast<double>(children) / families;
    t += "  " TOVEL_TR("Tovel", "ave. children /fam") ": " + patternText(average, NumberPattern::UpToTwo) + br;
    t += "  " TOVEL_TR("Tovel", "divorces") ":" + countText(divorces) + " (" + percentText(divorces, families) + "%)" +
         br;
    t += br;
    t += br;
    t += "------" TOVEL_TR("Tovel", "Children /family Chart") "------------------------------------" + br;
    t += br;
    for (size_t row = 0; row < rows.size(); ++row) {
        const int32_t n = rows[row];
        // The product is taken in 64 bits because n * 100 overflows 32 bits above 21,474,836
        // families. One family in 8 gives 12.5, so a bar of 12 signs.
        const double p = families == 0 ? 0 : static_cast<double>(static_cast<int64_t>(n) * 100) / families;
        // The bar's length rounds halves to the even neighbour (the default
        // rounding mode), the percentage beside it halves up.
        const auto bar = static_cast<size_t>(std::nearbyint(p));
        // Only rows 0 to 9 fit a single digit character.
        t += row < 10 ? std::string(1, static_cast<char>('0' + row)) : std::string(">");
        t += std::string(bar, '=');
        t += countText(n) + " (" + percentText(n, families) + "%)" + br;
    }
    t += br;
    t += br;
    t += "------" TOVEL_TR("Tovel", "Names") "------------------------------------------------------" + br;
    t += TOVEL_TR("Tovel", "No. of different surnames") ":" + countText(surnames.count()) + br;
    t += "------" TOVEL_TR("Tovel", "Surnames") "------------------------" + br;
    appendNameList(t, surnames, br);
    t += br;
    appendFrequencyLines(t, surnames, br);
    t += br;
    t += br;
    t += br;
    return t;
}

}  // namespace tovel
