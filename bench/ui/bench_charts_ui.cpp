// SPDX-License-Identifier: GPL-3.0-or-later
// From the click to the painted chart window on the 1 000 000-person file:
// the window made, the chart of the person with the most recorded ancestors
// among the last thousand built and laid out, the window shown and its
// picture painted, at 6 and at 12 generations of each kind. The picture is
// rendered into an image, as the offscreen platform paints nothing itself:
// the part the window shows. Then the same on a full pedigree of 2^12
// distinct ancestors in the twelfth generation (8191 boxes).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QScrollArea>
#include <filesystem>
#include <fstream>

#include "BenchFile.h"
#include "Pedigrees.h"
#include "WindowBenchMain.h"
#include "charts/ui/frmCharts.h"
#include "lineage/AncestorList.h"
#include "platform/ui/CanvasWidget.h"
#include "platform/ui/ZoomingView.h"

namespace {

struct Million {
    tovel::Tovel1* state = nullptr;
    int32_t person = 0, other = 0;
};

Million& million() {
    static Million m;
    if (!m.state) {
        m.state = &loadedBenchState(1000000);
        int32_t most = 0;
        const int32_t n = m.state->store.IndividualCount;
        for (int32_t p = std::max(1, n - 1000); p <= n; ++p) {
            const int32_t c = tovel::AncestorList::of(m.state->store, p).count();
            if (c > most) {
                most = c;
                m.other = m.person;
                m.person = p;
            }
        }
    }
    return m;
}

// The window made, the chart drawn and the part in view painted; the
// caller closes it, outside the time.
tovel::frmCharts* clickToPicture(tovel::Tovel1& state, tovel::ChartKind kind, int32_t generations, int32_t person) {
    static QuietSink sink;
    auto* w = new tovel::frmCharts(state, sink);
    w->setKind(kind);
    w->setGenerations(generations, generations);
    w->present(person);
    QWidget* shown = w->zoomingView().view()->viewport();
    QImage shot(shown->size(), QImage::Format_RGB32);
    shown->render(&shot);
    return w;
}

void BM_ChartWindowClickToPicture(benchmark::State& st) {
    Million& m = million();
    m.state->RelationshipMark = m.other;
    const auto kind = static_cast<tovel::ChartKind>(st.range(0));
    int32_t boxes = 0;
    for (auto _ : st) {
        tovel::frmCharts* w = clickToPicture(*m.state, kind, static_cast<int32_t>(st.range(1)), m.person);
        st.PauseTiming();
        boxes = w->chart().boxCount();
        delete w;
        QApplication::processEvents();
        st.ResumeTiming();
    }
    st.counters["boxes"] = boxes;
    st.SetLabel(tovel::chartKindName(kind));
}
BENCHMARK(BM_ChartWindowClickToPicture)->ArgsProduct({{0, 1, 2, 3}, {6, 12}})->Unit(benchmark::kMillisecond);

void BM_ChartWindowFullPedigree(benchmark::State& st) {
    static tovel::Tovel1 state;
    if (state.store.IndividualCount == 0) {
        const auto path = std::filesystem::temp_directory_path() / "tovel-bench-ui-pedigree.ged";
        std::ofstream(path, std::ios::binary) << tovel::pedigrees::full(12);
        tovel::LoadListener quiet;
        tovel::readGedcom(path.string(), state.store, quiet);
        std::filesystem::remove(path);
        state.RelationshipMark = state.store.IndividualCount;
    }
    const auto kind = static_cast<tovel::ChartKind>(st.range(0));
    int32_t boxes = 0;
    for (auto _ : st) {
        tovel::frmCharts* w = clickToPicture(state, kind, static_cast<int32_t>(st.range(1)), 1);
        st.PauseTiming();
        boxes = w->chart().boxCount();
        delete w;
        QApplication::processEvents();
        st.ResumeTiming();
    }
    st.counters["boxes"] = boxes;
    st.SetLabel(tovel::chartKindName(kind));
}
BENCHMARK(BM_ChartWindowFullPedigree)->ArgsProduct({{0, 1, 2, 3}, {6, 12}})->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return runWindowBenchmarks(argc, argv); }
