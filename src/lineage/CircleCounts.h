// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "lineage/DescentTotals.h"
#include "records/RecordStore.h"

namespace tovel {

// Descendant counts found over the graph of people and families instead of
// line by line, in time linear in the people, families and their links.
//
// The line-by-line walk is exact and cheap wherever nobody is his or her own
// descendant; in a damaged file with a circle of descent (someone among his
// own descendants) the lines through the circle multiply without end, and no
// walk of them can be linear. So the counts of anyone whose line of descent
// meets a circle are defined here instead:
//  - a circle is a strongly connected part of the graph in which a person
//    points to each spouse family and a family to each child (a stored person
//    points nowhere: its stored counts stand for everything below it);
//  - the circle is walked once, depth first from its first person in the
//    file, each person's families in their order and each family's children
//    in theirs; a family or child already on that walk's line counts as it
//    does anywhere (a child slot is one descendant) but is not gone below;
//  - every person of the circle has the counts that walk finds for its first
//    person, and the people above the circle add a member's counts like any
//    child's; no level row cuts these lines.
// Outside circles the sums are the walk's: children once per slot plus what
// each child's part holds, spouse families once per person entered, the
// deepest generation with children.

// Counts of `person` when its line of descent meets a circle, nothing when it
// does not (then the walk defines them). `circlePeople`, when given, receives
// everyone met below the person whose line meets a circle, with the counts,
// which asking any of them would find the same.
std::optional<DescendentCounts> circleCounts(const RecordStore& store, int32_t person,
                                             std::vector<std::pair<int32_t, DescendentCounts>>* circlePeople);

// The same for everybody from 1 to n at once. `counts[p]` holds person p's
// counts where `found[p]` is not 0: kMeetsCircle for everybody whose line meets a circle, and also those
// whose lines do not but keep `margin` generations clear of the walk's last
// row (kClearOfTheRows) (where these sums are the walk's own numbers). `everyone` says whether
// that is all of them.
struct EveryonesCircleCounts {
    static constexpr uint8_t kMeetsCircle = 1, kClearOfTheRows = 2;
    std::vector<DescendentCounts> counts;
    std::vector<uint8_t> found;
    bool everyone = false;
};
EveryonesCircleCounts everyonesCircleCounts(const RecordStore& store, int32_t n, int32_t margin);

}  // namespace tovel
