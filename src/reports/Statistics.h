#pragma once

#include <cstdint>
#include <optional>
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
    // The text viewer with the report under its title.
    virtual void showText(const std::string& /*title*/, const std::string& /*text*/) {}
    // The viewer's text emptied, not shown: a report that counts for a while
    // (and may show messages meanwhile) leaves nothing of the last one there.
    virtual void emptyText() {}
};

// The main window's four reports.
enum class ReportKind { Basic, GivenNames, ChildNaming, GedcomIntegrity };

// The kind of a report name ("Basic", "GivenNames", "ChildNaming",
// "GedcomIntegrity"), exactly so spelt; none for any other text.
std::optional<ReportKind> reportKindNamed(std::string_view name);

// Builds the report of the kind and has the window show it.
void statistics(ReportKind kind, Tovel1& state, MessageSink& sink, ReportWindow& window);
// The same by the report's name; any other name only turns the busy pointer
// on and off.
void statistics(std::string_view kind, Tovel1& state, MessageSink& sink, ReportWindow& window);

// The Basic report's text; it fills the surname tally when that is empty.
std::string basicReport(Tovel1& state, MessageSink& sink);

}  // namespace tovel
