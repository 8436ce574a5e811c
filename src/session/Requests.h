// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "session/BrowserView.h"
#include "session/RecordKinds.h"
#include "session/Tovel1.h"

namespace tovel {

// A request for the record browser, carried in the call that shows it; the
// browser writes it into the shared state when it arrives (Browser::receive).
// An opener's request names its opener: the browser then loads it at its next
// activation. A request without one is the browser moving itself (a step
// through its history among them): the opener stays, and so does whether the
// view has been loaded. A record given becomes the current record of the
// view's kind (the lists count as the kind they list), as it is, unchecked.
struct BrowserRequest {
    BrowserView view = BrowserView::None;
    std::optional<int32_t> record;
    std::optional<Opener> opener;

    bool operator==(const BrowserRequest&) const = default;

    static BrowserRequest page(RecordKind kind, int32_t record, std::optional<Opener> opener = Opener::MainWindow);
    static BrowserRequest list(BrowserView view, std::optional<Opener> opener = Opener::MainWindow);
};

// The page view of a kind, and the kind a view shows or lists.
BrowserView pageView(RecordKind kind);
[[nodiscard]] std::optional<RecordKind> recordKindOf(BrowserView view);

}  // namespace tovel
