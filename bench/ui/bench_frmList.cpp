// Opening "all individuals" on a 40000-person file in the real browser
// window: the main window's choice, the activation, the model over the rows
// and the first painting of the grid.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTableView>

#include "BenchFile.h"
#include "browser/ListChoice.h"
#include "browser/ui/frmList.h"
#include "records/GedcomReader.h"

namespace {

void BM_WindowOpensAllIndividuals(benchmark::State& st) {
    tovel::Tovel1 state;
    state.store.CurrentFilePath = benchGedcomFile();
    tovel::LoadListener quiet;
    tovel::readGedcom(state.store, quiet);
    QuietSink sink;
    tovel::frmList w(state, sink);
    for (auto _ : st) {
        // From a page, as the user would come to the list.
        st.PauseTiming();
        tovel::chooseList(tovel::kCurrentIndividualChoice, "1", state, sink);
        w.present();
        QApplication::processEvents();
        st.ResumeTiming();

        if (tovel::chooseList(0, "1", state, sink)) w.present();
        w.grid1()->viewport()->repaint();
        QApplication::processEvents();
    }
    st.counters["rows"] = w.grid1()->model()->rowCount();
}
BENCHMARK(BM_WindowOpensAllIndividuals)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
