// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

#include "RecordingSink.h"
#include "records/InParts.h"
#include "reports/Statistics.h"
#include "session/MessageSink.h"

namespace tovel::test {

// Records what a report asks of its window, in order: "busy", "arrow",
// "empty", "show"; and the text the viewer was last given, as it keeps it.
struct ReportRecorder : ReportWindow {
    std::vector<std::string> calls;
    std::string title, text;
    void setBusyPointer(bool busy) override { calls.push_back(busy ? "busy" : "arrow"); }
    void showText(const std::string& t, const std::string& shown) override {
        calls.push_back("show");
        title = t;
        text = shown;
    }
    void emptyText() override {
        calls.push_back("empty");
        text.clear();
    }
};

// Every line followed by CR LF, as the reports end each line.
inline std::string crlfLines(const std::vector<std::string>& lines) {
    std::string s;
    for (const auto& l : lines) s += l + "\r\n";
    return s;
}

}  // namespace tovel::test
