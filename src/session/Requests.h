#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "session/BrowserView.h"
#include "session/RecordKinds.h"
#include "session/Tovel1.h"

namespace tovel {

// A request for the record browser. An opener's request names its opener:
// the browser then loads it at its next activation. A request without one is
// the browser moving itself: the opener stays, and so does whether the view
// has been loaded. A record given becomes the current record of the view's
// kind (the lists count as the kind they list), as it is, unchecked.
struct BrowserRequest {
    BrowserView view = BrowserView::None;
    std::optional<int32_t> record;
    std::optional<Opener> opener;

    static BrowserRequest page(RecordKind kind, int32_t record, std::optional<Opener> opener = Opener::MainWindow);
    static BrowserRequest list(BrowserView view, std::optional<Opener> opener = Opener::MainWindow);
};

// The page view of a kind, and the kind a view shows or lists.
BrowserView pageView(RecordKind kind);
[[nodiscard]] std::optional<RecordKind> recordKindOf(BrowserView view);

// The one way to ask for the browser: sets BrowserRequest, the record and,
// for an opener, BrowserOpener with BrowserLoaded cleared. The caller then
// shows the browser (its window's showBrowser()).
void openBrowser(Tovel1& state, const BrowserRequest& request);

// The one way to hand the text viewer a text: TextWindowText and, as a rule,
// TextWindowTitle; the one-argument form keeps the title it had (the
// browser's long values). The caller then shows the viewer (its window's
// showText()).
void showText(Tovel1& state, std::string title, std::string text);
void showText(Tovel1& state, std::string text);

}  // namespace tovel
