// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "session/MessageSink.h"
#include "session/Tovel1.h"

namespace tovel::cli {

struct Cli;

// Every message box of the run goes to stderr; a question is answered Yes.
class StderrSink : public MessageSink {
public:
    explicit StderrSink(const Cli& cli) : cli_(cli) {}
    void message(const std::string& text) override;
    bool question(const std::string& text) override;

private:
    const Cli& cli_;
};

struct Command;

// One run of tovel-cli: the shared state, its messages and the command line
// as the command table reads it.
struct Cli {
    Tovel1 state;
    StderrSink sink{*this};
    // The command's positional arguments, in order, checked against its
    // declaration (their number, kinds and record numbers).
    std::vector<std::string> args;
    // The options given, by name ("--png"), each with its value ("" for a
    // flag); a repeated option keeps its last value.
    std::map<std::string, std::string> options;
    // --utf8: texts are printed as the windows show them, decoded to UTF-8,
    // instead of as the stored bytes.
    bool utf8 = false;
    // --limits: the file is read within the older versions' limits, as the
    // option "Stop at the limits of older versions" does; without it the
    // stored option decides.
    bool limits = false;
    // --lang: the code of the language the texts the command builds itself
    // are in ("de", "fr"); empty for English.
    std::string lang;
    // Set by load when FILE could not be read or holds no records: the run
    // then ends with status 1, whatever the command printed.
    bool unreadable = false;
    // The command being run, for the usage line of its errors.
    const Command* command = nullptr;

    // Reads FILE as the desktop program's load does.
    void load(const std::string& path);
    // Every text the run prints passes here. A line holds at most one text of
    // the file besides texts of the system, which are ASCII, so decoding it
    // whole decodes that text as its window does.
    std::string shown(const std::string& text) const;
    void out(const std::string& text);
    void line(const std::string& text);
    // A malformed command line: the reason and the usage line on stderr, status 2.
    int usage(const std::string& why) const;

    bool has(const std::string& option) const { return options.count(option) != 0; }
    // The option's value; empty when not given.
    std::string option(const std::string& name) const;
    // Positional i, declared a record number.
    int32_t record(size_t i) const;
};

// What completion offers for a word: these words, or file names.
struct Offer {
    std::vector<std::string> words;
    // The extensions of the files offered, "|"-joined ("ged|gdz"), or none.
    const char* files = nullptr;
};

// A word a command takes by its place.
struct Positional {
    enum Kind {
        Text,    // any word; the command judges it
        File,    // a GEDCOM file or archive
        Record,  // a record number (parseRecordNumber)
        Choice,  // one of offer.words, which the usage line lists
        Words,   // the rest of the line, one word or more
    };
    const char* name;
    Kind kind = Text;
    bool optional = false;
    Offer offer = {};
};

// An option: a flag, or one that takes a value (--name VALUE or --name=VALUE).
struct Option {
    enum Value { None, Any, Number, Record };
    const char* name;
    const char* help;
    Value value = None;
    // For an option with a value: its name in the usage line, and what the
    // error for a missing or malformed one says it needs.
    const char* valueName = nullptr;
    const char* needs = nullptr;
    Offer offer = {};
};

// One tovel-cli command: its name, what it prints, the arguments it takes,
// what it does.
struct Command {
    const char* name;
    const char* summary;
    std::vector<Positional> positionals;
    std::vector<Option> options;
    int (*run)(Cli&);
    // Builds its text in the --lang language itself (the relationship
    // answer), so its output is not translated line by line afterwards.
    bool speaksLanguage = false;
};

// Every command, in the order the usage text lists them.
const std::vector<Command>& commands();
// The options every command takes.
const std::vector<Option>& commonOptions();
// The command's usage line, as --help and its errors give it ("tree FILE N
// [--eldest] ..."): the positionals, the options before a trailing TEXT...
// or after the others.
std::string usageLine(const Command& command);

// How a command line is to be run, once read.
struct Reading {
    enum Outcome { Run, Help, Version, Malformed };
    Outcome outcome = Run;
    // Malformed: the reason.
    std::string why;
};
// Reads the words after the program's name into cli (command, args,
// options, utf8, whole); the surname options stay in cli.options. --help
// and --version are taken anywhere before a "--", which ends the options.
Reading readCommandLine(Cli& cli, const std::vector<std::string>& words);
// What the completion offers for the last of the words, one a line: "words"
// and the words, or "files EXT".
std::string completionText(const std::vector<std::string>& words);

// A whole number that fits 32 bits, or false.
bool parseInt(const std::string& s, int32_t& v);
// A record number on the command line: an optional sign and digits. A number
// outside 0 to 2^31-1 is the empty record 0, like one beyond the capacity.
bool parseRecordNumber(const std::string& s, int32_t& v);

}  // namespace tovel::cli
