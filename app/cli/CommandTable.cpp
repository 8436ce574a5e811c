/*
 * Ties each command name to its usage line and function. The main program searches the table by
 * name and passes the usage on for the command's own errors; the help and the general usage text
 * walk it in this order, so a new row appears in both.
 */
#include "cli/Commands.h"

namespace tovel::cli {

const std::vector<Command>& commands() {
    static const std::vector<Command> table = {
        {"info", "info FILE", runInfo},
        {"report", "report Basic|GivenNames|ChildNaming|GedcomIntegrity FILE", runReport},
        {"relationship", "relationship FILE A B", runRelationship},
        {"list", "list FILE ALLINDS|ALLFAMS|ALLSOUR|ALLNOTS|ALLOCCU|ALLBIRT|ALLDEAT|ALLMARR", runList},
        {"page", "page FILE IND|FAM|SOU|NOT N", runPage},
        {"find", "find FILE [--in IFSN] [--case] TEXT...", runFind},
        {"query", "query FILE Q [N] [--current-individual I] [--current-family F]", runQuery},
        {"counts", "counts FILE N", runCounts},
        {"tree", "tree FILE N [--eldest] [--png OUT]", runTree},
        {"html", "html FILE N", runHtml},
    };
    return table;
}

}  // namespace tovel::cli
