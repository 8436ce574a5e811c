// SPDX-License-Identifier: GPL-3.0-or-later
// Reading the command line by the command table: one parser for every
// command, its usage line and what the completion offers.
#include <algorithm>
#include <cctype>

#include "cli/Cli.h"

namespace tovel::cli {

namespace {

// The pointer leads into the static table, so it stays valid for the whole run and can be compared
// by address, as optionNamed does.
const Command* commandNamed(const std::string& name) {
    for (const Command& c : commands())
        if (name == c.name) return &c;
    return nullptr;
}

// A bare "--" and words with one dash are not options, so "-5" can stand as a positional.
bool isOptionWord(const std::string& w) { return w.size() > 2 && w.compare(0, 2, "--") == 0; }

// The option of the name among the common ones and the command's; with no
// command yet, among every command's, so that an option before the command
// word still takes its value.
const Option* optionNamed(const std::string& name, const Command* command) {
    for (const Option& o : commonOptions())
        if (name == o.name) return &o;
    // Without a command the first entry of that name wins. Commands that share an option name must
    // therefore agree on whether it takes a value, as tree and chart do for --png; otherwise the
    // search for the command word would skip one word too many or too few.
    for (const Command& c : commands()) {
        if (command && command != &c) continue;
        for (const Option& o : c.options)
            if (name == o.name) return &o;
    }
    return nullptr;
}

std::string positionalText(const Positional& p) {
    std::string t;
    // A choice shows its words instead of its name, as in "ancestors|hourglass|fan|relationship".
    if (p.kind == Positional::Choice) {
        for (const std::string& w : p.offer.words) t += (t.empty() ? "" : "|") + w;
    } else {
        t = p.name;
    }
    if (p.kind == Positional::Words) t += "...";
    return p.optional ? "[" + t + "]" : t;
}

// The positionals as a count error names them: FILE KIND, FILE Q [N].
std::string positionalNames(const Command& c) {
    std::string t;
    for (const Positional& p : c.positionals) {
        std::string n = p.name;
        if (p.kind == Positional::Words) n += "...";
        t += (t.empty() ? "" : " ") + (p.optional ? "[" + n + "]" : n);
    }
    return t;
}

std::string lower(std::string s) {
    // tolower is defined only for unsigned char values and EOF, hence the parameter type; a plain
    // char may be negative.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char ch) { return std::tolower(ch); });
    return s;
}

// One word of the line: a positional, or an option with its value.
struct Word {
    std::string text;
    const Option* option = nullptr;
    bool hasValue = false;
    std::string value;
};

}  // namespace

std::string usageLine(const Command& c) {
    std::string options;
    for (const Option& o : c.options)
        options += std::string(" [") + o.name + (o.valueName ? std::string(" ") + o.valueName : "") + "]";
    std::string t = c.name;
    // Words take the rest of the line, so the options are shown before them: "find FILE [--in
    // IFSN] [--case] ... TEXT...".
    const bool trailingWords = !c.positionals.empty() && c.positionals.back().kind == Positional::Words;
    for (size_t i = 0; i < c.positionals.size(); ++i) {
        if (trailingWords && i + 1 == c.positionals.size()) t += options;
        t += " " + positionalText(c.positionals[i]);
    }
    if (!trailingWords) t += options;
    return t;
}

// Two passes: the first only finds the command word, because the options allowed depend on it; the
// second checks each option and collects the arguments. Expects a fresh cli, as args is appended
// to and earlier options are kept. After Malformed both may be partly filled.
Reading readCommandLine(Cli& cli, const std::vector<std::string>& words) {
    // The command is the first word that is neither an option nor the value
    // of one.
    std::string commandWord;
    for (size_t i = 0; i < words.size(); ++i) {
        const std::string& w = words[i];
        if (w == "--") {
            // After "--" the next word is the command even if it starts with dashes; with no next
            // word the line has no command.
            if (i + 1 < words.size()) commandWord = words[i + 1];
            break;
        }
        if (!isOptionWord(w)) {
            commandWord = w;
            break;
        }
        // In "--up 3 chart a.ged fan 1" the 3 is skipped and chart is the command. "--up=3" is not
        // found under that whole text, so nothing is skipped, which is right as its value is in
        // the same word.
        const Option* o = optionNamed(w, nullptr);
        if (o && o->value != Option::None) ++i;
    }
    // Set before any return below, so that help and usage errors can show the command's own line.
    cli.command = commandWord.empty() ? nullptr : commandNamed(commandWord);
    // A line that asks for --help or --version is answered, however the rest
    // of it reads.
    for (const std::string& w : words) {
        if (w == "--") break;
        if (w == "--help") return {Reading::Help, {}};
        if (w == "--version") return {Reading::Version, {}};
    }
    if (commandWord.empty()) return {Reading::Malformed, "no command"};
    if (!cli.command) return {Reading::Malformed, "unknown command " + commandWord};
    const Command& c = *cli.command;

    bool commandTaken = false, optionsEnded = false;
    for (size_t i = 0; i < words.size(); ++i) {
        const std::string& w = words[i];
        if (!optionsEnded && w == "--") {
            optionsEnded = true;
            continue;
        }
        if (optionsEnded || !isOptionWord(w)) {
            // The first positional is the command word found above; the ones after it are the
            // arguments.
            if (commandTaken)
                cli.args.push_back(w);
            else
                commandTaken = true;
            continue;
        }
        const size_t eq = w.find('=');
        const std::string name = w.substr(0, eq);
        const Option* o = optionNamed(name, &c);
        if (!o) return {Reading::Malformed, "unknown option " + name};
        std::string value;
        if (o->value == Option::None) {
            if (eq != std::string::npos) return {Reading::Malformed, name + " takes no value"};
        } else {
            if (eq != std::string::npos) {
                // Split at the first "=" only: "--png=a=b.png" names the file a=b.png. An empty
                // value passes here, but the check below refuses it for a number or record.
                value = w.substr(eq + 1);
            } else if (i + 1 < words.size()) {
                // The next word is the value whatever it looks like, so "--up -3" reads -3 and
                // leaves the range to the command.
                value = words[++i];
            } else {
                // An option that takes a value must have its needs text in the table: adding a
                // null pointer to a string is undefined.
                return {Reading::Malformed, name + " needs " + o->needs};
            }
            // Only the form is checked; the text is stored and the command parses it again.
            int32_t v = 0;
            if ((o->value == Option::Number && !parseInt(value, v)) ||
                (o->value == Option::Record && !parseRecordNumber(value, v)))
                return {Reading::Malformed, name + " needs " + o->needs};
        }
        cli.options[name] = value;
    }
    cli.utf8 = cli.has("--utf8");
    cli.limits = cli.has("--limits");

    // "FILE Q [N]" allows 2 to 3 arguments, "FILE TEXT..." 2 or more. Words must come last: one
    // more positional after them would wrap SIZE_MAX round to 0.
    size_t least = 0, most = 0;
    for (const Positional& p : c.positionals) {
        if (!p.optional) ++least;
        most = p.kind == Positional::Words ? SIZE_MAX : most + 1;
    }
    if (cli.args.size() < least || cli.args.size() > most)
        return {Reading::Malformed, std::string(c.name) + " takes " + positionalNames(c)};
    // Words may bring more arguments than there are positionals, hence the second bound.
    for (size_t i = 0; i < cli.args.size() && i < c.positionals.size(); ++i) {
        const Positional& p = c.positionals[i];
        const std::string& a = cli.args[i];
        const std::vector<std::string>& choices = p.offer.words;
        if (p.kind == Positional::Choice && std::find(choices.begin(), choices.end(), a) == choices.end())
            return {Reading::Malformed, "unknown " + std::string(c.name) + " " + lower(p.name) + " " + a};
        int32_t v = 0;
        if (p.kind == Positional::Record && !parseRecordNumber(a, v))
            return {Reading::Malformed, std::string(p.name) + " must be a number"};
    }
    return {};
}

// The last word is the one being typed and may be empty; those before it decide what fits there.
// The lists are not narrowed to the letters it already has.
std::string completionText(const std::vector<std::string>& words) {
    const auto offer = [](const Offer& o) {
        if (o.files) return std::string("files ") + o.files + "\n";
        std::string t = "words\n";
        for (const std::string& w : o.words) t += w + "\n";
        return t;
    };
    if (words.empty()) return "words\n";
    const size_t last = words.size() - 1;
    // Walk the words before the last as the parser does.
    const Command* command = nullptr;
    // Counts the positionals before the last word, the command included: 0 means the command is
    // still to come, and otherwise place - 1 is the argument's index. For "chart", "a.ged", "" it
    // is 2, so positionals[1], the KIND, is offered.
    size_t place = 0;
    bool optionsEnded = false;
    for (size_t i = 0; i < last; ++i) {
        const std::string& w = words[i];
        if (!optionsEnded && w == "--") {
            optionsEnded = true;
        } else if (!optionsEnded && isOptionWord(w)) {
            const Option* o = optionNamed(w.substr(0, w.find('=')), command);
            if (o && o->value != Option::None && w.find('=') == std::string::npos) {
                // The word being typed is this option's value, so its offer is the whole answer.
                if (i + 1 == last) return offer(o->offer);
                ++i;
            }
        } else {
            if (place == 0) command = commandNamed(w);
            ++place;
        }
    }
    const std::string& current = words[last];
    if (!optionsEnded && current.compare(0, 1, "-") == 0) {
        std::string t = "words\n";
        for (const Option& o : commonOptions()) t += std::string(o.name) + "\n";
        if (command)
            for (const Option& o : command->options) t += std::string(o.name) + "\n";
        t += "--help\n";
        if (last == 0) t += "--version\n";
        return t;
    }
    if (place == 0) {
        std::string t = "words\n";
        for (const Command& c : commands()) t += std::string(c.name) + "\n";
        return t;
    }
    // An unknown command, or a place after the last positional, gets an empty list.
    if (!command || place > command->positionals.size()) return "words\n";
    const Positional& p = command->positionals[place - 1];
    if (p.kind == Positional::File) return "files ged|gdz\n";
    return offer(p.offer);
}

}  // namespace tovel::cli
