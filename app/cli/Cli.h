#pragma once

#include <cstdint>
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

// One run of tovel-cli: the shared state, its messages and the command's own
// arguments (the options already taken off).
struct Cli {
    Tovel1 state;
    StderrSink sink{*this};
    std::vector<std::string> args;
    // --utf8: texts are printed as the windows show them, decoded to UTF-8,
    // instead of as the stored bytes.
    bool utf8 = false;
    // --limits: the file is read within the older versions' limits, as the
    // option "Stop at the limits of older versions" does; without it the
    // stored option decides.
    bool limits = false;
    // Set by load when FILE could not be read or holds no records: the run
    // then ends with status 1, whatever the command printed.
    bool unreadable = false;
    // The usage line of the command being run, for its own errors.
    std::string commandUsage;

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
};

// One tovel-cli command: its name, the arguments it takes, what it does.
struct Command {
    const char* name;
    const char* usage;
    int (*run)(Cli&);
};

// Every command, in the order the usage text lists them.
const std::vector<Command>& commands();

// A whole number that fits 32 bits, or false.
bool parseInt(const std::string& s, int32_t& v);
// A record number on the command line: an optional sign and digits. A number
// outside 0 to 2^31-1 is the empty record 0, like one beyond the capacity.
bool parseRecordNumber(const std::string& s, int32_t& v);

}  // namespace tovel::cli
