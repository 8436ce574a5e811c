// SPDX-License-Identifier: GPL-3.0-or-later
// The find window on a 40000-person file: a four-word search over all four
// kinds (also on a 1000000-person file read whole), and every record
// question from being picked to its result list.
#include <benchmark/benchmark.h>

#include "BenchFile.h"
#include "find/FindWindowLogic.h"
#include "find/Queries.h"
#include "find/Search.h"
#include "records/GedcomReader.h"

namespace {

tovel::Tovel1& loadedState(int individuals = 40000) {
    tovel::Tovel1& state = loadedBenchState(individuals);
    state.todayOverride = tovel::DateParts{1, 1, 2024};
    return state;
}

// Searches every record of every kind: the first three words occur almost
// everywhere, the fourth nowhere, so no kind stops at its 200th result.
void search(benchmark::State& st, const char* text, tovel::CompareMode mode) {
    tovel::Tovel1& state = loadedState(static_cast<int>(st.range(0)));
    for (auto _ : st) {
        tovel::runSearch(state, text, {true, true, true, true}, mode);
        benchmark::DoNotOptimize(state.FoundTotal);
    }
    st.counters["found"] = state.FoundTotal;
}

void BM_FindFourWordsNoMatch(benchmark::State& st) { search(st, "e a n zqzq", tovel::CompareMode::Text); }
void BM_FindFourWordsNoMatchCase(benchmark::State& st) { search(st, "e a n zqzq", tovel::CompareMode::Binary); }
// Rare enough that every kind is scanned to its end, with results to list.
void BM_FindFourWordsSome(benchmark::State& st) { search(st, "john 17 kent m", tovel::CompareMode::Text); }
BENCHMARK(BM_FindFourWordsNoMatch)->Arg(40000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FindFourWordsNoMatchCase)->Arg(40000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FindFourWordsSome)->Arg(40000)->Arg(1000000)->Unit(benchmark::kMillisecond);

// Each of the search's options against the same search without it (folding
// off, no sounds-like, words only), to be held within 1.2 times that.
void withOptions(benchmark::State& st, const char* text, bool fold, tovel::SoundsLike sounds) {
    tovel::Tovel1& state = loadedState(static_cast<int>(st.range(0)));
    tovel::MatchOptions options;
    options.fold = fold;
    options.sounds = sounds;
    int32_t matched = 0;
    for (auto _ : st) {
        matched = tovel::runSearch(state, text, {true, true, true, true}, options);
        benchmark::DoNotOptimize(state.FoundTotal);
    }
    st.counters["matched"] = matched;
}
void BM_FindPlain(benchmark::State& st) { withOptions(st, "john 17 kent m", false, tovel::SoundsLike::Off); }
void BM_FindFolded(benchmark::State& st) { withOptions(st, "john 17 kent m", true, tovel::SoundsLike::Off); }
void BM_FindDaitchMokotoff(benchmark::State& st) {
    withOptions(st, "john 17 kent m", false, tovel::SoundsLike::DaitchMokotoff);
}
void BM_FindSoundex(benchmark::State& st) { withOptions(st, "john 17 kent m", false, tovel::SoundsLike::Soundex); }
void BM_FindBornRange(benchmark::State& st) {
    withOptions(st, "john 17 born:1840-1860 m", false, tovel::SoundsLike::Off);
}
void BM_FindPlaceField(benchmark::State& st) { withOptions(st, "john 17 place:kent m", false, tovel::SoundsLike::Off); }
void BM_FindEverything(benchmark::State& st) {
    withOptions(st, "john 17 place:kent born:1840-1860", true, tovel::SoundsLike::DaitchMokotoff);
}
BENCHMARK(BM_FindPlain)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FindFolded)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FindDaitchMokotoff)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FindSoundex)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FindBornRange)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FindPlaceField)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FindEverything)->Arg(1000000)->Unit(benchmark::kMillisecond);

// One question as the window runs it: picked, then "Go >>" for those with N,
// and the result list built.
void question(benchmark::State& st, bool uncached) {
    tovel::Tovel1& state = loadedState();
    const int32_t q = static_cast<int32_t>(st.range(0));
    for (auto _ : st) {
        if (uncached) {
            st.PauseTiming();
            for (int32_t i = 1; i <= state.store.IndividualCount; ++i)
                state.store.individuals.at(i).countsCached = false;
            state.store.everyCountStored = false;
            st.ResumeTiming();
        }
        tovel::FindWindowLogic find(state);
        find.Form_Load();
        state.store.CurrentIndividual = 1;
        state.store.CurrentFamily = 1;
        find.Combo2ListIndex = q;
        find.Combo2_Click();
        if (tovel::questionTakesN(q)) {
            // Assigned as a std::string: GCC 12 warns falsely (-Wrestrict) on
            // the const char* assignment here.
            find.Text2 = std::string("3");
            find.Command5_Click();
        }
        benchmark::DoNotOptimize(find.Combo1Lines().size());
    }
    st.counters["found"] = state.FoundTotal;
}

void BM_Question(benchmark::State& st) { question(st, false); }
void BM_DescendantQuestionUncounted(benchmark::State& st) { question(st, true); }
BENCHMARK(BM_Question)->DenseRange(0, 14)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DescendantQuestionUncounted)->Arg(7)->Arg(8)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
