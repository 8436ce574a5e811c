#include "cli/Help.h"

#include "TovelVersion.h"
#include "cli/Cli.h"

namespace tovel::cli {

std::string helpText() {
    std::string text;
    const char* lead = "usage: tovel-cli ";
    for (const Command& c : commands()) {
        text += lead;
        text += c.usage;
        text += "\n";
        lead = "       tovel-cli ";
    }
    text +=
        "       tovel-cli --help | --version\n"
        "\n"
        "Prints what the Tovel window the command names would show for the GEDCOM file FILE.\n"
        "\n"
        "Options, anywhere on the line:\n"
        "  --utf8               texts converted by the file's character set, as the windows show them\n"
        "  --limits             stop at the limits of older versions (40000 people) instead of reading whole\n"
        "  --surname-style N    the surname style (1 to 6) instead of the setting\n"
        "  --surname-posn N     the surname position (1 or 2) instead of the setting\n"
        "\n"
        "The manual page tovel-cli(1) says more.\n";
    return text;
}

std::string versionText() { return "tovel-cli " TOVEL_VERSION "\n"; }

}  // namespace tovel::cli
