// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "session/MessageSink.h"

namespace tovel::test {

// The one recorder of the boxes the code under test shows. messages holds
// the text of every message box (titled and detailed ones too), questions
// every question, which is answered with answer; boxes holds every box of
// either kind as (title, text), the application's name for untitled ones.
// A limit box is a message whose "Read the whole file" is readWhole.
struct RecordingSink : MessageSink {
    std::vector<std::string> messages;
    std::vector<std::string> questions;
    std::vector<std::string> details;
    std::vector<std::pair<std::string, std::string>> boxes;
    bool answer = true;
    bool readWhole = false;

    void message(const std::string& text) override {
        messages.push_back(text);
        boxes.emplace_back("Tovel", text);
    }
    void titledMessage(const std::string& title, const std::string& text) override {
        messages.push_back(text);
        boxes.emplace_back(title, text);
    }
    void detailedMessage(const std::string& text, const std::string& more) override {
        message(text);
        details.push_back(more);
    }
    bool limitMessage(const std::string& text) override {
        message(text);
        return readWhole;
    }
    bool question(const std::string& text) override {
        questions.push_back(text);
        boxes.emplace_back("Tovel", text);
        return answer;
    }
};

}  // namespace tovel::test
