// SPDX-License-Identifier: GPL-3.0-or-later
// From the click to the painted chart window on the 1 000 000-person file:
// the window made, the chart of the person with the most recorded ancestors
// among the last thousand built and laid out, the window shown and its
// picture painted, at 6 and at 12 generations of each kind. The picture is
// rendered into an image, as the offscreen platform paints nothing itself.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>

#include "BenchFile.h"
#include "charts/ui/frmCharts.h"
#include "lineage/AncestorList.h"
#include "platform/ui/CanvasWidget.h"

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

void BM_ChartWindowClickToPicture(benchmark::State& st) {
    Million& m = million();
    m.state->RelationshipMark = m.other;
    const auto kind = static_cast<tovel::ChartKind>(st.range(0));
    const auto generations = static_cast<int32_t>(st.range(1));
    QuietSink sink;
    int32_t boxes = 0;
    for (auto _ : st) {
        auto* w = new tovel::frmCharts(*m.state, sink);
        w->setKind(kind);
        w->setGenerations(generations, generations);
        w->present(m.person);
        QImage shot(w->Picture()->size(), QImage::Format_RGB32);
        w->Picture()->render(&shot);
        boxes = w->chart().boxCount();
        st.PauseTiming();
        delete w;
        QApplication::processEvents();
        st.ResumeTiming();
    }
    st.counters["boxes"] = boxes;
    st.SetLabel(tovel::chartKindName(kind));
}
BENCHMARK(BM_ChartWindowClickToPicture)->ArgsProduct({{0, 1, 2, 3}, {6, 12}})->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
