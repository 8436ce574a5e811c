// dateParse over every date text of a 40000-individual file.
//
//   bench_dates [benchmark flags] [FILE]
//
// FILE (or $TOVEL_BENCH_GEDCOM) is generated with the shared generator when
// it does not exist; the default is a file in the temporary directory.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "dates/Dates.h"
#include "records/GedcomReader.h"
#include "records/RecordStore.h"

using namespace tovel;

namespace {

std::vector<std::string> gDates;

struct QuietListener : LoadListener {
    void message(LoadMessageKind, const std::string& text) override { std::fprintf(stderr, "load: %s\n", text.c_str()); }
};

std::string benchFile(int argc, char** argv) {
    if (argc > 1) return argv[1];
    if (const char* env = std::getenv("TOVEL_BENCH_GEDCOM")) return env;
    return (std::filesystem::temp_directory_path() / "tovel-bench-40000.ged").string();
}

bool ensureFile(const std::string& path) {
    if (std::filesystem::exists(path)) return true;
    const char* gen = std::getenv("TOVEL_GEN_GEDCOM");
    std::string tool = gen ? gen : "/work/shared/tools/gen_gedcom.py";
    std::string cmd = "python3 '" + tool + "' --individuals 40000 --quiet --out '" + path + "'";
    return std::system(cmd.c_str()) == 0 && std::filesystem::exists(path);
}

void BM_dateParseWholeFile(benchmark::State& state) {
    int64_t accepted = 0;
    for (auto _ : state) {
        for (const std::string& d : gDates) {
            int32_t day = 0, month = 0, year = 0;
            accepted += dateParse(d, day, month, year);
            benchmark::DoNotOptimize(year);
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(gDates.size()));
    state.counters["dates"] = static_cast<double>(gDates.size());
    state.counters["accepted"] = static_cast<double>(accepted) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_dateParseWholeFile)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    std::string path = benchFile(argc, argv);
    if (!ensureFile(path)) {
        std::fprintf(stderr, "bench_dates: cannot find or generate %s\n", path.c_str());
        return 1;
    }
    RecordStore store;
    store.CurrentFilePath = path;
    QuietListener listener;
    readGedcom(store, listener);
    for (int32_t i = 1; i <= store.IndividualCount; ++i) {
        const IndividualRecord& r = store.ind(i);
        if (!r.birthDate.empty()) gDates.push_back(r.birthDate);
        if (!r.deathDate.empty()) gDates.push_back(r.deathDate);
    }
    for (int32_t i = 1; i <= store.FamilyCount; ++i)
        if (!store.fam(i).marriageDate.empty()) gDates.push_back(store.fam(i).marriageDate);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
