// tovel-cli: prints what the windows would show, for scripts and tests.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "cli/Cli.h"
#include "cli/Help.h"
#include "platform/IniSettings.h"

using namespace tovel;
using namespace tovel::cli;

int main(int argc, char** argv) {
    // Answered before anything is read, the settings included.
    if (argc > 1 && (std::string(argv[1]) == "--help" || std::string(argv[1]) == "--version")) {
        const std::string text = std::string(argv[1]) == "--help" ? helpText() : versionText();
        std::fwrite(text.data(), 1, text.size(), stdout);
        return std::fflush(stdout) == 0 ? 0 : 1;
    }
    Cli cli;
    if (auto t = todayFromEnvironment()) cli.state.todayOverride = t;
    std::vector<std::string> raw(argv + 1, argv + argc);
    std::optional<int32_t> surnameStyle, surnamePosn;
    std::string command;
    for (size_t i = 0; i < raw.size(); ++i) {
        const std::string& a = raw[i];
        if (a == "--surname-style" || a == "--surname-posn") {
            int32_t v = 0;
            if (i + 1 >= raw.size() || !parseInt(raw[i + 1], v)) return cli.usage(a + " needs a number");
            (a == "--surname-style" ? surnameStyle : surnamePosn) = v;
            ++i;
        } else if (a == "--utf8") {
            cli.utf8 = true;
        } else if (a == "--limits") {
            cli.limits = true;
        } else if (command.empty()) {
            command = a;
        } else {
            cli.args.push_back(a);
        }
    }
    loadSettingsFile(cli.state.settings, "ALL");
    if (surnameStyle) cli.state.settings.SurnameStyle = *surnameStyle;
    if (surnamePosn) cli.state.settings.SurnamePosn = *surnamePosn;

    if (command.empty()) return cli.usage("no command");
    for (const Command& c : commands()) {
        if (command != c.name) continue;
        cli.commandUsage = c.usage;
        int rc = c.run(cli);
        if (rc == 0 && cli.unreadable) rc = 1;
        // Output that did not reach its file (a full disk, a closed pipe) is
        // a failure a script must see, not a short result.
        if ((std::fflush(stdout) != 0 || std::ferror(stdout)) && rc == 0) {
            const std::string why =
                std::string("tovel-cli: cannot write standard output: ") + std::strerror(errno) + "\n";
            std::fwrite(why.data(), 1, why.size(), stderr);
            rc = 1;
        }
#ifndef __SANITIZE_ADDRESS__
        // Taking a 40000-person store apart record by record costs more than
        // the system's taking back the whole process; the sanitizer build
        // still returns, so that its leak check runs.
        std::fflush(stderr);
        std::_Exit(rc);
#endif
        return rc;
    }
    return cli.usage("unknown command " + command);
}
