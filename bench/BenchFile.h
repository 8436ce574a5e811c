#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

// The generated file a benchmark reads: $TOVEL_BENCH_FILE, or a 40000-person
// file made on first use in the build tree.
inline std::string benchGedcomFile() {
    if (const char* p = std::getenv("TOVEL_BENCH_FILE")) return p;
    std::string path = (std::filesystem::temp_directory_path() / "tovel-bench-40000.ged").string();
    if (!std::filesystem::exists(path)) {
        std::string cmd = "python3 " TOVEL_SHARED_TOOLS "/gen_gedcom.py --individuals 40000 --quiet --out " + path;
        if (std::system(cmd.c_str()) != 0) return {};
    }
    return path;
}
