// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/Help.h"

#include "TovelVersion.h"
#include "reports/ReportRegistry.h"

namespace tovel::cli {

namespace {

// Option lines as the help texts give them: the name and value, then the
// help text from column 23.
std::string optionLines(const std::vector<Option>& options) {
    std::string text;
    for (const Option& o : options) {
        std::string left = std::string("  ") + o.name + (o.valueName ? std::string(" ") + o.valueName : "");
        // Pads the left part to 23 characters, but always by at least one space: 10 characters
        // become 23, while 30 become 31, so a long name never runs into its help text.
        left.resize(std::max<size_t>(left.size() + 1, 23), ' ');
        text += left + o.help + "\n";
    }
    return text;
}

}  // namespace

std::string helpText() {
    std::string text;
    // Only the first command's line starts with "usage: "; the later lead has seven spaces
    // instead, which keeps the commands aligned.
    const char* lead = "usage: tovel-cli ";
    for (const Command& c : commands()) {
        text += lead;
        text += usageLine(c);
        text += "\n";
        lead = "       tovel-cli ";
    }
    text +=
        "       tovel-cli --help | --version\n"
        "\n"
        "Prints what the Tovel window the command names would show for the GEDCOM file FILE.\n"
        "\n"
        "Options, anywhere on the line:\n";
    text += optionLines(commonOptions());
    text +=
        "\n"
        "One command's usage, kinds and options: tovel-cli COMMAND --help. The manual page tovel-cli(1) says more.\n";
    return text;
}

std::string commandHelpText(const Command& c) {
    std::string text = "usage: tovel-cli " + usageLine(c) + "\n\nPrints " + c.summary + ".\n";
    if (std::string(c.name) == "report") {
        text += "\nKinds:\n";
        for (const Report& r : reports()) {
            std::string left = "  " + std::string(r.kind);
            // The same padding as in optionLines, so kinds and options share one column.
            left.resize(std::max<size_t>(left.size() + 1, 23), ' ');
            text += left + std::string(r.title) + ": " + std::string(r.about) + "\n";
        }
    }
    if (!c.options.empty()) text += "\nOptions:\n" + optionLines(c.options);
    text += "\nOptions of every command:\n" + optionLines(commonOptions());
    return text;
}

std::string manualEntries() {
    // Appended piece by piece: GCC 12 warns falsely of overlapping copies
    // in a chain of literal + string.
    const auto option = [](const Option& o) {
        // An option --x with the value name FILE becomes *--x* _FILE_; one with a null valueName
        // is just *--x*.
        std::string t = "*";
        t.append(o.name).append("*");
        if (o.valueName) t.append(" _").append(o.valueName).append("_");
        return t;
    };
    std::string text;
    for (const Command& c : commands()) {
        std::string options;
        for (const Option& o : c.options) options.append(" [").append(option(o)).append("]");
        std::string line = "*";
        line.append(c.name).append("*");
        for (const Positional& p : c.positionals) {
            // A Words positional takes the rest of the line, so the options are placed before it,
            // as in *x* _FILE_ [*--y*] _TEXT_..., with brackets around the last part if it is
            // optional.
            if (p.kind == Positional::Words) line += options;
            line.append(" ").append(p.optional ? "[_" : "_").append(p.name).append("_");
            if (p.kind == Positional::Words) line.append("...");
            if (p.optional) line.append("]");
        }
        // Otherwise the options close the line. Only the last positional is tested, so a Words
        // positional must stay last in its command's table or the options would appear twice. The
        // empty test comes first because back() needs an element.
        if (c.positionals.empty() || c.positionals.back().kind != Positional::Words) line += options;
        text.append(line).append("\n");
    }
    for (const Option& o : commonOptions()) text.append(option(o)).append("\n");
    return text;
}

// The pieces are joined as adjacent literals, so both macros must expand to string literals.
std::string versionText() { return "tovel-cli " TOVEL_VERSION "\n" TOVEL_LICENCE_NOTICE; }

std::string manualReports() {
    std::string text;
    // The leading tab matters: scdoc indents with tabs, not spaces.
    for (const Report& r : reports())
        text += "\t- *" + std::string(r.kind) + "* (\"" + std::string(r.title) + "\"): " + std::string(r.about) + "\n";
    return text;
}

}  // namespace tovel::cli
