// SPDX-License-Identifier: GPL-3.0-or-later
// The family tree on a 40000-person file: "family tree from top" (every
// individual's descendant count, stored as it goes, from an empty cache; also
// on a 1000000-person file read whole), and
// the first picture after it (the most-descendants line prepared and laid
// out), with the counts stored and from an empty cache.
#include <benchmark/benchmark.h>

#include "BenchFile.h"
#include "lineage/DescendentCounts.h"
#include "records/GedcomReader.h"
#include "tree/TreeLayout.h"
#include "tree/TreeState.h"

namespace {

tovel::Tovel1& loadedState() { return loadedBenchState(); }

void forgetCounts(tovel::RecordStore& store) {
    for (int32_t i = 1; i <= store.IndividualCount; ++i) store.countsAt(i).countsCached = false;
    store.everyCountStored = store.everyCountTried = false;
}

// Text measured as a proportional font would, roughly: 6 units a character.
struct BenchMeasure : tovel::TextMeasure {
    double textWidth(const std::string& text) const override { return 6.0 * static_cast<double>(text.size()); }
    double textHeight(const std::string&) const override { return 19; }
};

void BM_FamilyTreeFromTop(benchmark::State& st) {
    tovel::Tovel1& state = loadedBenchState(static_cast<int>(st.range(0)));
    int32_t top = 0;
    for (auto _ : st) {
        st.PauseTiming();
        forgetCounts(state.store);
        st.ResumeTiming();
        top = tovel::personWithMostDescendants(state.store);
        benchmark::DoNotOptimize(top);
    }
    st.counters["individuals"] = state.store.IndividualCount;
    st.counters["descendants"] = state.store.counts(top).descendentCount;
}
BENCHMARK(BM_FamilyTreeFromTop)->Arg(40000)->Arg(1000000)->Unit(benchmark::kMillisecond);

void firstPicture(benchmark::State& st, bool cached) {
    tovel::Tovel1& state = loadedState();
    forgetCounts(state.store);
    const int32_t top = tovel::personWithMostDescendants(state.store);
    BenchMeasure measure;
    int32_t persons = 0;
    for (auto _ : st) {
        if (!cached) {
            st.PauseTiming();
            forgetCounts(state.store);
            st.ResumeTiming();
        }
        tovel::TreeState tree;
        tree.lineHeight = 19;
        tovel::prepareTree(tree, state, top, false);
        tovel::layoutManager(tree, state.store, measure);
        persons = tree.treePersonCount;
        benchmark::DoNotOptimize(persons);
    }
    st.counters["persons"] = persons;
}

void BM_FirstPictureAfterFromTop(benchmark::State& st) { firstPicture(st, true); }
void BM_FirstPictureColdCounts(benchmark::State& st) { firstPicture(st, false); }
BENCHMARK(BM_FirstPictureAfterFromTop)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FirstPictureColdCounts)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
