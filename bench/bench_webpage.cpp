// SPDX-License-Identifier: GPL-3.0-or-later
// "Create HTML (tovel.htm)" for the person with the most descendants in a
// 40000-person file: the list, the page and the file written and renamed.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>

#include "BenchFile.h"
#include "lineage/DescendentCounts.h"
#include "records/GedcomReader.h"
#include "webpage/DescendantsPage.h"

namespace {

struct QuietSink : tovel::MessageSink {
    int messages = 0;
    void message(const std::string&) override { ++messages; }
    bool question(const std::string&) override { return true; }
};

const tovel::DateParts kToday{1, 6, 2024};

tovel::RecordStore& loadedStore() {
    static tovel::RecordStore store;
    static bool loaded = false;
    if (!loaded) {
        tovel::LoadListener quiet;
        tovel::readGedcom(benchGedcomFile(), store, quiet);
        loaded = true;
    }
    return store;
}

int32_t mostDescended(tovel::RecordStore& store) {
    int32_t best = 0, who = 1;
    for (int32_t i = 1; i <= store.IndividualCount; ++i) {
        int32_t d = tovel::getDescendentCount(store, i);
        if (d > best) best = d, who = i;
    }
    return who;
}

void clearCounts(tovel::RecordStore& store) {
    for (int32_t i = 1; i <= store.IndividualCount; ++i) store.countsAt(i).countsCached = false;
}

// From a store whose counts were never asked for, as in a tree window
// opened on another person: the generation count walks the whole line first.
void BM_WebPageFileColdCounts(benchmark::State& st) {
    tovel::RecordStore& store = loadedStore();
    const int32_t person = mostDescended(store);
    const std::string path =
        (std::filesystem::temp_directory_path() / ("tovel-bench-" + std::to_string(::getpid()) + ".htm")).string();
    QuietSink sink;
    for (auto _ : st) {
        st.PauseTiming();
        clearCounts(store);
        st.ResumeTiming();
        benchmark::DoNotOptimize(tovel::createDescendantsPage(store, person, kToday, sink, path));
    }
    st.counters["descendants"] = tovel::getDescendentCount(store, person);
    st.counters["entries"] = tovel::buildDescendantList(store, person, tovel::getMaxGeneration(store, person)).count();
    st.counters["bytes"] = static_cast<double>(std::filesystem::file_size(path));
    st.counters["messages"] = sink.messages;
    std::filesystem::remove(path);
}
BENCHMARK(BM_WebPageFileColdCounts)->Unit(benchmark::kMillisecond);

// The page text alone, counts stored.
void BM_WebPageText(benchmark::State& st) {
    tovel::RecordStore& store = loadedStore();
    const int32_t person = mostDescended(store);
    QuietSink sink;
    size_t bytes = 0;
    for (auto _ : st) {
        auto page = tovel::descendantsPage(store, person, kToday, sink);
        bytes = page ? page->size() : 0;
        benchmark::DoNotOptimize(bytes);
    }
    st.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_WebPageText)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
