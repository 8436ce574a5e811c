#include "cli/Commands.h"

namespace tovel::cli {

const std::vector<Command>& commands() {
    static const std::vector<Command> table = {
        {"info", "info FILE", runInfo},
        {"list", "list FILE ALLINDS|ALLFAMS|ALLSOUR|ALLNOTS|ALLOCCU|ALLBIRT|ALLDEAT|ALLMARR", runList},
        {"page", "page FILE IND|FAM|SOU|NOT N", runPage},
        {"counts", "counts FILE N", runCounts},
        {"html", "html FILE N", runHtml},
    };
    return table;
}

}  // namespace tovel::cli
