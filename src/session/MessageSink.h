#pragma once

#include <string>

namespace tovel {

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
    // A Yes/No question; true for Yes.
    virtual bool question(const std::string& text) = 0;
};

}  // namespace tovel
