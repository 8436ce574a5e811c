#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "dates/Dates.h"
#include "records/RecordStore.h"
#include "shell/SettingsValues.h"

namespace tovel {

// The shared state of one run: the record store and every value the windows
// share. The application (or a test) makes one and passes it by reference.
struct Tovel1 {
    RecordStore store;
    SettingsValues settings;
    std::string LineBreak = "\r\n";

    // Record browser request (what frmList is asked to show next).
    std::string BrowserRequest;
    std::string BrowserOpener;
    bool BrowserLoaded = false;

    // Text viewer.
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
std::optional<DateParts> todayFromEnvironment();

}  // namespace tovel
