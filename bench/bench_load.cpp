// SPDX-License-Identifier: GPL-3.0-or-later
// Loading a 40000-person file, and a 1000000-person one read whole, against a
// plain reader that only splits each line into level, tag and value: the
// reader's own work is the difference.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <string_view>

#include "BenchFile.h"
#include "PlainSplit.h"
#include "records/GedcomReader.h"

namespace {

void BM_PlainSplit(benchmark::State& state) {
    std::string path = benchGedcomFile(static_cast<int>(state.range(0)));
    size_t fields = 0;
    for (auto _ : state) benchmark::DoNotOptimize(plainSplit(path.c_str(), fields));
}
BENCHMARK(BM_PlainSplit)->Arg(40000)->Arg(1000000)->Unit(benchmark::kMillisecond);

void BM_ReadGedcom(benchmark::State& state) {
    const int individuals = static_cast<int>(state.range(0));
    std::string path = benchGedcomFile(individuals);
    tovel::LoadListener quiet;
    for (auto _ : state) {
        tovel::RecordStore store;
        store.wholeFile = individuals > tovel::kMaxIndividuals;
        tovel::readGedcom(path, store, quiet);
        benchmark::DoNotOptimize(store.IndividualCount);
    }
}
BENCHMARK(BM_ReadGedcom)->Arg(40000)->Arg(1000000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
