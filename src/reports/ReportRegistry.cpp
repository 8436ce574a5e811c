// SPDX-License-Identifier: GPL-3.0-or-later
#include "reports/ReportRegistry.h"

#include <array>

#include "records/Tr.h"
#include "reports/BasicReport.h"
#include "reports/Integrity.h"
#include "reports/NameReports.h"

namespace tovel {

// Keeps the reports in one static table, built on the first call and kept until the program ends,
// so the span and the pointers found by walking it stay valid. Captureless lambdas drop the sink
// for the two reports that take the state alone, which fits them to the row's plain function
// pointer.
std::span<const Report> reports() {
    static const std::array table = {
        Report{"Basic", "mnuViewStatistics", TOVEL_TR("Tovel", "Statistics"), TOVEL_TR("Tovel", "Basic Statistics"),
               "counts, family sizes and surnames", basicReport},
        Report{"GivenNames", "mnuGiveNames", TOVEL_TR("Tovel", "Given Names"), TOVEL_TR("Tovel", "Given Names"),
               "the given names most used, of men and of women", givenNamesReport, true},
        Report{"ChildNaming", "mnuViewChildNaming", TOVEL_TR("Tovel", "Child Naming"),
               TOVEL_TR("Tovel", "Child Naming"), "children given a name of the parent or grandparent of their sex",
               [](Tovel1& state, MessageSink&) { return childNamingReport(state); }},
        Report{"GedcomIntegrity", "mnuGedcomIntegrity", TOVEL_TR("Tovel", "Gedcom Integrity"),
               TOVEL_TR("Tovel", "Gedcom Integrity"), "the integrity check of names, links and dates",
               [](Tovel1& state, MessageSink&) { return gedcomIntegrityReport(state); }},
    };
    return table;
}

const Report* reportNamed(std::string_view kind) {
    // By reference, since the address returned must be that of the table's row, not of a loop
    // copy.
    for (const Report& r : reports())
        if (r.kind == kind) return &r;
    // The compare heeds case: "basic" passes every row and ends here.
    return nullptr;
}

}  // namespace tovel
