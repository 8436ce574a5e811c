#include "shell/TreeChoice.h"

#include "browser/ListChoice.h"
#include "lineage/DescendentCounts.h"

namespace tovel {

bool chooseTree(int32_t position, const std::string& text1, Tovel1& state) {
    RecordStore& s = state.store;
    switch (position) {
        case kTreeFromCurrentChoice: s.CurrentIndividual = text1Number(text1, s.individualLimit()); return true;
        case kTreeFromTopChoice: s.CurrentIndividual = personWithMostDescendants(s); return true;
        default: return false;
    }
}

}  // namespace tovel
