#pragma once

#include <string>
#include <vector>

#include "RecordingSink.h"
#include "records/InParts.h"
#include "reports/Statistics.h"
#include "session/MessageSink.h"

namespace tovel::test {

// Records what a report asks of its window, in order: "busy", "arrow", "show".
struct ReportRecorder : ReportWindow {
    std::vector<std::string> calls;
    void setBusyPointer(bool busy) override { calls.push_back(busy ? "busy" : "arrow"); }
    void showText() override { calls.push_back("show"); }
};

// Every line followed by CR LF, as the reports end each line.
inline std::string crlfLines(const std::vector<std::string>& lines) {
    std::string s;
    for (const auto& l : lines) s += l + "\r\n";
    return s;
}

}  // namespace tovel::test
