// SPDX-License-Identifier: GPL-3.0-or-later
// dateParse over every date text of a 40000-individual file.
//
//   bench_dates [benchmark flags] [FILE]
//
// FILE defaults to the benchmarks' generated file (BenchFile.h).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "BenchFile.h"
#include "dates/Dates.h"
#include "records/GedcomReader.h"
#include "records/RecordStore.h"

using namespace tovel;

namespace {

// Filled once by main before the benchmarks run and only read after that. Each text is a copy and
// repeats are kept, so a pass parses a date as often as the file holds it.
std::vector<std::string> gDates;

struct QuietListener : LoadListener {
    void message(LoadMessageKind, const std::string& text) override {
        std::fprintf(stderr, "load: %s\n", text.c_str());
    }
};

void BM_dateParseWholeFile(benchmark::State& state) {
    int64_t accepted = 0;
    for (auto _ : state) {
        for (const std::string& d : gDates) {
            int32_t day = 0, month = 0, year = 0;
            accepted += dateParse(d, day, month, year);
            benchmark::DoNotOptimize(year);
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(gDates.size()));
    state.counters["dates"] = static_cast<double>(gDates.size());
    // The sum runs over all iterations, so dividing by them gives the figure for one pass: 3
    // passes adding 500 each make 1500 and report 500.
    state.counters["accepted"] = static_cast<double>(accepted) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_dateParseWholeFile)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    std::string path = argc > 1 ? argv[1] : benchGedcomFile();
    if (path.empty() || !std::filesystem::exists(path)) {
        std::fprintf(stderr, "bench_dates: cannot find or generate %s\n", path.c_str());
        return 1;
    }
    RecordStore store;
    QuietListener listener;
    readGedcom(path, store, listener);
    for (int32_t i = 1; i <= store.IndividualCount; ++i) {
        const IndividualRecord& r = store.ind(i);
        if (!r.birthDate.empty()) gDates.push_back(r.birthDate.str());
        if (!r.deathDate.empty()) gDates.push_back(r.deathDate.str());
    }
    for (int32_t i = 1; i <= store.FamilyCount; ++i)
        if (!store.fam(i).marriageDate.empty()) gDates.push_back(store.fam(i).marriageDate.str());
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
