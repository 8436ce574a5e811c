// Opening "all individuals" (and "all families") on a 40000-person file (and
// a 1000000-person one read whole):
// the main window's choice, the activation and every row of the list, as
// the grid's model then shows them.
#include <benchmark/benchmark.h>

#include "BenchFile.h"
#include "browser/Browser.h"
#include "browser/ListChoice.h"
#include "records/GedcomReader.h"

namespace {

tovel::Tovel1& loadedState() { return loadedBenchState(); }

void openList(benchmark::State& st, int position) {
    tovel::Tovel1& state = loadedBenchState(static_cast<int>(st.range(0)));
    QuietSink sink;
    size_t rows = 0;
    for (auto _ : st) {
        tovel::Browser browser(state, sink);
        if (tovel::chooseList(position, "1", state, sink)) browser.Form_Activate();
        rows = browser.rows().size();
        benchmark::DoNotOptimize(rows);
    }
    st.counters["rows"] = static_cast<double>(rows);
}

void BM_OpenAllIndividuals(benchmark::State& st) { openList(st, 0); }
void BM_OpenAllFamilies(benchmark::State& st) { openList(st, 1); }
BENCHMARK(BM_OpenAllIndividuals)->Arg(40000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenAllFamilies)->Arg(40000)->Arg(1000000)->Unit(benchmark::kMillisecond);

// Back from a page to the list rebuilds it; Next walks one page at a time.
void BM_BackToAllIndividuals(benchmark::State& st) {
    tovel::Tovel1& state = loadedState();
    QuietSink sink;
    tovel::Browser browser(state, sink);
    tovel::chooseList(0, "1", state, sink);
    browser.Form_Activate();
    for (auto _ : st) {
        browser.Grid1_Click(20000);
        browser.moveBackForward(tovel::BrowserButton::Back);
    }
}
BENCHMARK(BM_BackToAllIndividuals)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
