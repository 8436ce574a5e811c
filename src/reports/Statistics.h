#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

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

inline constexpr const char* kTooManyIndividuals = "Too many individuals";
// namesCount refuses larger files: its lookups and sorts are quadratic.
inline constexpr int32_t kNamesCountLimit = 10000;

// Builds the report of the kind ("Basic", "GivenNames", "ChildNaming",
// "GedcomIntegrity") into TextWindowText and TextWindowTitle and has the
// window show it. Any other kind only turns the busy pointer on and off.
void statistics(const std::string& kind, Tovel1& state, MessageSink& sink, ReportWindow& window);

// Refills the name tallies for "Surnames" or "GivenNames"; every call empties
// all three first, unless the file is too large for it.
void namesCount(const std::string& kind, Tovel1& state, MessageSink& sink);

// The number formats of the report lines.
enum class NumberPattern {
    Whole,      // "##"
    OneOrNone,  // "##.#": the decimal digit dropped when 0
    One,        // "##.0"
    UpToTwo,    // "#.##": trailing zeros dropped
};

// A whole number in decimal, a blank before it when it is not negative.
std::string countText(int32_t n);
// A value by a pattern: rounded half up on its 15 significant decimal digits,
// no integer digit when the integer part is 0, the decimal point always
// (except "##"). A value that is not finite is written as 0.
std::string patternText(double value, NumberPattern pattern);
// count × 100 / whole by a pattern; over a whole of 0 it is written as 0.
std::string percentText(int32_t count, int32_t whole, NumberPattern pattern);

// The surname part of a name (from its first "/"), without its first and
// last character, trimmed of blanks; empty for a part shorter than two.
std::string bareSurname(const std::string& name);

// The entries of a tally from position 1 in the order the descending-count
// exchange sort leaves them (equal counts are not in name order).
std::vector<const NameTallyEntry*> frequencyOrder(const NameTally& tally);

// Appends to text the tally's names, each followed by ", ", then a line break.
void appendNameList(std::string& text, const NameTally& tally, const std::string& lineBreak);
// Appends one line "name (count)" per entry, in frequencyOrder.
void appendFrequencyLines(std::string& text, const NameTally& tally, const std::string& lineBreak);

// The Basic report's text; it fills the surname tally when that is empty.
std::string basicReport(Tovel1& state, MessageSink& sink);

}  // namespace tovel
