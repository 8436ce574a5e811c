// SPDX-License-Identifier: GPL-3.0-or-later
// Opening "all individuals" (and "all families") on a 40000-person file (and
// a 1000000-person one read whole): the main window's choice, the activation
// and the rows a screen of the grid shows, as its model asks for them (a
// list's rows are made when asked for). Then every row of the list, one pass,
// as tovel-cli list makes them.
#include <benchmark/benchmark.h>

#include <algorithm>

#include "BenchFile.h"
#include "browser/Browser.h"
#include "browser/ListChoice.h"
#include "records/GedcomReader.h"

namespace {

tovel::Tovel1& loadedState() { return loadedBenchState(); }

// More than a tall window shows.
constexpr int32_t kScreenRows = 60;

void openList(benchmark::State& st, int position) {
    tovel::Tovel1& state = loadedBenchState(static_cast<int>(st.range(0)));
    QuietSink sink;
    int32_t rows = 0;
    for (auto _ : st) {
        tovel::Browser browser(state, sink);
        if (const auto request = tovel::chooseList(position, "1", state, sink)) {
            browser.receive(*request);
            browser.Form_Activate();
        }
        rows = browser.rowCount();
        for (int32_t r = 0; r < std::min(rows, kScreenRows); ++r) benchmark::DoNotOptimize(browser.row(r));
    }
    st.counters["rows"] = static_cast<double>(rows);
}

void BM_OpenAllIndividuals(benchmark::State& st) { openList(st, 0); }
void BM_OpenAllFamilies(benchmark::State& st) { openList(st, 1); }
BENCHMARK(BM_OpenAllIndividuals)->Arg(40000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenAllFamilies)->Arg(40000)->Arg(1000000)->Unit(benchmark::kMillisecond);

void everyRow(benchmark::State& st, int position) {
    tovel::Tovel1& state = loadedBenchState(static_cast<int>(st.range(0)));
    QuietSink sink;
    tovel::Browser browser(state, sink);
    if (const auto request = tovel::chooseList(position, "1", state, sink)) {
        browser.receive(*request);
        browser.Form_Activate();
    }
    for (auto _ : st)
        for (int32_t r = 0; r < browser.rowCount(); ++r) benchmark::DoNotOptimize(browser.row(r));
    st.counters["rows"] = static_cast<double>(browser.rowCount());
}

void BM_EveryRowOfAllIndividuals(benchmark::State& st) { everyRow(st, 0); }
void BM_EveryRowOfAllFamilies(benchmark::State& st) { everyRow(st, 1); }
BENCHMARK(BM_EveryRowOfAllIndividuals)->Arg(40000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EveryRowOfAllFamilies)->Arg(40000)->Arg(1000000)->Unit(benchmark::kMillisecond);

// Back from a page to the list loads it again.
void BM_BackToAllIndividuals(benchmark::State& st) {
    tovel::Tovel1& state = loadedState();
    QuietSink sink;
    tovel::Browser browser(state, sink);
    browser.receive(*tovel::chooseList(0, "1", state, sink));
    browser.Form_Activate();
    for (auto _ : st) {
        browser.Grid1_Click(20000);
        browser.moveBackForward(tovel::BrowserButton::Back);
    }
}
BENCHMARK(BM_BackToAllIndividuals)->Unit(benchmark::kMillisecond);

// Every list of a 1000000-person file sorted by each of its columns, and
// filtered by a word as it is typed (one letter more each time). The list
// opens once; each iteration sorts (or filters) it afresh.
const tovel::BrowserView kSortedLists[] = {
    tovel::BrowserView::AllIndividuals, tovel::BrowserView::AllFamilies, tovel::BrowserView::AllOccupations,
    tovel::BrowserView::AllBirths,      tovel::BrowserView::AllDeaths,   tovel::BrowserView::AllMarriages,
    tovel::BrowserView::AllPlaces,      tovel::BrowserView::AllSurnames, tovel::BrowserView::AllEvents,
};

void BM_SortList(benchmark::State& st) {
    tovel::Tovel1& state = loadedBenchState(1000000);
    QuietSink sink;
    tovel::Browser browser(state, sink);
    browser.receive(tovel::BrowserRequest::list(kSortedLists[st.range(0)], tovel::Opener::MainWindow));
    browser.Form_Activate();
    const auto column = static_cast<int32_t>(st.range(1));
    if (!browser.usesColumn(column)) {
        st.SkipWithError("column not in this list");
        return;
    }
    for (auto _ : st) {
        // Twice in a row sorts the other way round; a text column's order is
        // kept from the first sort (BM_FirstSort times that one).
        browser.sortByColumn(column);
        benchmark::DoNotOptimize(browser.row(1));
    }
    st.SetLabel(std::string(tovel::browserViewName(kSortedLists[st.range(0)])));
    st.counters["rows"] = static_cast<double>(browser.rowCount());
}
BENCHMARK(BM_SortList)
    ->ArgsProduct({benchmark::CreateDenseRange(0, 8, 1), {1, 3, 4, 5, 6, 7, 8, 9}})
    ->Unit(benchmark::kMillisecond);

// The first sort of a list by a column, as the first click on its heading
// makes it: a fresh window each time, so that nothing is kept from before.
void BM_FirstSort(benchmark::State& st) {
    tovel::Tovel1& state = loadedBenchState(1000000);
    QuietSink sink;
    const auto column = static_cast<int32_t>(st.range(1));
    std::optional<tovel::Browser> browser;
    const auto openList = [&] {
        browser.reset();
        browser.emplace(state, sink);
        browser->receive(tovel::BrowserRequest::list(kSortedLists[st.range(0)], tovel::Opener::MainWindow));
        browser->Form_Activate();
    };
    openList();
    if (!browser->usesColumn(column)) {
        st.SkipWithError("column not in this list");
        return;
    }
    for (auto _ : st) {
        st.PauseTiming();
        openList();
        st.ResumeTiming();
        browser->sortByColumn(column);
        benchmark::DoNotOptimize(browser->row(1));
    }
    st.SetLabel(std::string(tovel::browserViewName(kSortedLists[st.range(0)])));
    st.counters["rows"] = static_cast<double>(browser->rowCount());
}
BENCHMARK(BM_FirstSort)->ArgsProduct({{0, 1, 2, 8}, {1, 3, 5}})->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_FilterAsTyped(benchmark::State& st) {
    tovel::Tovel1& state = loadedBenchState(1000000);
    QuietSink sink;
    tovel::Browser browser(state, sink);
    browser.receive(tovel::BrowserRequest::list(kSortedLists[st.range(0)], tovel::Opener::MainWindow));
    browser.Form_Activate();
    const std::string word = "smit";
    for (auto _ : st) {
        // The first letter looks at every row, each further one at those left.
        for (size_t n = 1; n <= word.size(); ++n) browser.setFilter(word.substr(0, n));
        browser.setFilter("");
    }
    st.SetLabel(std::string(tovel::browserViewName(kSortedLists[st.range(0)])));
}
BENCHMARK(BM_FilterAsTyped)->DenseRange(0, 8, 1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
