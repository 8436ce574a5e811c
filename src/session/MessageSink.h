// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace tovel {

inline constexpr const char* kReadWholeFileButton = "Read the whole file";

// Where the system's message boxes go: real boxes in the desktop program,
// stderr in tovel-cli, a list in tests.
class MessageSink {
public:
    virtual ~MessageSink() = default;
    // A box with an OK button and the application's name as title.
    virtual void message(const std::string& text) = 0;
    // A box with an OK button under a title of its own (the about box, the
    // header information). Where titles are not shown, only the text counts.
    virtual void titledMessage(const std::string& title, const std::string& text) {
        (void)title;
        message(text);
    }
    // A box with an OK button whose details, shown on request, hold a long
    // text (every failure of a load). Where details are not shown, the text.
    virtual void detailedMessage(const std::string& text, const std::string& details) {
        (void)details;
        message(text);
    }
    // The box of a load that met a limit: the text with an OK button and a
    // second one, kReadWholeFileButton; true when that one was chosen. Where
    // there is no choice to make, the text as a message, and the limit holds.
    virtual bool limitMessage(const std::string& text) {
        message(text);
        return false;
    }
    // A Yes/No question; true for Yes.
    virtual bool question(const std::string& text) = 0;
};

}  // namespace tovel
