// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/Cli.h"

#include <climits>
#include <cstdio>
#include <cstdlib>

#include "records/GedcomReader.h"
#include "records/TextDecoding.h"
#include "shell/MainWindowLogic.h"

namespace tovel::cli {

// The line is put together first and written by one call, decoded like the output when --utf8 is
// set.
void StderrSink::message(const std::string& text) {
    std::string line = "message: " + cli_.shown(text) + "\n";
    std::fwrite(line.data(), 1, line.size(), stderr);
}

// Nothing is read from the input, so a run in a script does not stop to wait for an answer.
bool StderrSink::question(const std::string& text) {
    message(text);
    return true;
}

namespace {

// Each message as the load gives it, then what the main window makes of a
// file it could not open.
class CliLoadListener : public LoadListener {
public:
    CliLoadListener(MessageSink& s, const std::string& p) : sink(s), path(p) {}
    // A reported length is the sign that the file was opened. A Failure before it also gets the
    // window's message about opening; one after it keeps just its own text.
    void fileLength(int64_t) override { opened = true; }
    void message(LoadMessageKind kind, const std::string& text) override {
        sink.message(text);
        if (!opened && kind == LoadMessageKind::Failure) sink.message(openFailureMessage(path, text));
    }
    MessageSink& sink;
    const std::string& path;
    bool opened = false;
};

}  // namespace

void Cli::load(const std::string& path) {
    // Either switch is enough to keep the limits, and the choice must be in the store before
    // readGedcom fills it.
    state.store.wholeFile = !limits && !state.settings.StopAtLimits;
    CliLoadListener listener(sink, path);
    readGedcom(path, state.store, listener);
    const LoadOutcome outcome = loadOutcome(listener.opened, state.store);
    if (outcome == LoadOutcome::NotOpened && !listener.opened) unreadable = true;
    if (outcome == LoadOutcome::NoRecords) {
        sink.message(noRecordsMessage(path));
        unreadable = true;
    }
}

std::string Cli::shown(const std::string& text) const {
    return utf8 ? displayUtf8(text, state.store.CharacterSet) : text;
}

void Cli::out(const std::string& text) {
    const std::string s = shown(text);
    std::fwrite(s.data(), 1, s.size(), stdout);
}

void Cli::line(const std::string& text) { out(text + "\n"); }

// Returns the status, so a command can end with "return cli.usage(...)". Without a command the
// names of the whole table stand in for the usage line.
int Cli::usage(const std::string& why) const {
    std::string text = "tovel-cli: " + why + "\nusage: tovel-cli ";
    if (command) {
        text += usageLine(*command);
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

// A flag that was given also yields an empty text; has() tells the two apart.
std::string Cli::option(const std::string& name) const {
    const auto it = options.find(name);
    return it == options.end() ? std::string() : it->second;
}

// A word that is not a number gives 0, and a place beyond the arguments throws from at().
int32_t Cli::record(size_t i) const {
    int32_t v = 0;
    parseRecordNumber(args.at(i), v);
    return v;
}

bool parseInt(const std::string& s, int32_t& v) {
    if (s.empty()) return false;
    char* end = nullptr;
    long long x = std::strtoll(s.c_str(), &end, 10);
    // Text left after the digits fails ("12x"). strtoll holds an overflow at the ends of long
    // long, which lie outside 32 bits, so the range test catches it without errno.
    if (*end != '\0' || x < INT32_MIN || x > INT32_MAX) return false;
    v = static_cast<int32_t>(x);
    return true;
}

bool parseRecordNumber(const std::string& s, int32_t& v) {
    // The sign is skipped only when something follows it, so a lone "-" fails as a non-digit. "+5"
    // gives 5; "-3" and "99999999999" are well formed and give 0.
    size_t i = s.size() > 1 && (s[0] == '-' || s[0] == '+') ? 1 : 0;
    if (i == s.size() || s.find_first_not_of("0123456789", i) != std::string::npos) return false;
    if (!parseInt(s, v) || v < 0) v = 0;
    return true;
}

}  // namespace tovel::cli
