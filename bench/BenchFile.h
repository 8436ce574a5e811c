#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

// The file a benchmark reads: $TOVEL_BENCH_FILE, or a 40000-person file that
// data/make_large.py writes to the temporary directory on first use and again
// whenever the generator has changed since. Empty when it cannot be made.
inline std::string benchGedcomFile() {
    namespace fs = std::filesystem;
    if (const char* p = std::getenv("TOVEL_BENCH_FILE")) return p;
    const fs::path script = fs::path(TOVEL_SOURCE_DIR) / "data" / "make_large.py";
    const fs::path path = fs::temp_directory_path() / "tovel-make-large-40000.ged";
    std::error_code made, changed;
    const auto madeAt = fs::last_write_time(path, made);
    const auto changedAt = fs::last_write_time(script, changed);
    if (!made && (changed || madeAt >= changedAt)) return path.string();
    std::string cmd = "python3 '" + script.string() + "' --individuals 40000 --quiet --out '" + path.string() + "'";
    if (std::system(cmd.c_str()) != 0 || !fs::exists(path, made)) return {};
    return path.string();
}
