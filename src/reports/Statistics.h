#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "reports/ReportText.h"
#include "session/MessageSink.h"
#include "session/Tovel1.h"

namespace tovel {

// What a report asks of the window that runs it. The defaults do nothing,
// so tovel-cli and tests listen only to what they need.
class ReportWindow {
public:
    virtual ~ReportWindow() = default;
    // On from the start of a report to its end.
    virtual void setBusyPointer(bool /*busy*/) {}
    // TextWindowText and TextWindowTitle hold the report; the viewer is to be shown.
    virtual void showText() {}
};

// Builds the report of the kind ("Basic", "GivenNames", "ChildNaming",
// "GedcomIntegrity") into TextWindowText and TextWindowTitle and has the
// window show it. Any other kind only turns the busy pointer on and off.
void statistics(const std::string& kind, Tovel1& state, MessageSink& sink, ReportWindow& window);

// The Basic report's text; it fills the surname tally when that is empty.
std::string basicReport(Tovel1& state, MessageSink& sink);

}  // namespace tovel
