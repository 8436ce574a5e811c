// SPDX-License-Identifier: GPL-3.0-or-later
// Every command that counts descendants, on the damaged graphs that once made
// it slow: one circle of descent of 200, 2000 and 20000 people, and one man
// listing the same spouse family 1000000 times. Each run starts from no
// stored counts, as a file just read does.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>

#include "BenchFile.h"
#include "GraphShapes.h"
#include "find/Queries.h"
#include "lineage/DescendentCounts.h"
#include "tree/TreeState.h"
#include "webpage/DescendantsPage.h"

namespace {

// Times one command per benchmark run against a damaged graph held in memory. The three benchmark
// arguments pick the shape, the size and the command. shapeState builds the matching state on
// first request and hands the same one to later runs, so the commands share a store. That is why
// forgetCounts must run before each timed pass: counts left by one pass would otherwise shorten
// the next.
enum Shape : int64_t { kCircle, kFamilyListedOften };

tovel::Tovel1& shapeState(int64_t shape, int64_t size) {
    static std::map<std::pair<int64_t, int64_t>, std::unique_ptr<tovel::Tovel1>> states;
    // A key seen for the first time gets a null pointer here, which marks the state as not yet
    // built.
    std::unique_ptr<tovel::Tovel1>& s = states[{shape, size}];
    if (!s) {
        const auto path = std::filesystem::temp_directory_path() /
                          ("tovel-bench-graph-" + std::to_string(shape) + "-" + std::to_string(size) + ".ged");
        // The stream is a temporary, destroyed at the end of this statement, so the file is
        // flushed and closed before readGedcom opens it.
        std::ofstream(path, std::ios::binary)
            << (shape == kCircle ? tovel::shapes::circleOfDescent(static_cast<int>(size))
                                 : tovel::shapes::oneFamilyListedOften(static_cast<int>(size)));
        s = std::make_unique<tovel::Tovel1>();
        s->store.wholeFile = true;
        tovel::LoadListener quiet;
        tovel::readGedcom(path.string(), s->store, quiet);
        std::filesystem::remove(path);
    }
    return *s;
}

// Lowers only the flags and leaves the old numbers in place. Records are numbered from 1, hence
// the inclusive bound.
void forgetCounts(tovel::RecordStore& store) {
    for (int32_t i = 1; i <= store.individuals.filled(); ++i) store.countsAt(i).countsCached = false;
    store.everyCountStored = store.everyCountTried = false;
}

enum Command : int64_t { kCounts, kQuery7, kQuery8, kTree, kFromTop, kHtml };

void BM_DamagedGraph(benchmark::State& st) {
    tovel::Tovel1& state = shapeState(st.range(0), st.range(1));
    QuietSink sink;
    for (auto _ : st) {
        // Clearing walks every individual, so it is kept out of the measured time.
        st.PauseTiming();
        forgetCounts(state.store);
        st.ResumeTiming();
        switch (st.range(2)) {
            case kCounts: benchmark::DoNotOptimize(tovel::countDescendentsMessage(state.store, 1)); break;
            case kQuery7: tovel::personWithMostDescendents(state); break;
            case kQuery8: tovel::peopleWithMoreDescendents(state, 10); break;
            case kTree: {
                tovel::TreeState tree;
                tovel::prepareTree(tree, state, 1, false);
                benchmark::DoNotOptimize(tree.treePersonCount);
                break;
            }
            case kFromTop: benchmark::DoNotOptimize(tovel::personWithMostDescendants(state.store)); break;
            case kHtml: benchmark::DoNotOptimize(tovel::descendantsPage(state.store, 1, {1, 1, 2024}, sink)); break;
        }
    }
    st.counters["individuals"] = state.store.IndividualCount;
}
// The products add up: 1 x 3 x 6 = 18 runs for the circle and 1 x 1 x 6 = 6 for the repeated
// family, 24 in all.
BENCHMARK(BM_DamagedGraph)
    ->ArgNames({"shape", "size", "command"})
    ->ArgsProduct({{kCircle}, {200, 2000, 20000}, {kCounts, kQuery7, kQuery8, kTree, kFromTop, kHtml}})
    ->ArgsProduct({{kFamilyListedOften}, {1000000}, {kCounts, kQuery7, kQuery8, kTree, kFromTop, kHtml}})
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
