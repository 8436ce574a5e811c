// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "reports/ReportText.h"
#include "session/MessageSink.h"
#include "session/Tovel1.h"

namespace tovel {

struct Report;

// What a report asks of the window that runs it. The defaults do nothing,
// so tovel-cli and tests listen only to what they need.
class ReportWindow {
public:
    virtual ~ReportWindow() = default;
    // On from the start of a report to its end.
    virtual void setBusyPointer(bool /*busy*/) {}
    // The text viewer with the report under its title.
    virtual void showText(const std::string& /*title*/, const std::string& /*text*/) {}
    // The viewer's text emptied, not shown: a report that counts for a while
    // (and may show messages meanwhile) leaves nothing of the last one there.
    virtual void emptyText() {}
};

// Builds the report and has the window show it.
void statistics(const Report& report, Tovel1& state, MessageSink& sink, ReportWindow& window);
// The same by the report's kind (reportNamed); any other name only turns the
// busy pointer on and off.
void statistics(std::string_view kind, Tovel1& state, MessageSink& sink, ReportWindow& window);

}  // namespace tovel
