// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace tovel::test {

#ifdef TOVEL_FIXTURES
// The small family most CLI tests read.
inline const std::string kFamilyFixture = TOVEL_FIXTURES "/family.ged";
#endif

struct CliResult {
    int status = -1;
    std::string out;
    std::string err;
};

inline std::string slurp(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

// A list's output cut to the first three fields of every line, which stay
// as they always were; a list's own columns follow them.
inline std::string firstThreeFields(const std::string& out) {
    std::string cut;
    size_t start = 0;
    while (start < out.size()) {
        size_t end = out.find('\n', start);
        if (end == std::string::npos) end = out.size();
        size_t stop = start;
        for (int tabs = 0; stop < end; ++stop)
            if (out[stop] == '\t' && ++tabs == 3) break;
        cut.append(out, start, stop - start);
        if (end < out.size()) cut += '\n';
        start = end + 1;
    }
    return cut;
}

// Runs the built tovel-cli (or another copy of it) with the given
// arguments, each quoted for the shell, with an empty settings directory
// unless the caller names one.
inline CliResult runCli(const std::vector<std::string>& args, const std::string& env = "",
                        const std::string& program = TOVEL_CLI) {
    static int serial = 0;
    auto dir = std::filesystem::temp_directory_path() /
               ("tovel-cli-" + std::to_string(::getpid()) + "-" + std::to_string(++serial));
    std::filesystem::create_directories(dir / "config");
    std::string cmd = "XDG_CONFIG_HOME='" + (dir / "config").string() + "' " + env + " '" + program + "'";
    for (const auto& a : args) {
        std::string q;
        for (char c : a) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
        cmd += " '" + q + "'";
    }
    cmd += " >'" + (dir / "out").string() + "' 2>'" + (dir / "err").string() + "' </dev/null";
    int raw = std::system(cmd.c_str());
    CliResult r;
    r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    r.out = slurp((dir / "out").string());
    r.err = slurp((dir / "err").string());
    std::filesystem::remove_all(dir);
    return r;
}

}  // namespace tovel::test
