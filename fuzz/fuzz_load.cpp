// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target: any bytes as a GEDCOM file load without a fault. Only the
// load, so that the reader gets the executions the everything target spends
// on the windows.
#include <cstdint>

#include "FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    tovel::RecordStore store;
    tovel::fuzz::loadBytes(store, data, size);
    return 0;
}
