#include "browser/ListChoice.h"

#include <iterator>

#include "records/TextValue.h"

namespace tovel {

int32_t text1Number(const std::string& text) {
    auto n = wholeTextValue(text);
    if (!n || *n < 0 || *n > kMaxIndividuals) return 0;
    return *n;
}

bool chooseList(int32_t position, const std::string& text1, Tovel1& state, MessageSink& sink) {
    static constexpr const char* kRequests[] = {"ALLINDS", "ALLFAMS", "IND",     "FAM",     "ALLNOTS",
                                                "ALLSOUR", "ALLOCCU", "ALLBIRT", "ALLDEAT", "ALLMARR"};
    static_assert(std::size(kRequests) == kCombo2Items.size());
    static constexpr const char* kLongListQuestion = "This may take some time. Do you wish to continue?";
    constexpr int32_t kLongList = 10000;
    if (position < 0 || position >= static_cast<int32_t>(kCombo2Items.size())) return false;
    RecordStore& s = state.store;
    switch (position) {
        case 0:
            if (s.IndividualCount > kLongList && !sink.question(kLongListQuestion)) return false;
            [[fallthrough]];
        case 2: s.CurrentIndividual = text1Number(text1); break;
        case 1:
            if (s.FamilyCount > kLongList && !sink.question(kLongListQuestion)) return false;
            [[fallthrough]];
        case 3: s.CurrentFamily = text1Number(text1); break;
        case 4:
            if (s.NoteCount == 0) {
                sink.message("No notes.");
                return false;
            }
            s.CurrentNote = text1Number(text1);
            break;
        case 5:
            if (s.SourceCount == 0) {
                sink.message("No sources.");
                return false;
            }
            s.CurrentSource = text1Number(text1);
            break;
        default: break;
    }
    state.BrowserRequest = kRequests[position];
    state.BrowserOpener = "frmTovel";
    state.BrowserLoaded = false;
    return true;
}

}  // namespace tovel
