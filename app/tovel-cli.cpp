// tovel-cli: prints what the windows would show, for scripts and tests.
#include <cstdio>
#include <cstring>
#include <functional>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "browser/Browser.h"
#include "platform/IniSettings.h"
#include "records/GedcomReader.h"
#include "records/TextValue.h"
#include "shell/HeaderInfo.h"
#include "shell/MessageSink.h"
#include "shell/Tovel1.h"

using namespace tovel;

namespace {

class StderrSink : public MessageSink {
public:
    void message(const std::string& text) override {
        std::string line = "message: " + text + "\n";
        std::fwrite(line.data(), 1, line.size(), stderr);
    }
    bool question(const std::string& text) override {
        message(text);
        return true;
    }
};

class CliLoadListener : public LoadListener {
public:
    explicit CliLoadListener(MessageSink& s) : sink(s) {}
    void message(const std::string& text) override { sink.message(text); }
    MessageSink& sink;
};

struct Cli {
    Tovel1 state;
    StderrSink sink;
    std::vector<std::string> args;  // the command's own arguments, options removed

    void load(const std::string& path) {
        state.store.CurrentFilePath = path;
        CliLoadListener listener(sink);
        readGedcom(state.store, listener);
    }
    void out(const std::string& text) { std::fwrite(text.data(), 1, text.size(), stdout); }
    void line(const std::string& text) { out(text + "\n"); }
};

int usage(const std::string& why) {
    std::fprintf(stderr, "tovel-cli: %s\nusage: tovel-cli COMMAND FILE [ARGS...]  (commands: info, list, page)\n", why.c_str());
    return 2;
}

int cmdInfo(Cli& cli) {
    if (cli.args.size() != 1) return usage("info takes one FILE");
    cli.load(cli.args[0]);
    cli.line(loadedCaption(cli.state.store));
    cli.out(headerInformationText(cli.state.store));
    return 0;
}

bool parseInt(const std::string& s, int32_t& v) {
    if (s.empty()) return false;
    char* end = nullptr;
    long long x = std::strtoll(s.c_str(), &end, 10);
    if (*end != '\0' || x < INT32_MIN || x > INT32_MAX) return false;
    v = static_cast<int32_t>(x);
    return true;
}

// A record number on the command line: an optional sign and digits. A number
// outside 0 to 2^31-1 is the empty record 0, like one beyond the capacity.
bool parseRecordNumber(const std::string& s, int32_t& v) {
    size_t i = s.size() > 1 && (s[0] == '-' || s[0] == '+') ? 1 : 0;
    if (i == s.size() || s.find_first_not_of("0123456789", i) != std::string::npos) return false;
    if (!parseInt(s, v) || v < 0) v = 0;
    return true;
}

// Opens the browser on the request as the main window would, then prints the
// caption line and every grid row as the window holds them.
void showBrowser(Cli& cli, const std::string& request) {
    cli.state.BrowserRequest = request;
    cli.state.BrowserOpener = "frmTovel";
    Browser browser(cli.state, cli.sink);
    browser.gridLoad();
    cli.line(browser.caption());
    for (const GridRow& row : browser.rows()) cli.line(row[0] + "\t" + row[1] + "\t" + row[2]);
}

int cmdList(Cli& cli) {
    if (cli.args.size() != 2) return usage("list takes FILE KIND");
    const std::string& kind = cli.args[1];
    if (!isListKind(kind)) return usage("unknown list kind " + kind);
    cli.load(cli.args[0]);
    showBrowser(cli, kind);
    return 0;
}

int cmdPage(Cli& cli) {
    if (cli.args.size() != 3) return usage("page takes FILE KIND N");
    const std::string& kind = cli.args[1];
    if (!isPageKind(kind)) return usage("unknown page kind " + kind);
    int32_t n = 0;
    if (!parseRecordNumber(cli.args[2], n)) return usage("N must be a number");
    cli.load(cli.args[0]);
    RecordStore& s = cli.state.store;
    const int32_t capacity = kind == "IND"   ? kMaxIndividuals
                             : kind == "FAM" ? kMaxFamilies
                             : kind == "SOU" ? kMaxSources
                                             : kMaxNotes;
    if (n > capacity) n = 0;
    if (kind == "IND") s.CurrentIndividual = n;
    if (kind == "FAM") s.CurrentFamily = n;
    if (kind == "SOU") s.CurrentSource = n;
    if (kind == "NOT") s.CurrentNote = n;
    showBrowser(cli, kind);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    Cli cli;
    if (auto t = todayFromEnvironment()) cli.state.todayOverride = t;
    std::vector<std::string> raw(argv + 1, argv + argc);
    std::optional<int32_t> surnameStyle, surnamePosn;
    std::string command;
    for (size_t i = 0; i < raw.size(); ++i) {
        const std::string& a = raw[i];
        if (a == "--surname-style" || a == "--surname-posn") {
            int32_t v = 0;
            if (i + 1 >= raw.size() || !parseInt(raw[i + 1], v)) return usage(a + " needs a number");
            (a == "--surname-style" ? surnameStyle : surnamePosn) = v;
            ++i;
        } else if (command.empty()) {
            command = a;
        } else {
            cli.args.push_back(a);
        }
    }
    loadSettingsFile(cli.state.settings, "ALL");
    if (surnameStyle) cli.state.settings.SurnameStyle = *surnameStyle;
    if (surnamePosn) cli.state.settings.SurnamePosn = *surnamePosn;

    static const std::map<std::string, std::function<int(Cli&)>> commands = {
        {"info", cmdInfo},
        {"list", cmdList},
        {"page", cmdPage},
    };
    if (command.empty()) return usage("no command");
    auto it = commands.find(command);
    if (it == commands.end()) return usage("unknown command " + command);
    int rc = it->second(cli);
    std::fflush(stdout);
    return rc;
}
