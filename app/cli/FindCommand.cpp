// find: the find window's text search, its result label and list.
#include "cli/Commands.h"
#include "cli/FindOutput.h"
#include "find/FindWindowLogic.h"

namespace tovel::cli {

int runFind(Cli& cli) {
    if (cli.args.empty()) return cli.usage("find takes FILE and the find text");
    std::string kinds = "IF";
    bool matchCase = false;
    std::vector<std::string> words;
    // Starts at 1 because the first argument is FILE; options may stand before, between or after
    // the words of the text.
    for (size_t i = 1; i < cli.args.size(); ++i) {
        const std::string& a = cli.args[i];
        if (a == "--in") {
            if (i + 1 >= cli.args.size()) return cli.usage("--in needs the letters of the kinds");
            // The increment consumes the letters, so they don't become find words.
            kinds = cli.args[++i];
            if (kinds.find_first_not_of("IFSN") != std::string::npos)
                return cli.usage("--in takes the letters I, F, S and N");
        } else if (a == "--case") {
            matchCase = true;
        } else {
            words.push_back(a);
        }
    }
    if (words.empty()) return cli.usage("find needs a find text");
    std::string text;
    // Separate arguments are joined by one blank each: Anna Maria searches for "Anna Maria".
    for (size_t i = 0; i < words.size(); ++i) text += (i ? " " : "") + words[i];

    cli.load(cli.args[0]);
    FindWindowLogic find(cli.state);
    find.Form_Load();
    find.Text1 = text;
    find.Check1 = matchCase;
    // Each letter switches one box: with --in FS, Check3 and Check4 are on, Check2 and Check5 off.
    // The default IF leaves sources and notes out.
    find.Check2 = kinds.find('I') != std::string::npos;
    find.Check3 = kinds.find('F') != std::string::npos;
    find.Check4 = kinds.find('S') != std::string::npos;
    find.Check5 = kinds.find('N') != std::string::npos;
    find.Command1_Click();
    printFindResults(cli, find);
    return 0;
}

}  // namespace tovel::cli
