// Loading a 40000-person file, against a plain reader that only splits each
// line into level, tag and value: the reader's own work is the difference.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <string_view>

#include "BenchFile.h"
#include "records/GedcomReader.h"

namespace {

size_t plainSplit(const std::string& path) {
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return 0;
    static char buf[1 << 16];
    std::string line;
    size_t fields = 0;
    auto split = [&](std::string_view l) {
        size_t a = l.find(' ');
        if (a == std::string_view::npos) return;
        size_t b = l.find(' ', a + 1);
        std::string_view level = l.substr(0, a);
        std::string_view tag = l.substr(a + 1, b == std::string_view::npos ? std::string_view::npos : b - a - 1);
        std::string_view value = b == std::string_view::npos ? std::string_view{} : l.substr(b + 1);
        fields += level.size() + tag.size() + value.size();
    };
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) {
        for (size_t i = 0; i < n; ++i) {
            char c = buf[i];
            if (c == '\n' || c == '\r') {
                if (!line.empty()) split(line);
                line.clear();
            } else {
                line.push_back(c);
            }
        }
    }
    if (!line.empty()) split(line);
    std::fclose(f);
    return fields;
}

void BM_PlainSplit(benchmark::State& state) {
    std::string path = benchGedcomFile();
    for (auto _ : state) benchmark::DoNotOptimize(plainSplit(path));
}
BENCHMARK(BM_PlainSplit)->Unit(benchmark::kMillisecond);

void BM_ReadGedcom(benchmark::State& state) {
    std::string path = benchGedcomFile();
    tovel::LoadListener quiet;
    for (auto _ : state) {
        tovel::RecordStore store;
        store.CurrentFilePath = path;
        tovel::readGedcom(store, quiet);
        benchmark::DoNotOptimize(store.IndividualCount);
    }
}
BENCHMARK(BM_ReadGedcom)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
