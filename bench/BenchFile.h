// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <system_error>

#include "records/GedcomReader.h"
#include "session/MessageSink.h"
#include "session/Tovel1.h"

// The file a benchmark reads: for 40000 people $TOVEL_BENCH_FILE when set,
// for more $TOVEL_BENCH_LARGE_FILE (a file of one's own, read whole),
// otherwise a file of that many people that data/make_large.py writes to the
// temporary directory on first use and again whenever the generator has
// changed since. Shuffled, its records come in a random order (and it is
// always the generator's). Empty when it cannot be made.
inline std::string benchGedcomFile(int individuals = 40000, bool shuffled = false) {
    namespace fs = std::filesystem;
    if (const char* p = std::getenv("TOVEL_BENCH_FILE"); p && individuals == 40000 && !shuffled) return p;
    if (const char* p = std::getenv("TOVEL_BENCH_LARGE_FILE"); p && individuals > 40000 && !shuffled) return p;
    const fs::path script = fs::path(TOVEL_SOURCE_DIR) / "data" / "make_large.py";
    std::string name = "tovel-make-large-" + std::to_string(individuals);
    name += shuffled ? "-shuffled.ged" : ".ged";
    const fs::path path = fs::temp_directory_path() / name;
    std::error_code made, changed;
    const auto madeAt = fs::last_write_time(path, made);
    const auto changedAt = fs::last_write_time(script, changed);
    if (!made && (changed || madeAt >= changedAt)) return path.string();
    std::string cmd = "python3 '" + script.string() + "' --individuals " + std::to_string(individuals) +
                      " --quiet --out '" + path.string() + "'";
    if (shuffled) cmd += " --shuffle";
    if (std::system(cmd.c_str()) != 0 || !fs::exists(path, made)) return {};
    return path.string();
}

// Messages of a benchmark run go nowhere; a question is answered Yes.
struct QuietSink : tovel::MessageSink {
    void message(const std::string&) override {}
    bool question(const std::string&) override { return true; }
};

// The shared state with the benchmark file of that size loaded, once per
// process; benchmarks that change it put back what they need.
inline tovel::Tovel1& loadedBenchState(int individuals = 40000) {
    static std::map<int, std::unique_ptr<tovel::Tovel1>> states;
    std::unique_ptr<tovel::Tovel1>& s = states[individuals];
    if (!s) {
        s = std::make_unique<tovel::Tovel1>();
        s->store.wholeFile = individuals > tovel::kMaxIndividuals;
        tovel::LoadListener quiet;
        tovel::readGedcom(benchGedcomFile(individuals), s->store, quiet);
    }
    return *s;
}
