// SPDX-License-Identifier: GPL-3.0-or-later
#include "browser/ListChoice.h"

#include <iterator>

#include "records/TextValue.h"

namespace tovel {

// Zero doubles as the answer for unusable text, so a caller can't tell it from a typed 0. The
// capacity itself is accepted: with 500, "500" gives 500 and "501" gives 0.
int32_t text1Number(const std::string& text, int32_t capacity) {
    auto n = wholeTextValue(text);
    if (!n || *n < 0 || *n > capacity) return 0;
    return *n;
}

std::optional<BrowserRequest> chooseList(int32_t position, const std::string& text1, const Tovel1& state,
                                         MessageSink& sink) {
    // Indexed by the list position, so the order must match kCombo2Items. The assertion below
    // compares only the lengths; two swapped entries would still compile and open the wrong page.
    static constexpr BrowserView kViews[] = {
        BrowserView::AllIndividuals, BrowserView::AllFamilies,  BrowserView::Individual,     BrowserView::Family,
        BrowserView::AllNotes,       BrowserView::AllSources,   BrowserView::AllOccupations, BrowserView::AllBirths,
        BrowserView::AllDeaths,      BrowserView::AllMarriages, BrowserView::AllPlaces,      BrowserView::AllSurnames,
        BrowserView::AllEvents};
    static_assert(std::size(kViews) == kCombo2Items.size());
    static constexpr const char* kLongListQuestion = "This may take some time. Do you wish to continue?";
    constexpr int32_t kLongList = 10000;
    // Must come before kViews is indexed, as -1 stands for no selection.
    if (position < 0 || position >= static_cast<int32_t>(kCombo2Items.size())) return std::nullopt;
    const RecordStore& s = state.store;
    // The first six choices also make Text1's record current, of the kind
    // the list lists; the others leave the current records alone.
    BrowserRequest request = BrowserRequest::list(kViews[position]);
    switch (position) {
        case 0:
        case 1: {
            const int32_t count = position == 0 ? s.IndividualCount : s.FamilyCount;
            // Exactly 10000 records pass unasked; from 10001 on, a refusal ends the choice with no
            // request.
            if (count > kLongList && !sink.question(kLongListQuestion)) return std::nullopt;
            request.record = text1Number(text1, s.individualLimit());
            break;
        }
        case 2:
        case 3: {
            // Beyond the file there is only an empty record to show.
            const int32_t n = text1Number(text1, s.individualLimit());
            const int32_t count = position == 2 ? s.IndividualCount : s.FamilyCount;
            // Zero passes, so blank or unreadable text still gives a request, with record 0. A
            // number over individualLimit has already become 0 and brings no message. With 120
            // families and a higher limit, "200" is refused here.
            if (n > count) {
                sink.message("There is no " + std::string(position == 2 ? "individual " : "family ") +
                             std::to_string(n) + ": the file holds " + std::to_string(count) + ".");
                return std::nullopt;
            }
            request.record = n;
            break;
        }
        case 4:
        case 5:
            if ((position == 4 ? s.NoteCount : s.SourceCount) == 0) {
                sink.message(position == 4 ? "No notes." : "No sources.");
                return std::nullopt;
            }
            request.record = text1Number(text1, s.individualLimit());
            break;
        // Positions 6 to 12 keep the record that BrowserRequest::list set, and Text1 is not read.
        default: break;
    }
    return request;
}

}  // namespace tovel
