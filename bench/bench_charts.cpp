// SPDX-License-Identifier: GPL-3.0-or-later
// Every chart kind at 6 and 12 generations of the person with the most
// recorded ancestors among the last thousand of the 1 000 000-person file:
// the chart built and laid out, as the window does on a click. Then the
// same on the worst pedigrees: a full one (4096 distinct ancestors in the
// twelfth generation) and one of heavy collapse (every place a reference).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "BenchFile.h"
#include "Pedigrees.h"
#include "charts/Chart.h"
#include "lineage/AncestorList.h"
#include "records/GedcomReader.h"

namespace {

struct Loaded {
    tovel::Tovel1 state;
    int32_t person = 0, other = 0;
};

Loaded& millionFile() {
    static Loaded l;
    static bool loaded = false;
    if (!loaded) {
        tovel::LoadListener quiet;
        tovel::readGedcom(benchGedcomFile(1000000), l.state.store, quiet);
        int32_t most = 0;
        const int32_t n = l.state.store.IndividualCount;
        for (int32_t p = std::max(1, n - 1000); p <= n; ++p) {
            const int32_t c = tovel::AncestorList::of(l.state.store, p).count();
            if (c > most) {
                most = c;
                l.other = l.person;
                l.person = p;
            }
        }
        loaded = true;
    }
    return l;
}

void BM_Chart(benchmark::State& st) {
    Loaded& l = millionFile();
    const auto kind = static_cast<tovel::ChartKind>(st.range(0));
    tovel::ChartOptions o;
    o.up = o.down = static_cast<int32_t>(st.range(1));
    int64_t boxes = 0;
    for (auto _ : st) {
        const tovel::Chart c = tovel::buildChart(l.state.store, kind, l.person, o, l.other);
        boxes = c.boxCount();
        benchmark::DoNotOptimize(c.boxes.data());
    }
    st.counters["boxes"] = static_cast<double>(boxes);
    st.SetLabel(tovel::chartKindName(kind));
}
BENCHMARK(BM_Chart)->ArgsProduct({{0, 1, 2, 3}, {6, 12}})->Unit(benchmark::kMillisecond);

enum Pedigree : int64_t { kFull, kCollapsed };

// The pedigree read as a file, once per process; its root is person 1 and
// the relationship goes to the last person, an ancestor twelve generations up.
tovel::Tovel1& pedigree(int64_t shape) {
    static std::unique_ptr<tovel::Tovel1> states[2];
    std::unique_ptr<tovel::Tovel1>& s = states[shape];
    if (!s) {
        const auto path =
            std::filesystem::temp_directory_path() / ("tovel-bench-pedigree-" + std::to_string(shape) + ".ged");
        std::ofstream(path, std::ios::binary)
            << (shape == kFull ? tovel::pedigrees::full(12) : tovel::pedigrees::collapsed(12));
        s = std::make_unique<tovel::Tovel1>();
        tovel::LoadListener quiet;
        tovel::readGedcom(path.string(), s->store, quiet);
        std::filesystem::remove(path);
    }
    return *s;
}

void BM_ChartWorstPedigree(benchmark::State& st) {
    tovel::Tovel1& state = pedigree(st.range(0));
    const auto kind = static_cast<tovel::ChartKind>(st.range(1));
    tovel::ChartOptions o;
    o.up = o.down = static_cast<int32_t>(st.range(2));
    int64_t boxes = 0;
    for (auto _ : st) {
        const tovel::Chart c = tovel::buildChart(state.store, kind, 1, o, state.store.IndividualCount);
        boxes = c.boxCount();
        benchmark::DoNotOptimize(c.boxes.data());
    }
    st.counters["boxes"] = static_cast<double>(boxes);
    st.SetLabel(std::string(st.range(0) == kFull ? "full " : "collapsed ") + tovel::chartKindName(kind));
}
BENCHMARK(BM_ChartWorstPedigree)
    ->ArgsProduct({{kFull, kCollapsed}, {0, 1, 2, 3}, {6, 12}})
    ->Unit(benchmark::kMillisecond);

}  // namespace
BENCHMARK_MAIN();
