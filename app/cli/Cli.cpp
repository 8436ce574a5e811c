#include "cli/Cli.h"

#include <climits>
#include <cstdio>
#include <cstdlib>

#include "records/GedcomReader.h"
#include "records/TextDecoding.h"

namespace tovel::cli {

void StderrSink::message(const std::string& text) {
    std::string line = "message: " + cli_.shown(text) + "\n";
    std::fwrite(line.data(), 1, line.size(), stderr);
}

bool StderrSink::question(const std::string& text) {
    message(text);
    return true;
}

namespace {

class CliLoadListener : public LoadListener {
public:
    explicit CliLoadListener(MessageSink& s) : sink(s) {}
    void message(LoadMessageKind, const std::string& text) override { sink.message(text); }
    MessageSink& sink;
};

}  // namespace

void Cli::load(const std::string& path) {
    state.store.wholeFile = whole || state.settings.ReadWholeFile;
    CliLoadListener listener(sink);
    readGedcom(path, state.store, listener);
}

std::string Cli::shown(const std::string& text) const {
    return utf8 ? displayUtf8(text, state.store.CharacterSet) : text;
}

void Cli::out(const std::string& text) {
    const std::string s = shown(text);
    std::fwrite(s.data(), 1, s.size(), stdout);
}

void Cli::line(const std::string& text) { out(text + "\n"); }

int Cli::usage(const std::string& why) const {
    std::string text = "tovel-cli: " + why + "\nusage: tovel-cli ";
    if (!commandUsage.empty()) {
        text += commandUsage;
    } else {
        text += "COMMAND FILE [ARGS...]  (commands:";
        const char* sep = " ";
        for (const Command& c : commands()) {
            text += sep;
            text += c.name;
            sep = ", ";
        }
        text += ")";
    }
    text += "\n";
    std::fwrite(text.data(), 1, text.size(), stderr);
    return 2;
}

bool parseInt(const std::string& s, int32_t& v) {
    if (s.empty()) return false;
    char* end = nullptr;
    long long x = std::strtoll(s.c_str(), &end, 10);
    if (*end != '\0' || x < INT32_MIN || x > INT32_MAX) return false;
    v = static_cast<int32_t>(x);
    return true;
}

bool parseRecordNumber(const std::string& s, int32_t& v) {
    size_t i = s.size() > 1 && (s[0] == '-' || s[0] == '+') ? 1 : 0;
    if (i == s.size() || s.find_first_not_of("0123456789", i) != std::string::npos) return false;
    if (!parseInt(s, v) || v < 0) v = 0;
    return true;
}

}  // namespace tovel::cli
