// SPDX-License-Identifier: GPL-3.0-or-later
// Loading a 40000-person file, and a 1000000-person one read whole, against a
// plain reader that only splits each line into level, tag and value: the
// reader's own work is the difference. Each in the generator's order and with
// its records shuffled, where every pointer names a record anywhere in the
// file (the second argument: 1).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <string_view>

#include "BenchFile.h"
#include "PlainSplit.h"
#include "records/GedcomReader.h"

namespace {

void BM_PlainSplit(benchmark::State& state) {
    std::string path = benchGedcomFile(static_cast<int>(state.range(0)), state.range(1) != 0);
    size_t fields = 0;
    for (auto _ : state) benchmark::DoNotOptimize(plainSplit(path.c_str(), fields));
}
BENCHMARK(BM_PlainSplit)->ArgsProduct({{40000, 1000000}, {0, 1}})->Unit(benchmark::kMillisecond);

void BM_ReadGedcom(benchmark::State& state) {
    const int individuals = static_cast<int>(state.range(0));
    std::string path = benchGedcomFile(individuals, state.range(1) != 0);
    tovel::LoadListener quiet;
    for (auto _ : state) {
        tovel::RecordStore store;
        store.wholeFile = individuals > tovel::kMaxIndividuals;
        tovel::readGedcom(path, store, quiet);
        benchmark::DoNotOptimize(store.IndividualCount);
    }
}
BENCHMARK(BM_ReadGedcom)->ArgsProduct({{40000, 1000000}, {0, 1}})->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
