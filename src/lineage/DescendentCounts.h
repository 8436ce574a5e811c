// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>

#include "lineage/DescentTotals.h"
#include "records/RecordStore.h"

namespace tovel {

// Walks the line of descent below `person` (a RecordIndex) without recursion
// and stores nothing. A child that would stand below the last level row is
// counted as a child but not expanded, unless its counts are stored already.
// A person reached along several lines is counted once per line; the walk
// adds up again what it found below a person before wherever that is sure to
// be the same, so that the cost grows with the people and links, not with
// the lines. A person whose line meets a circle (a damaged file in which
// someone is his or her own descendant) gets the circle rule's counts
// instead (lineage/CircleCounts.h), found in one linear search.
DescendentCounts countDescendents(const RecordStore& store, int32_t person);

// The three getters answer from the person's stored counts, or walk once and
// store all three together, whichever of them is asked first. In a file of
// at least tuning.everyoneAtOnceFrom people, the first of them asked stores everybody's counts
// at once (storeEveryonesCounts), where that can be done: a walk below one
// early ancestor there costs more than that whole pass, and a tree asks for
// the counts of every child on its line.
int32_t getDescendentCount(RecordStore& store, int32_t person);
int32_t getSpouseCount(RecordStore& store, int32_t person);
int32_t getMaxGeneration(RecordStore& store, int32_t person);

// The person's children over all spouse families; no walk, nothing stored.
int32_t getChildCount(const RecordStore& store, int32_t person);

// Ordinal (1 to 10) of the spouse family holding the child with the largest
// value (the family's child count plus that child's descendants); ties keep
// the earlier family; 0 when no family has a child. Stores each child's counts.
int32_t getMostDescendedFamily(RecordStore& store, int32_t person);

// Stores everybody's descendant counts at once, children before parents, so
// that each person's walk stops at its children: linear in the file, where
// asking person after person from the top walks every line of descent again
// below each ancestor. Done only where the order cannot change a number: no
// one is his or her own descendant and no line is deep enough to meet the
// walk's last level row, so every walk sees its whole part of the family. On
// any other file that pass stores nothing, and
// there the graph of lineage/CircleCounts.h stores the counts of everyone
// whose line meets a circle, and everybody's where no line is too deep for
// the rows (a person listing one family a million times, say). It is tried
// once a file. Returns whether everybody's counts were stored.
bool storeEveryonesCounts(RecordStore& store);

// The individual with the most descendants, for "family tree from top": the
// first of those with the largest count, 1 when nobody has descendants.
// Stores the counts of everybody on the way.
int32_t personWithMostDescendants(RecordStore& store);

// The "Count descendents" message for a person: its three counts, each number
// written as the classic Str() writes it (a leading blank unless negative).
std::string countDescendentsMessage(RecordStore& store, int32_t person);

}  // namespace tovel
