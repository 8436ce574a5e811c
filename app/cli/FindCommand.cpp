// SPDX-License-Identifier: GPL-3.0-or-later
// find: the find window's text search, its result label and list.
#include <system_error>
#include <thread>

#include "cli/Commands.h"
#include "cli/FindOutput.h"
#include "find/FindWindowLogic.h"
#include "find/Matching.h"

namespace tovel::cli {

// Rejects bad option values before the file is loaded, then fills in the find window's fields and
// runs its search through the same click handler. Form_Load comes first, so the values set here
// come after whatever it sets up.
int runFind(Cli& cli) {
    const std::string kinds = cli.has("--in") ? cli.option("--in") : "IF";
    // The letters may come in any order and may repeat, since each is only looked for later.
    if (kinds.find_first_not_of("IFSN") != std::string::npos) return cli.usage("--in takes the letters I, F, S and N");
    const bool matchCase = cli.has("--case");
    const std::string fold = cli.has("--fold") ? cli.option("--fold") : "on";
    if (fold != "on" && fold != "off") return cli.usage("--fold takes on or off");
    const std::string sounds = cli.has("--sounds") ? cli.option("--sounds") : "";
    if (cli.has("--sounds") && sounds != "dm" && sounds != "soundex") return cli.usage("--sounds takes dm or soundex");
    std::string text;
    // Joins the words after the file with single spaces: FILE John Smith gives "John Smith", and
    // FILE alone gives an empty text.
    for (size_t i = 1; i < cli.args.size(); ++i) text += (i > 1 ? " " : "") + cli.args[i];

    {
        // Folding's ICU rules are built on another core while the file
        // loads on this one.
        std::thread prepare;
        if (fold == "on") {
            try {
                prepare = std::thread(&AccentFolder::prepare);
            } catch (const std::system_error&) {
            }
        }
        cli.load(cli.args[0]);
        // Destroying a thread that is still joinable ends the program, so it is joined before the
        // block closes. It is not joinable with --fold off or when it could not be started.
        if (prepare.joinable()) prepare.join();
    }
    FindWindowLogic find(cli.state);
    find.Form_Load();
    find.Text1 = text;
    find.Check1 = matchCase;
    find.Check6 = fold == "on";
    find.Combo3ListIndex = sounds == "dm" ? 1 : sounds == "soundex" ? 2 : 0;
    find.Check2 = kinds.find('I') != std::string::npos;
    find.Check3 = kinds.find('F') != std::string::npos;
    find.Check4 = kinds.find('S') != std::string::npos;
    find.Check5 = kinds.find('N') != std::string::npos;
    find.Command1_Click();
    printFindResults(cli, find);
    return 0;
}

}  // namespace tovel::cli
