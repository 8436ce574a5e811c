// Loading a 40000-person file, against a plain reader that only splits each
// line into level, tag and value: the reader's own work is the difference.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <string_view>

#include "BenchFile.h"
#include "PlainSplit.h"
#include "records/GedcomReader.h"

namespace {

void BM_PlainSplit(benchmark::State& state) {
    std::string path = benchGedcomFile();
    size_t fields = 0;
    for (auto _ : state) benchmark::DoNotOptimize(plainSplit(path.c_str(), fields));
}
BENCHMARK(BM_PlainSplit)->Unit(benchmark::kMillisecond);

void BM_ReadGedcom(benchmark::State& state) {
    std::string path = benchGedcomFile();
    tovel::LoadListener quiet;
    for (auto _ : state) {
        tovel::RecordStore store;
        store.CurrentFilePath = path;
        tovel::readGedcom(store, quiet);
        benchmark::DoNotOptimize(store.IndividualCount);
    }
}
BENCHMARK(BM_ReadGedcom)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
