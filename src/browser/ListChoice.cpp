#include "browser/ListChoice.h"

#include "records/TextValue.h"

namespace tovel {

int32_t typedRecordIndex(const std::string& text, int32_t capacity) {
    const int32_t n = wholeTextValue(text).value_or(0);
    return n < 0 || n > capacity ? 0 : n;
}

bool chooseList(int32_t position, const std::string& text1, Tovel1& state, MessageSink& sink) {
    static constexpr const char* kRequests[] = {"ALLINDS", "ALLFAMS", "IND",     "FAM",     "ALLNOTS",
                                                "ALLSOUR", "ALLOCCU", "ALLBIRT", "ALLDEAT", "ALLMARR"};
    static constexpr const char* kLongListQuestion = "This may take some time. Do you wish to continue?";
    constexpr int32_t kLongList = 10000;
    if (position < 0 || position >= static_cast<int32_t>(kListChoiceItems.size())) return false;
    RecordStore& s = state.store;
    switch (position) {
        case 0:
            if (s.IndividualCount > kLongList && !sink.question(kLongListQuestion)) return false;
            [[fallthrough]];
        case 2: s.CurrentIndividual = typedRecordIndex(text1, kMaxIndividuals); break;
        case 1:
            if (s.FamilyCount > kLongList && !sink.question(kLongListQuestion)) return false;
            [[fallthrough]];
        case 3: s.CurrentFamily = typedRecordIndex(text1, kMaxFamilies); break;
        case 4:
            if (s.NoteCount == 0) {
                sink.message("No notes.");
                return false;
            }
            s.CurrentNote = typedRecordIndex(text1, kMaxNotes);
            break;
        case 5:
            if (s.SourceCount == 0) {
                sink.message("No sources.");
                return false;
            }
            s.CurrentSource = typedRecordIndex(text1, kMaxSources);
            break;
        default: break;
    }
    state.BrowserRequest = kRequests[position];
    state.BrowserOpener = "frmTovel";
    state.BrowserLoaded = false;
    return true;
}

}  // namespace tovel
