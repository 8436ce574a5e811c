// SPDX-License-Identifier: GPL-3.0-or-later
// The tree window's first picture on a 40000-person file once "family tree
// from top" has stored every count: the window made and shown (the font, the
// most-descendants line prepared and laid out in real text measures) and its
// picture painted; then one repaint of the picture alone. The picture is
// rendered into an image, as the offscreen platform paints nothing on its own.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>

#include "BenchFile.h"
#include "WindowBenchMain.h"
#include "lineage/DescendentCounts.h"
#include "platform/QtCanvas.h"
#include "platform/ui/CanvasWidget.h"
#include "records/GedcomReader.h"
#include "tree/ui/frmTree.h"

namespace {

tovel::Tovel1& fromTop() {
    tovel::Tovel1& state = loadedBenchState();
    state.store.CurrentIndividual = tovel::personWithMostDescendants(state.store);
    return state;
}

void BM_TreeWindowFirstPicture(benchmark::State& st) {
    tovel::Tovel1& state = fromTop();
    state.settings.ViewDates = state.settings.ViewSurnames = state.settings.ViewDescendentMark = true;
    QuietSink sink;
    int32_t persons = 0;
    for (auto _ : st) {
        auto* w = new tovel::frmTree(state, sink);
        w->show();
        QImage shot(w->Picture()->size(), QImage::Format_RGB32);
        w->Picture()->render(&shot);
        persons = w->commands().tree().treePersonCount;
        st.PauseTiming();
        delete w;
        QApplication::processEvents();
        st.ResumeTiming();
    }
    st.counters["persons"] = persons;
}
BENCHMARK(BM_TreeWindowFirstPicture)->Unit(benchmark::kMillisecond);

void BM_TreePictureRepaint(benchmark::State& st) {
    tovel::Tovel1& state = fromTop();
    QuietSink sink;
    tovel::frmTree w(state, sink);
    w.show();
    QImage shot(w.Picture()->size(), QImage::Format_RGB32);
    for (auto _ : st) w.Picture()->render(&shot);
    st.counters["persons"] = w.commands().tree().treePersonCount;
}
BENCHMARK(BM_TreePictureRepaint)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return runWindowBenchmarks(argc, argv); }
