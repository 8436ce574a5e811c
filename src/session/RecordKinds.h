// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>

#include "records/RecordStore.h"
#include "session/Tovel1.h"

namespace tovel {

// The four kinds of record the store holds, in the order the find results
// and the browser's stepping through them take.
enum class RecordKind { Individual, Family, Source, Note };

inline constexpr std::array<RecordKind, 4> kRecordKinds = {RecordKind::Individual, RecordKind::Family,
                                                           RecordKind::Source, RecordKind::Note};

// What differs between the kinds: the collection's capacity and count, the
// current record, the found list.
struct RecordKindInfo {
    RecordKind kind;
    int32_t capacity;
    int32_t RecordStore::*count;
    int32_t RecordStore::*current;
    FoundList Tovel1::*found;
};

inline constexpr std::array<RecordKindInfo, 4> kRecordKindTable = {{
    {RecordKind::Individual, kMaxIndividuals, &RecordStore::IndividualCount, &RecordStore::CurrentIndividual,
     &Tovel1::FoundIndividuals},
    {RecordKind::Family, kMaxFamilies, &RecordStore::FamilyCount, &RecordStore::CurrentFamily, &Tovel1::FoundFamilies},
    {RecordKind::Source, kMaxSources, &RecordStore::SourceCount, &RecordStore::CurrentSource, &Tovel1::FoundSources},
    {RecordKind::Note, kMaxNotes, &RecordStore::NoteCount, &RecordStore::CurrentNote, &Tovel1::FoundNotes},
}};

constexpr const RecordKindInfo& kindInfo(RecordKind kind) { return kRecordKindTable[static_cast<size_t>(kind)]; }

}  // namespace tovel
