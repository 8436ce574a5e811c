// SPDX-License-Identifier: GPL-3.0-or-later
// The four reports of the main window, each built whole as the menu command
// builds it: Basic and Given Names with their name tallies counted afresh on
// a 10000-person file (the most namesCount takes), Child Naming on it too,
// and the integrity report on a 40000-person file; Basic, Child Naming and the
// integrity report also on a million people read whole.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>

#include "BenchFile.h"
#include "records/GedcomReader.h"
#include "reports/Statistics.h"

namespace {

tovel::Tovel1& loaded(int individuals) { return loadedBenchState(individuals); }

// The largest tallies namesCount can make: 10000 people, each with a
// surname and given names of their own.
tovel::Tovel1& allDistinct() {
    static tovel::Tovel1 state;
    if (state.store.IndividualCount == 0) {
        for (int i = 1; i <= tovel::kNamesCountLimit; ++i) {
            // Spread over the alphabet so that the sorts have real work to do.
            const std::string key = std::to_string((i * 7919) % 100003);
            tovel::IndividualRecord& r = state.store.addIndividual(i);
            r.name = "G" + key + " S" + key + " /Name" + key + "/";
            r.sex = i % 2 ? "M" : "F";
        }
    }
    return state;
}

// Case pairs are equal to the sort, so its exchanges cannot be skipped: 5000
// surnames written twice, once in capitals.
tovel::Tovel1& casePairs() {
    static tovel::Tovel1 state;
    if (state.store.IndividualCount == 0) {
        for (int i = 1; i <= tovel::kNamesCountLimit; ++i) {
            const std::string key = std::to_string((i / 2 * 7919) % 100003);
            tovel::IndividualRecord& r = state.store.addIndividual(i);
            r.name = std::string("A /") + (i % 2 ? "Name" : "NAME") + key + "/";
        }
    }
    return state;
}

void runReport(benchmark::State& st, tovel::Tovel1& state, const char* kind) {
    QuietSink sink;
    struct Viewer : tovel::ReportWindow {
        std::string text;
        void showText(const std::string&, const std::string& shown) override { text = shown; }
    } window;
    for (auto _ : st) {
        // Every run counts the names again, as the first report after a load does.
        state.store.surnameTally.clear();
        state.store.firstNameTally.clear();
        state.store.secondNameTally.clear();
        tovel::statistics(kind, state, sink, window);
        benchmark::DoNotOptimize(window.text.data());
    }
    st.counters["individuals"] = state.store.IndividualCount;
    st.counters["bytes"] = static_cast<double>(window.text.size());
}

void BM_Basic10000(benchmark::State& st) { runReport(st, loaded(10000), "Basic"); }
void BM_GivenNames10000(benchmark::State& st) { runReport(st, loaded(10000), "GivenNames"); }
void BM_ChildNaming10000(benchmark::State& st) { runReport(st, loaded(10000), "ChildNaming"); }
void BM_GedcomIntegrity10000(benchmark::State& st) { runReport(st, loaded(10000), "GedcomIntegrity"); }
void BM_GedcomIntegrity40000(benchmark::State& st) { runReport(st, loaded(40000), "GedcomIntegrity"); }
void BM_Basic1000000(benchmark::State& st) { runReport(st, loaded(1000000), "Basic"); }
void BM_ChildNaming1000000(benchmark::State& st) { runReport(st, loaded(1000000), "ChildNaming"); }
void BM_GedcomIntegrity1000000(benchmark::State& st) { runReport(st, loaded(1000000), "GedcomIntegrity"); }
void BM_BasicAllDistinct10000(benchmark::State& st) { runReport(st, allDistinct(), "Basic"); }
void BM_GivenNamesAllDistinct10000(benchmark::State& st) { runReport(st, allDistinct(), "GivenNames"); }
void BM_BasicCasePairs10000(benchmark::State& st) { runReport(st, casePairs(), "Basic"); }
BENCHMARK(BM_Basic10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GivenNames10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ChildNaming10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GedcomIntegrity10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GedcomIntegrity40000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Basic1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ChildNaming1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GedcomIntegrity1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BasicAllDistinct10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GivenNamesAllDistinct10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BasicCasePairs10000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
