// SPDX-License-Identifier: GPL-3.0-or-later
// The file check, whole (reading the file, every part, the report's text),
// on the files bench_load reads: the check is to take at most twice the load.
#include <benchmark/benchmark.h>

#include <string>

#include "BenchFile.h"
#include "check/FileCheck.h"

namespace {

void BM_FileCheck(benchmark::State& state) {
    const std::string path = benchGedcomFile(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        const tovel::check::CheckResult r =
            tovel::check::checkFile(path, tovel::check::CheckOptions{}, tovel::DateParts{1, 6, 2024});
        benchmark::DoNotOptimize(tovel::check::checkText(r).size());
    }
}
BENCHMARK(BM_FileCheck)->Arg(40000)->Arg(1000000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
