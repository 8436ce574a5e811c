// SPDX-License-Identifier: GPL-3.0-or-later
// tovel-cli: prints what the windows would show, for scripts and tests.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "cli/Cli.h"
#include "cli/Commands.h"
#include "cli/Help.h"
#include "platform/IniSettings.h"
#include "platform/Translate.h"

#include <unistd.h>
#include <QCoreApplication>
#include <QStringList>

using namespace tovel;
using namespace tovel::cli;

namespace {

int print(const std::string& text) {
    std::fwrite(text.data(), 1, text.size(), stdout);
    return std::fflush(stdout) == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> words(argv + 1, argv + argc);
    // The bash completion asks what to offer for the last word of a line;
    // it is no command a user types, so --help does not name it.
    if (!words.empty() && words[0] == "--complete")
        return print(completionText(std::vector<std::string>(words.begin() + 1, words.end())));
    // The build and the tests ask for the manual page's parts.
    if (words.size() == 2 && words[0] == "--scdoc" && (words[1] == "reports" || words[1] == "entries"))
        return print(words[1] == "reports" ? manualReports() : manualEntries());

    Cli cli;
    const Reading reading = readCommandLine(cli, words);
    // Answered before anything is read, the settings included.
    if (reading.outcome == Reading::Help) return print(cli.command ? commandHelpText(*cli.command) : helpText());
    if (reading.outcome == Reading::Version) return print(versionText());
    if (reading.outcome == Reading::Malformed) return cli.usage(reading.why);

    if (auto t = todayFromEnvironment()) cli.state.todayOverride = t;
    loadSettingsFile(cli.state.settings, "ALL");
    int32_t v = 0;
    if (cli.has("--byte-order")) cli.state.settings.ByteNameOrder = true;
    if (cli.has("--surname-style") && parseInt(cli.option("--surname-style"), v)) cli.state.settings.SurnameStyle = v;
    if (cli.has("--surname-posn") && parseInt(cli.option("--surname-posn"), v)) cli.state.settings.SurnamePosn = v;

    // In another language the command's output is caught and each line that
    // is one of the windows' texts replaced by its translation; without
    // --lang the output is written as it comes.
    std::unique_ptr<QCoreApplication> app;
    FILE* caught = nullptr;
    int realStdout = -1;
    if (cli.has("--lang")) {
        const std::string lang = cli.option("--lang");
        if (lang != "de" && lang != "fr" && lang != "en") return cli.usage("--lang needs de or fr");
        cli.lang = lang;
    }
    // A command that builds its text in the language is left as it wrote it:
    // its lines are none of the windows' texts, and a name in them is never
    // to be translated.
    const bool translated = cli.has("--lang") && !cli.command->speaksLanguage;
    if (translated) {
        std::fflush(stdout);
        caught = std::tmpfile();
        if (caught) {
            realStdout = dup(fileno(stdout));
            dup2(fileno(caught), fileno(stdout));
        }
    }

    int rc = cli.command->run(cli);
    // The translations' application object is made once the command has
    // run: a picture the command drew needed an application of its own,
    // for fonts and painting, and a process has one at a time.
    if (translated) {
        static int qtArgc = 1;
        static char qtName[] = "tovel-cli";
        static char* qtArgv[] = {qtName, nullptr};
        app = std::make_unique<QCoreApplication>(qtArgc, qtArgv);
        loadTranslations(QString::fromStdString(cli.lang));
    }
    if (caught && realStdout >= 0) {
        std::fflush(stdout);
        dup2(realStdout, fileno(stdout));
        close(realStdout);
        std::string out;
        std::rewind(caught);
        char buffer[65536];
        for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, caught)) > 0;) out.append(buffer, n);
        std::fclose(caught);
        std::string shown;
        size_t start = 0;
        while (start < out.size()) {
            size_t end = out.find('\n', start);
            const bool last = end == std::string::npos;
            if (last) end = out.size();
            std::string line = out.substr(start, end - start);
            const bool cr = !line.empty() && line.back() == '\r';
            if (cr) line.pop_back();
            // A line with no translation keeps its bytes, whatever their encoding.
            const QString translated = translatedLine(QString::fromUtf8(line));
            shown += translated != QString::fromUtf8(line) ? translated.toStdString() : line;
            if (cr) shown += '\r';
            if (!last) shown += '\n';
            start = end + 1;
        }
        print(shown);
    }
    if (rc == 0 && cli.unreadable) rc = 1;
    // Output that did not reach its file (a full disk, a closed pipe) is
    // a failure a script must see, not a short result.
    if ((std::fflush(stdout) != 0 || std::ferror(stdout)) && rc == 0) {
        const std::string why = std::string("tovel-cli: cannot write standard output: ") + std::strerror(errno) + "\n";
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
