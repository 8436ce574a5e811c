// SPDX-License-Identifier: GPL-3.0-or-later
// Opening "all individuals" and "all families" on a 40000-person file (and a
// 1000000-person one read whole) in the real browser window: the main
// window's choice, the activation, the model over the rows and the first
// painting of the grid; then the grid scrolled to its end and painted, and
// a click on the last row opening its page; and one paint of an open list.
// Only the rows painted are made.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QHeaderView>
#include <QScrollBar>
#include <QTableView>

#include "BenchFile.h"
#include "WindowBenchMain.h"
#include "browser/ListChoice.h"
#include "browser/ui/frmList.h"

namespace {

// From a page, as the user would come to the list.
void fromAPage(tovel::Tovel1& state, QuietSink& sink, tovel::frmList& w) {
    w.present(*tovel::chooseList(tovel::kCurrentIndividualChoice, "1", state, sink));
    QApplication::processEvents();
}

void openList(benchmark::State& st, int position) {
    tovel::Tovel1& state = loadedBenchState(static_cast<int>(st.range(0)));
    QuietSink sink;
    tovel::frmList w(state, sink);
    for (auto _ : st) {
        st.PauseTiming();
        fromAPage(state, sink, w);
        st.ResumeTiming();

        if (const auto request = tovel::chooseList(position, "1", state, sink)) w.present(*request);
        w.grid1()->viewport()->repaint();
        QApplication::processEvents();
    }
    st.counters["rows"] = w.grid1()->model()->rowCount();
}

void BM_WindowOpensAllIndividuals(benchmark::State& st) { openList(st, 0); }
void BM_WindowOpensAllFamilies(benchmark::State& st) { openList(st, 1); }
BENCHMARK(BM_WindowOpensAllIndividuals)->Arg(40000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WindowOpensAllFamilies)->Arg(40000)->Arg(1000000)->Unit(benchmark::kMillisecond);

// The list open, the grid scrolled to its end, painted, and its last row
// clicked: the page of the last individual.
void BM_WindowScrollsToTheEndAndOpensTheLastRow(benchmark::State& st) {
    tovel::Tovel1& state = loadedBenchState(static_cast<int>(st.range(0)));
    QuietSink sink;
    tovel::frmList w(state, sink);
    QTableView* g = w.grid1();
    for (auto _ : st) {
        st.PauseTiming();
        fromAPage(state, sink, w);
        if (const auto request = tovel::chooseList(0, "1", state, sink)) w.present(*request);
        QApplication::processEvents();
        st.ResumeTiming();

        g->verticalScrollBar()->setValue(g->verticalScrollBar()->maximum());
        g->viewport()->repaint();
        const int last = g->model()->rowCount() - 1;
        emit g->clicked(g->model()->index(last, 1));
        QApplication::processEvents();
    }
    st.counters["record"] = state.store.CurrentIndividual;
}
BENCHMARK(BM_WindowScrollsToTheEndAndOpensTheLastRow)->Arg(40000)->Arg(1000000)->Unit(benchmark::kMillisecond);

// One paint of an open list, the rows in view made again.
void BM_WindowRepaintsTheList(benchmark::State& st) {
    tovel::Tovel1& state = loadedBenchState(static_cast<int>(st.range(0)));
    QuietSink sink;
    tovel::frmList w(state, sink);
    fromAPage(state, sink, w);
    if (const auto request = tovel::chooseList(0, "1", state, sink)) w.present(*request);
    QApplication::processEvents();
    for (auto _ : st) {
        w.grid1()->viewport()->repaint();
        w.grid1()->verticalHeader()->viewport()->repaint();
    }
}
BENCHMARK(BM_WindowRepaintsTheList)->Arg(1000000)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return runWindowBenchmarks(argc, argv); }
