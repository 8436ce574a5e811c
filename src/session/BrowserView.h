// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace tovel {

// What the record browser shows: one of its lists, or the page of one
// record of a kind. None is the browser before anybody asked for it.
enum class BrowserView {
    None,
    AllIndividuals,
    AllFamilies,
    AllSources,
    AllNotes,
    AllOccupations,
    AllBirths,
    AllDeaths,
    AllMarriages,
    // The indexes: every place once, every surname once, every event; and
    // the events of one place, the people of one surname (the record of
    // their request numbers the place or surname in its index).
    AllPlaces,
    AllSurnames,
    AllEvents,
    PlaceEvents,
    SurnamePeople,
    Individual,
    Family,
    Source,
    Note,
};

// Who asked for the browser: Previous and Next step through the store for
// the main window (and the tree), through the find results for the find window.
enum class Opener { None, MainWindow, FindWindow };

bool isListView(BrowserView view);
bool isPageView(BrowserView view);

// The view's name as the history and tovel-cli spell it ("ALLINDS", "IND"),
// and the view of a name (none for any other text).
std::string_view browserViewName(BrowserView view);
[[nodiscard]] std::optional<BrowserView> browserViewNamed(std::string_view name);

}  // namespace tovel
