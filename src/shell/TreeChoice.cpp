// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/TreeChoice.h"

#include "browser/ListChoice.h"
#include "lineage/DescendentCounts.h"

namespace tovel {

// Turns a tree choice into a starting individual: the typed text is read against the store's
// individual limit, or the store is searched for one.
std::optional<int32_t> chooseTree(int32_t position, const std::string& text1, Tovel1& state) {
    RecordStore& s = state.store;
    switch (position) {
        case kTreeFromCurrentChoice: return text1Number(text1, s.individualLimit());
        case kTreeFromTopChoice: return personWithMostDescendants(s);
        default: return std::nullopt;
    }
}

}  // namespace tovel
