// SPDX-License-Identifier: GPL-3.0-or-later
// check: the file check's findings, as text or one JSON object a line.
#include "check/FileCheck.h"
#include "cli/Commands.h"

namespace tovel::cli {

int runCheck(Cli& cli) {
    // The check reads the file itself, line by line, as the program's load
    // does not keep the lines; its thresholds are the window's, from the settings.
    const check::CheckResult result = check::checkFile(cli.args[0], cli.state.settings.check, cli.state.today());
    if (result.unreadable) {
        cli.sink.message(result.why);
        return 1;
    }
    cli.out(cli.has("--json") ? check::checkJson(result) : check::checkText(result));
    return result.errors() > 0 ? 1 : 0;
}

}  // namespace tovel::cli
