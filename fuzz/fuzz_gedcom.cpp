// libFuzzer target: any bytes as a GEDCOM file load without a fault, and so
// does everything the windows compute from the store afterwards.
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "browser/Browser.h"
#include "relationship/Relationship.h"
#include "reports/Statistics.h"
#include "tree/DescendentCounts.h"
#include "tree/TreeDrawing.h"
#include "tree/TreeLayout.h"
#include "tree/TreeState.h"

using namespace tovel;

namespace {

void browse(Tovel1& state, fuzz::QuietSink& sink, int32_t a, int32_t b) {
    for (const char* kind : {"ALLINDS", "ALLFAMS", "ALLSOUR", "ALLNOTS", "ALLOCCU", "ALLBIRT", "ALLDEAT", "ALLMARR"}) {
        state.BrowserRequest = kind;
        state.BrowserOpener = "frmTovel";
        Browser(state, sink).gridLoad();
    }
    for (const char* kind : {"IND", "FAM", "SOU", "NOT"}) {
        for (int32_t n : {a, b}) {
            setPageRecord(state.store, kind, n);
            state.BrowserRequest = kind;
            state.BrowserOpener = "frmTovel";
            Browser(state, sink).gridLoad();
        }
    }
}

// The window's first picture, or the eldest line laid out; both as tovel-cli prints them.
void tree(Tovel1& state, int32_t person, bool eldest) {
    TreeState tree;
    fuzz::NullCanvas canvas;
    if (eldest) {
        tree.lineHeight = 14;
        prepareTree(tree, state, person, true);
        layoutManager(tree, state.store, canvas);
    } else {
        TreeView view;
        showFirstPicture(tree, state, view, canvas, person);
    }
    (void)treeTableLines(tree);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Tovel1 state;
    state.todayOverride = DateParts{1, 6, 2024};
    fuzz::loadBytes(state.store, data, size);
    const RecordStore& s = state.store;
    fuzz::QuietSink sink;

    // Two people the input picks with its last bytes, besides the first and the last.
    const int32_t n = s.IndividualCount;
    const int32_t a = n > 0 && size > 0 ? 1 + data[size - 1] % n : 0;
    const int32_t b = n > 0 && size > 1 ? 1 + data[size - 2] % n : 0;

    browse(state, sink, a, n);
    (void)countDescendentsMessage(state.store, a);
    const int32_t top = personWithMostDescendants(state.store);
    tree(state, top, false);
    tree(state, a, false);
    tree(state, b, true);
    for (auto [x, y] : {std::pair{1, n}, std::pair{a, b}, std::pair{top, a}}) {
        (void)relationshipText(s, x, y, state.LineBreak);
        FindRelationshipItem item;
        item.mnuFindRel_Click(state, y);
        item.mnuFindRel_Click(state, x);
    }
    ReportWindow window;
    for (const char* kind : {"Basic", "GivenNames", "ChildNaming", "GedcomIntegrity"})
        statistics(kind, state, sink, window);
    return 0;
}
