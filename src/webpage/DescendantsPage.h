// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "dates/Dates.h"
#include "records/OneBasedTable.h"
#include "records/RecordStore.h"
#include "session/MessageSink.h"

namespace tovel {

// One person on the descendants page; the entry's number is the person's
// number on the page.
struct DescendantEntry {
    int32_t person = 0;      // RecordIndex
    int32_t children = 0;    // getChildCount of the person
    int32_t generation = 0;  // 1 for the chosen person
};

// Entries 1 to count(); entry 0 and every number outside the list read as
// the empty entry, so a child that is not in the list reads as childless.
using DescendantList = OneBasedList<DescendantEntry>;

// Pedigree collapse repeats whole branches before the duplicates are dropped,
// so a modest file can reach this; the list of a file read under the limits
// stops growing there.
inline constexpr int32_t kDescendantListCapacity = 40000;

// More generations below the chosen person than this and no page is made.
inline constexpr int32_t kMaxPageGenerations = 98;

inline const std::string kDescendantsPageFile = "tovel.htm";

// The descendants of `person` down to `generations` below it, generation by
// generation, each person once at the first place the list meets him or her.
DescendantList buildDescendantList(const RecordStore& store, int32_t person, int32_t generations);

// "1st", "2nd", "3rd", then "4th", "11th", "21th", "22th" ...
std::string generationOrdinal(int32_t generation);

// "i" to "xvii"; empty outside 1 to 17.
std::string romanNumeral(int32_t ordinal);

// The whole page (lines ended by CR LF) listing the descendants of `person`,
// or nothing when there are too many generations below the person; either
// problem is told through the sink.
std::optional<std::string> descendantsPage(RecordStore& store, int32_t person, const DateParts& today,
                                           MessageSink& sink);

// What "Create HTML" did: wrote the page, made none (too many generations),
// or made one that could not be written.
enum class PageOutcome { Written, NotMade, NotWritten };

// "Create HTML (tovel.htm)": writes the page to `path` (in the current
// directory by default), replacing any earlier file only once the new one is
// complete. Either problem is told through the sink, a write failure with
// its reason.
PageOutcome createDescendantsPage(RecordStore& store, int32_t person, const DateParts& today, MessageSink& sink,
                                  const std::string& path = kDescendantsPageFile);

// Told once the page is written; Yes opens it in the user's web browser.
std::string pageWrittenQuestion(const std::string& path);

}  // namespace tovel
