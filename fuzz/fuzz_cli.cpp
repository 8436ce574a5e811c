// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target: the tovel-cli layer itself, its commands' option parsing
// and their output, plain and converted to UTF-8, on a fuzzed file. Input: the
// GEDCOM file, the separator, then the command line, one word a line (the
// file's place is filled in). The run closes stdout and stderr (run.sh gives
// -close_fd_mask=3): what the commands print is not looked at, only how.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "cli/Cli.h"

using namespace tovel;
using namespace tovel::cli;

namespace {

constexpr std::string_view kSeparator = "\n%%ARGS%%\n";

}  // namespace

// The commands write their page into the current directory: a folder of
// the run's own.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    const auto dir = std::filesystem::temp_directory_path() / ("tovel-fuzz-cli-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    std::filesystem::current_path(dir);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const size_t cut = input.find(kSeparator);
    if (cut == std::string_view::npos) return 0;
    if (std::FILE* f = std::fopen("fuzz.ged", "wb")) {
        std::fwrite(input.data(), 1, cut, f);
        std::fclose(f);
    }
    std::vector<std::string> words;
    std::string_view rest = input.substr(cut + kSeparator.size());
    while (!rest.empty() && words.size() < 12) {
        const size_t end = rest.find('\n');
        words.emplace_back(rest.substr(0, std::min<size_t>(end, 64)));
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    }
    if (words.empty()) return 0;

    Cli cli;
    cli.state.todayOverride = DateParts{1, 6, 2024};
    std::vector<std::string> line{words[0]};
    for (size_t i = 1; i < words.size(); ++i) {
        const std::string& w = words[i];
        // Pictures need a display platform and write files: not here.
        if (w == "--png" || w == "--svg" || w == "--pdf" || w.rfind("--png=", 0) == 0 || w.rfind("--svg=", 0) == 0 ||
            w.rfind("--pdf=", 0) == 0) {
            if (w.find('=') == std::string::npos) ++i;
            continue;
        }
        line.push_back(w);
    }
    // FILE stands first, after the report's kind.
    const size_t fileAt = words[0] == "report" && line.size() > 1 ? 2 : 1;
    line.insert(line.begin() + static_cast<std::ptrdiff_t>(fileAt), "fuzz.ged");
    // The one parser every run of tovel-cli goes through, then the command.
    if (readCommandLine(cli, line).outcome != Reading::Run || !cli.command) return 0;
    int32_t v = 0;
    if (cli.has("--surname-style") && parseInt(cli.option("--surname-style"), v)) cli.state.settings.SurnameStyle = v;
    if (cli.has("--surname-posn") && parseInt(cli.option("--surname-posn"), v)) cli.state.settings.SurnamePosn = v;
    (void)cli.command->run(cli);
    return 0;
}
