// SPDX-License-Identifier: GPL-3.0-or-later
// query: one of the find window's record questions, its result label and list.
#include "cli/Commands.h"
#include "cli/FindOutput.h"
#include "find/FindWindowLogic.h"
#include "find/Queries.h"

namespace tovel::cli {

int runQuery(Cli& cli) {
    const std::vector<std::string>& positional = cli.args;
    int32_t individual = 1, family = 0;
    if (cli.has("--current-individual")) parseRecordNumber(cli.option("--current-individual"), individual);
    if (cli.has("--current-family")) parseRecordNumber(cli.option("--current-family"), family);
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
