// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "dates/Dates.h"
#include "records/OneBasedTable.h"
#include "records/RecordStore.h"
#include "session/BrowserView.h"
#include "session/SettingsValues.h"

namespace tovel {

// One list of search results: entries 1 to count.
struct FoundList {
    static constexpr int kCapacity = 200;
    OneBasedTable<int32_t, kCapacity> entries;
    int32_t count = 0;
    // Entry i, or 0 (the empty record) outside the list's capacity.
    int32_t at(int32_t i) const { return entries[i]; }
};

// The shared state of one run: the record store and every value the windows
// share. The application (or a test) makes one and passes it by reference.
struct Tovel1 {
    RecordStore store;
    SettingsValues settings;
    std::string LineBreak = "\r\n";

    // Record browser request (what frmList is asked to show next), written by
    // the browser alone as a request reaches it (Browser::receive).
    BrowserView BrowserRequest{BrowserView::None};
    Opener BrowserOpener = Opener::None;
    bool BrowserLoaded = false;
    // The browser's keep-on-top switch; it outlives the window.
    bool BrowserOnTop = false;

    // Results of the last text search or record query, as RecordIndex values.
    FoundList FoundIndividuals;
    FoundList FoundFamilies;
    FoundList FoundSources;
    FoundList FoundNotes;
    int32_t FoundTotal = 0;
    int32_t FoundPosition = 0;
    // The find window's keep-on-top switch; it outlives the window.
    bool FindOnTop = false;

    // Text viewer, written by the viewer alone as a text reaches it.
    std::string TextWindowText;
    std::string TextWindowTitle;
    // The viewer's keep-on-top switch; it outlives the window.
    bool TextWindowTop = false;

    int32_t RelationshipMark = 0;

    // Today's date for ages and life spans. A test or TOVEL_TODAY fixes it;
    // otherwise it is the system's local date at the moment of the call.
    std::optional<DateParts> todayOverride;
    DateParts today() const;
};

// Reads TOVEL_TODAY (YYYY-MM-DD) from the environment; empty when unset or malformed.
[[nodiscard]] std::optional<DateParts> todayFromEnvironment();

}  // namespace tovel
