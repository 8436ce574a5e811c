// query: one of the find window's record questions, its result label and list.
#include "cli/Commands.h"
#include "cli/FindOutput.h"
#include "find/FindWindowLogic.h"
#include "find/Queries.h"

namespace tovel::cli {

int runQuery(Cli& cli) {
    std::vector<std::string> positional;
    int32_t individual = 1, family = 0;
    for (size_t i = 0; i < cli.args.size(); ++i) {
        const std::string& a = cli.args[i];
        if (a == "--current-individual" || a == "--current-family") {
            int32_t v = 0;
            if (i + 1 >= cli.args.size() || !parseRecordNumber(cli.args[i + 1], v))
                return cli.usage(a + " needs a record number");
            (a == "--current-individual" ? individual : family) = v;
            ++i;
        } else {
            positional.push_back(a);
        }
    }
    if (positional.size() < 2 || positional.size() > 3) return cli.usage("query takes FILE Q [N]");
    int32_t q = 0;
    if (!parseInt(positional[1], q) || q < 0 || q >= kQuestionCount) return cli.usage("Q must be 0 to 14");
    const bool takesN = questionTakesN(q);
    if (takesN && positional.size() < 3) return cli.usage("question " + positional[1] + " needs N");
    // The window's box takes any text; the command line takes a number there,
    // as it does wherever one belongs.
    if (takesN && !isNumberText(positional[2])) return cli.usage("N must be a number");

    cli.load(positional[0]);
    RecordStore& s = cli.state.store;
    s.CurrentIndividual = individual <= s.individualLimit() ? individual : 0;
    s.CurrentFamily = family <= s.familyLimit() ? family : 0;
    FindWindowLogic find(cli.state);
    find.Form_Load();
    find.Combo2ListIndex = q;
    find.Combo2_Click();
    if (takesN) {
        // N is typed as it stands, as the window's box takes any text.
        find.Text2 = positional[2];
        find.Command5_Click();
    }
    printFindResults(cli, find);
    return 0;
}

}  // namespace tovel::cli
