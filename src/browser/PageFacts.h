#pragma once

#include <cstdint>
#include <vector>

#include "browser/Browser.h"
#include "records/RecordStore.h"

namespace tovel {

// The rows a person's or a family's page shows after its first ones: every
// line of the record as the file has it, read again from the file, each fact
// in words with what it carries under it, and whatever no such row shows
// under "Other data in the file", so that nothing of the record is hidden.
void appendIndividualFacts(std::vector<PageRow>& rows, const RecordStore& store, const Browser::Names& names,
                           int32_t individual);
void appendFamilyFacts(std::vector<PageRow>& rows, const RecordStore& store, const Browser::Names& names,
                       int32_t family);

}  // namespace tovel
