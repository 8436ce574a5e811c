// SPDX-License-Identifier: GPL-3.0-or-later
#include "reports/Statistics.h"

#include "reports/ReportRegistry.h"

namespace tovel {

namespace {

struct Busy {
    ReportWindow& w;
    explicit Busy(ReportWindow& window) : w(window) { w.setBusyPointer(true); }
    ~Busy() { w.setBusyPointer(false); }
};

}  // namespace

void statistics(const Report& report, Tovel1& state, MessageSink& sink, ReportWindow& window) {
    Busy busy(window);
    // The title changes only with the new text.
    if (report.emptiedFirst) window.emptyText();
    window.showText(std::string(report.title), report.text(state, sink));
}

void statistics(std::string_view kind, Tovel1& state, MessageSink& sink, ReportWindow& window) {
    // A known kind returns before the Busy below is made.
    if (const Report* known = reportNamed(kind)) return statistics(*known, state, sink, window);
    Busy busy(window);
}

}  // namespace tovel
