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
    std::vector<std::string> args;
    for (size_t i = 1; i < words.size(); ++i) {
        const std::string& w = words[i];
        if (w == "--utf8") {
            cli.utf8 = true;
        } else if (w == "--png" || w == "--svg") {
            ++i;  // pictures need a display platform and write files: not here
        } else if ((w == "--surname-style" || w == "--surname-posn") && i + 1 < words.size()) {
            int32_t v = 0;
            if (parseInt(words[++i], v))
                (w == "--surname-style" ? cli.state.settings.SurnameStyle : cli.state.settings.SurnamePosn) = v;
        } else {
            args.push_back(w);
        }
    }
    // FILE stands first, after the report's kind.
    const size_t fileAt = words[0] == "report" && !args.empty() ? 1 : 0;
    args.insert(args.begin() + static_cast<std::ptrdiff_t>(fileAt), "fuzz.ged");
    for (const Command& c : commands()) {
        if (words[0] != c.name) continue;
        cli.args = args;
        cli.commandUsage = c.usage;
        (void)c.run(cli);
    }
    return 0;
}
